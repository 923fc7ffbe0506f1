/*
 * Builds the clips that the root places on its play, selection, instruction and end frames, along
 * with the sparkle. A clip's frame number is its state: which date and mood, how full the meter
 * is, whether a tile is locked, which tutorial page is up. The clips are therefore mostly defined
 * as stopped and wait to be sent to a frame, while the sparkle runs by itself. Clips refer to one
 * another by class name, so a name changed here must change wherever it is placed.
 */
#include <array>
#include <string>

#include "games/sweetpair_2/art/art_parts.h"
#include "games/sweetpair_2/art/library_art.h"

namespace sweetpair_2::art {

namespace {

constexpr rt::Color kInk = 0x5A1040FF;

// One date of the couple: the two of them drawn nearer with each reaction, and hearts over them.
void addCoupleFrame(rt::ClipDef& def, int frame, int level, int reaction) {
    static constexpr std::array<const char*, 4> kCaptions{"Waiting", "Smiling", "Holding hands", "Kissing!"};
    rt::FrameSpan at{frame, frame};
    // The frame number goes into the names, so that children of different frames never share one.
    std::string n = std::to_string(frame);
    // Each reaction moves both of them 22 px inwards. At reaction 0 her head is at x 30 and his at
    // 150; at reaction 3 they are at 96 and 84, so the heads overlap.
    double gap = 22.0 * reaction;
    def.placed.push_back(text("date" + n, at, 20, 8, 210, 20, "Date " + std::to_string(level + 1), kInk));
    def.placed.push_back(oval("herHead" + n, at, 30 + gap, 80, 70, 70, 0xF8C8A8FFu, 0x5A1040FF));
    def.placed.push_back(box("herDress" + n, at, 25 + gap, 152, 80, 110, 0xE0407AFFu));
    def.placed.push_back(oval("hisHead" + n, at, 150 - gap, 70, 70, 70, 0xE8B890FFu, 0x5A1040FF));
    def.placed.push_back(box("hisShirt" + n, at, 145 - gap, 142, 80, 120, 0x3060B0FFu));
    // One heart per reaction step, 50 px apart: none at reaction 0, and at x 60, 110 and 160 at
    // reaction 3.
    for (int h = 0; h < reaction; ++h)
        def.placed.push_back(oval("heart" + n + "_" + std::to_string(h), at, 60 + 50.0 * h, 44, 26, 22, 0xE0202EFFu));
    // The caption is indexed by the reaction, which must therefore stay within 0 to 3.
    def.placed.push_back(text("mood" + n, at, 20, 280, 210, 26, kCaptions[static_cast<size_t>(reaction)], 0xB0145AFF));
}

// The level counts from 1 here and becomes part of the class name, which the root's tiles refer
// to. Frame 1 is the open tile and frame 2 the locked one, which still names its level under the
// word "Locked".
rt::ClipDef levelTile(int level) {
    std::string n = std::to_string(level);
    return {.className = "LevelTile_" + n,
            .frameCount = 2,
            .placed = {{.name = "open",
                        .frames = {1, 1},
                        .art = rt::RoundRect{200, 200, 24, 0xE8457AFF, 0xA02050FF, "Level " + n, 0xFFFFFFFF}},
                       {.name = "locked",
                        .frames = {2, 2},
                        .art = rt::RoundRect{200, 200, 24, 0xB8A8B0FF, 0x706068FF, "Locked", 0xFFFFFFFF}},
                       centredText("lockedLevel", {2, 2}, 100, 150, 22, "Level " + n, 0x504048FF)},
            .stopped = true};
}

}  // namespace

std::vector<rt::ClipDef> screenClipArt() {
    std::vector<rt::ClipDef> defs;

    // One opaque picture per frame, each the size of the stage, so it hides the root's backdrop
    // completely.
    rt::ClipDef bg{.className = "bg_mc", .frameCount = 3, .stopped = true};
    bg.placed = {box("park", {1, 1}, 0, 0, kStageWidth, kStageHeight, 0xD8F0D0FF),
                 box("cafe", {2, 2}, 0, 0, kStageWidth, kStageHeight, 0xF8E4C8FF),
                 box("night", {3, 3}, 0, 0, kStageWidth, kStageHeight, 0xD8D0F0FF)};
    defs.push_back(std::move(bg));

    // The card spans all twelve frames and is placed before the figures are added, so that they
    // are drawn over it.
    rt::ClipDef couple{.className = "couple_mc",
                       .frameCount = 12,
                       .placed = {{.name = "card",
                                   .frames = {1, 12},
                                   .art = rt::RoundRect{250, 330, 20, 0xFFFFFFFF, 0xB0145AFF, "", 0}}},
                       .stopped = true};
    // Three dates of four reactions each: frame 1 is date 0 with reaction 0, frame 4 date 0 with
    // reaction 3, and frame 5 starts date 1. A fifth reaction would need a change to both the
    // division and the remainder.
    for (int frame = 1; frame <= 12; ++frame) addCoupleFrame(couple, frame, (frame - 1) / 4, (frame - 1) % 4);
    defs.push_back(std::move(couple));

    rt::ClipDef meter{.className = "lovemeter_mc",
                      .frameCount = 100,
                      .art = rt::RectArt{100, 404, 0xFFFFFFFF, 0xB0145AFF},
                      .stopped = true};
    // Segment k appears at frame 5 * (k + 1) and stays to the end, so the bar grows upwards from y
    // 382 to y 2. Frames 1 to 4 are empty, frame 47 shows nine segments, and the twentieth arrives
    // only at frame 100.
    for (int k = 0; k < 20; ++k)
        meter.placed.push_back(box("seg" + std::to_string(k), {5 * (k + 1), 100}, 4, 382 - 20.0 * k, 92, 18,
                                   0xE0407AFF));
    defs.push_back(std::move(meter));

    // The cover of frame 2 spans the whole board, 552 by 621 px, with an alpha of 1 in 255, so the
    // pieces under it still look the same.
    defs.push_back({.className = "tessar_btn",
                    .frameCount = 2,
                    .placed = {box("cover", {2, 2}, 0, 0, 8 * 69, 9 * 69, 0xFFFFFF01)},
                    .art = rt::RectArt{0, 0, 0},  // frame 1 draws and takes nothing
                    .stopped = true});

    // The frame is one less than the number of the level announced. Both lines are centred on x
    // 200, which is why the root places this clip 200 px left of its centre line.
    defs.push_back({.className = "nextlevel",
                    .frameCount = 2,
                    .placed = {centredText("open2", {1, 1}, 200, 0, 30, "Level 2 is open!", kInk),
                               centredText("open3", {2, 2}, 200, 0, 30, "Level 3 is open!", kInk)},
                    .stopped = true});

    rt::ClipDef loseCouple{.className = "lose_couple", .frameCount = 3, .stopped = true};
    for (int frame = 1; frame <= 3; ++frame) {
        rt::FrameSpan at{frame, frame};
        std::string n = std::to_string(frame);
        // Only he moves: a third of this is 10 px per frame, which puts his head at x 120, 130 and
        // 140 while hers stays at 20.
        double apart = 30.0 * frame;
        loseCouple.placed.push_back(oval("herHead" + n, at, 20, 80, 70, 70, 0xF8C8A8FF, kInk));
        loseCouple.placed.push_back(box("herDress" + n, at, 15, 152, 80, 110, 0xA05078FF));
        loseCouple.placed.push_back(oval("hisHead" + n, at, 110 + apart / 3, 70, 70, 70, 0xE8B890FF, kInk));
        loseCouple.placed.push_back(box("hisShirt" + n, at, 105 + apart / 3, 142, 80, 120, 0x506080FF));
    }
    defs.push_back(std::move(loseCouple));
    // This clip has a single frame; the variants sit in the nested "mc_couple", so that is the
    // clip to send to another frame. The card has the size of the couple's card, and the root
    // places both at the same spot, so one takes the other's place exactly.
    defs.push_back({.className = "lose_mc",
                    .frameCount = 1,
                    .placed = {{.name = "card",
                                .frames = {1, 1},
                                .art = rt::RoundRect{250, 330, 20, 0xFFFFFFFF, 0x706068FF, "", 0}},
                               clip("mc_couple", "lose_couple", {1, 1}, 10, 0),
                               text("mood", {1, 1}, 20, 280, 210, 26, "Walking away...", 0x706068FF)},
                    .stopped = true});

    for (int level = 1; level <= 3; ++level) defs.push_back(levelTile(level));
    // A stopped wrapper around a running clip: the wrapper has one frame, while the sparkle inside
    // is placed as not stopped and plays its own eighteen.
    defs.push_back({.className = "SparkleBurst",
                    .frameCount = 1,
                    .placed = {clip("sparkle", "sparkle4_226", {1, 1}, 0, 0, false)},
                    .stopped = true});
    return defs;
}

// Draws one disc per frame, growing and fading as the clip plays. The radius goes from 13 in frame
// 1 to 98 in frame 18 and the alpha from 0.95 to 0.1; the offset of -r keeps each disc centred on
// the origin.
rt::ClipDef sparkleArt() {
    rt::ClipDef def{.className = "sparkle4_226", .frameCount = 18};
    for (int f = 1; f <= 18; ++f) {
        double r = 8 + 5.0 * f;
        def.placed.push_back({.name = "burst" + std::to_string(f),
                              .frames = {f, f},
                              .alpha = 1.0 - f / 20.0,
                              .art = rt::EllipseArt{2 * r, 2 * r, 0xFFE060FF, 0xF0A010FF, -r, -r}});
    }
    return def;
}

// Keeps the panel, title, sample gifts and buttons on all five frames and changes just the text
// and the page number, so turning a page is a move to another frame.
rt::ClipDef tutorialArt() {
    static constexpr std::array<const char*, 5> kPages{
        "Touch a gift and swipe it onto the square next to it: the two swap places.",
        "Make a line of three or more alike, across or down, and they go. The gifts above fall into the gaps.",
        "Every gift you clear fills the love meter. Reach 100 before the time runs out to win the date.",
        "Clear five at once for a wildcard: +10s gives you ten more seconds, +5 adds five more love.",
        "Grey blocks never swap, but they fall and can be cleared with two wildcards. Ready to flirt?"};
    rt::ClipDef def{.className = "instruction_mc_34",
                    .frameCount = 5,
                    .placed = {{.name = "panel",
                                .frames = {1, 5},
                                .art = rt::RoundRect{600, 540, 28, 0xFFFFFFFF, 0xB0145AFF, "", 0}},
                               centredText("howTo", {1, 5}, 300, 24, 40, "How to play")},
                    .stopped = true};
    for (int page = 1; page <= 5; ++page) {
        rt::FrameSpan at{page, page};
        std::string n = std::to_string(page);
        // Four lines of 28 px make a field about 163 px high, ending near y 263; the sample gifts
        // begin at y 289, so a longer text would soon run into them.
        def.placed.push_back(text("page" + n, at, 40, 100, 520, 28, kPages[static_cast<size_t>(page - 1)], kInk, 4));
        def.placed.push_back(centredText("pageNumber" + n, at, 300, 400, 22, "Page " + n + " of 5", kInk));
    }
    // The pictures are class names from pictureArt() and must match them. Their origin is the
    // centre, so x 140 to 460 in steps of 80 centres the row on the 600 px panel.
    for (auto [i, picture] : {std::pair{0, "cho"}, {1, "heart"}, {2, "lips"}, {3, "TimeBonus"}, {4, "fix"}})
        def.placed.push_back(clip("sample" + std::to_string(i), picture, {1, 5}, 140 + 80.0 * i, 320));
    def.placed.push_back(button("btn_back", {1, 5}, 30, 456, 160, 60, "Back"));
    def.placed.push_back(button("btn_skiptut", {1, 5}, 220, 456, 160, 60, "Skip", 0x7A3A9AFF));
    def.placed.push_back(button("btn_next", {1, 5}, 410, 456, 160, 60, "Next"));
    // Shares its place with "btn_next", and both span all five frames; the clip itself does not
    // choose between the two.
    def.placed.push_back(button("btn_startflirt", {1, 5}, 410, 456, 160, 60, "Start!"));
    return def;
}

}  // namespace sweetpair_2::art
