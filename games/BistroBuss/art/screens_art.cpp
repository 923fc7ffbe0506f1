/*
 * Builds the screens around the play itself: start, level selection, instructions, win and lose,
 * with the parts they nest. Each screen begins with a background and the awning, then adds titles,
 * buttons and child clips. Where a clip has several states, each state is a frame and the clip is
 * flagged stopped, so the state shown depends on the frame it is moved to; the fail heart is the
 * exception and animates. Children are placed by class name, which must match the name set in
 * their own builder.
 */
#include "games/BistroBuss/art/library_art.h"

#include <string>

#include "games/BistroBuss/art/art_parts.h"

namespace bistrobuss::art {

namespace {

constexpr rt::Color kCream = 0xFBE3C8FF;
constexpr rt::Color kRose = 0xF2A1B5FF;
constexpr rt::Color kGold = 0xF5C242FF;

// The span is a parameter because the win and lose screens need the background on all four of
// their frames.
rt::Placed background(rt::FrameSpan frames, rt::Color colour) {
    return box("bg", frames, 0, 0, kStageWidth, kStageHeight, colour);
}

// The striped awning over every screen of the restaurant.
void awning(rt::ClipDef& def, rt::FrameSpan frames) {
    // Eight stripes of 128 cover the stage width of 1024, red on even indexes and white on odd
    // ones.
    for (int i = 0; i < 8; ++i)
        def.placed.push_back(box("awning_" + std::to_string(i), frames, i * 128.0, 0, 128, 60,
                                 i % 2 ? 0xFFFFFFFF : 0xB0243CFF));
}

rt::ClipDef startScreen() {
    rt::ClipDef def{.className = "StartScreenUI", .stopped = true};
    def.placed.push_back(background({1, 1}, kCream));
    awning(def, {1, 1});
    def.placed.push_back(title("title", {1, 1}, 170, 72, "Bistro Buss"));
    def.placed.push_back(title("subtitle", {1, 1}, 290, 28, "Steal a kiss between the courses"));
    def.placed.push_back(oval("table", {1, 1}, 362, 350, 300, 90, 0xFFFFFFFF, 0xB0243CFF));
    def.placed.push_back(face("start_btn", {1, 1}, 387, 480, 250, 90, kButtonFill, "Start"));
    return def;
}

// The frame is the number of stars plus one: frame 1 shows three empty slots, frame 4 three gold
// stars.
rt::ClipDef starsMc() {
    rt::ClipDef def{.className = "StarsMc", .frameCount = 4, .stopped = true};
    for (int k = 1; k <= 3; ++k) {
        double x = (k - 1) * 52.0;
        def.placed.push_back(oval("slot_" + std::to_string(k), {1, 4}, x, 0, 44, 44, 0xFFFFFF80, 0x8A6A20FF));
        // Star k appears at frame k + 1 and stays to the end, so frame 3 shows stars 1 and 2 over
        // their slots.
        def.placed.push_back(oval("star_" + std::to_string(k), {k + 1, 4}, x, 0, 44, 44, kGold, 0x8A6A20FF));
    }
    return def;
}

// Frame 1 is the open tile and frame 2 the locked one; the stars are on both, so `stars_mc` can be
// found whatever the state.
rt::ClipDef levelTile() {
    rt::ClipDef def{.className = "LevelTile", .frameCount = 2, .stopped = true};
    def.placed.push_back(face("face_open", {1, 1}, 0, 0, 190, 230, kRose, "Table", 0x4A1428FF));
    def.placed.push_back(face("face_locked", {2, 2}, 0, 0, 190, 230, 0x9A9098FF, "Locked"));
    def.placed.push_back(clip("stars_mc", "StarsMc", {1, 2}, 17, 170));
    return def;
}

rt::ClipDef selectionScreen() {
    rt::ClipDef def{.className = "SelectionScreenUI", .stopped = true};
    def.placed.push_back(background({1, 1}, kCream));
    awning(def, {1, 1});
    def.placed.push_back(title("title", {1, 1}, 110, 48, "Pick a table"));
    for (int i = 0; i < 4; ++i) {
        // Tiles are 190 wide and 225 apart, from x = 82 to x = 757. Instance names count from 0
        // (t_0) while the visible label counts from 1 (Level 1).
        double x = 82 + i * 225.0;
        def.placed.push_back(text("label_" + std::to_string(i), {1, 1}, x + 40, 250, 150, 28, "Level " + std::to_string(i + 1)));
        def.placed.push_back(clip("t_" + std::to_string(i), "LevelTile", {1, 1}, x, 300));
    }
    return def;
}

rt::ClipDef instructionScreen() {
    rt::ClipDef def{.className = "InstructionUI", .stopped = true};
    def.placed.push_back(background({1, 1}, kCream));
    awning(def, {1, 1});
    def.placed.push_back(title("title", {1, 1}, 100, 48, "How to play"));
    const char* lines[] = {"Pick a dish for the couple.", "Hold KISS to let them kiss: one point a second.",
                           "A watcher turns yellow before looking: let go!",
                           "Caught three times, or out of time, and the date is over."};
    for (int i = 0; i < 4; ++i)
        def.placed.push_back(text("line_" + std::to_string(i), {1, 1}, 162, 200 + i * 64.0, 760, 28, lines[i]));
    def.placed.push_back(face("start_btn", {1, 1}, 387, 520, 250, 90, kButtonFill, "Start"));
    return def;
}

// Frame 1 offers the next level; frame 2 puts a closing text in that place, so `next_btn` does not
// exist there.
rt::ClipDef passHeart() {
    rt::ClipDef def{.className = "PassHeart", .frameCount = 2, .stopped = true};
    def.placed.push_back(face("panel", {1, 2}, 0, 0, 500, 400, kRose, ""));
    def.placed.push_back(text("score_label", {1, 2}, 175, 24, 150, 28, "Score"));
    // Placed without any text; the name is there so that the score can be written in later.
    def.placed.push_back({.name = "scoreTxt",
                          .frames = {1, 2},
                          .x = 150,
                          .y = 66,
                          .art = rt::TextArt{.width = 200, .height = 56, .size = 40, .color = 0x4A1428FF}});
    def.placed.push_back(clip("stars_mc", "StarsMc", {1, 2}, 172, 150));
    def.placed.push_back(face("playAgain_btn", {1, 2}, 20, 300, 140, 64, kButtonFill, "Replay"));
    def.placed.push_back(face("select_btn", {1, 2}, 180, 300, 140, 64, kButtonFill, "Tables"));
    def.placed.push_back(face("next_btn", {1, 1}, 340, 300, 140, 64, kButtonFill, "Next"));
    def.placed.push_back(text("finale", {2, 2}, 340, 316, 150, 24, "All served!"));
    return def;
}

// One frame per level, counted from 1, so level index 0 belongs to frame 1. Only the title differs
// between frames; everything else spans all four.
rt::ClipDef winScreen() {
    rt::ClipDef def{.className = "GameWinScreenUI", .frameCount = 4, .stopped = true};
    def.placed.push_back(background({1, 4}, kCream));
    awning(def, {1, 4});
    for (int f = 1; f <= 4; ++f)
        def.placed.push_back(title("title_" + std::to_string(f), {f, f}, 64, 44,
                                  "Level " + std::to_string(f) + ": a sweet success!"));
    def.placed.push_back(clip("passHeart", "PassHeart", {1, 4}, 262, 130));
    // above where the KISS button was, so a kiss held to the end presses nothing here
    def.placed.push_back(face("moreGames_btn", {1, 4}, 230, 545, 180, 60, 0x6A2C70FF, "More games"));
    // The row ends at y = 605, and the KISS button of the play screen begins at 620.
    def.placed.push_back(face("rateUS_btn", {1, 4}, 422, 545, 180, 60, 0x6A2C70FF, "Rate us"));
    def.placed.push_back(face("ach_btn", {1, 4}, 614, 545, 180, 60, 0x6A2C70FF, "Achievements"));
    return def;
}

// A clip of its own, placed in the fail heart as `mc`. These buttons therefore lie one level
// deeper than the ones of the same name in the win panel.
rt::ClipDef failPanel() {
    rt::ClipDef def{.className = "FailPanel", .stopped = true};
    def.placed.push_back(face("playAgain_btn", {1, 1}, 60, 300, 170, 64, kButtonFill, "Replay"));
    def.placed.push_back(face("select_btn", {1, 1}, 270, 300, 170, 64, kButtonFill, "Tables"));
    return def;
}

// The fail heart swells in over its animation, which stops on its last frame.
rt::ClipDef failHeart() {
    rt::ClipDef def{.className = "FailHeart", .frameCount = 24};
    // The three hearts grow around one centre, (250, 185): 200 wide at x = 150, 300 at x = 100 and
    // 400 at x = 50, for eight frames each.
    def.placed.push_back(oval("heart_small", {1, 8}, 150, 100, 200, 170, 0x8A2030FF));
    def.placed.push_back(oval("heart_mid", {9, 16}, 100, 60, 300, 250, 0x8A2030FF));
    def.placed.push_back(oval("heart_full", {17, 24}, 50, 20, 400, 330, 0x8A2030FF));
    def.placed.push_back(text("busted", {17, 24}, 50, 140, 400, 40, "Busted!", 0xFFFFFFFF));
    // text() leaves the alignment alone, so it is set on the entry just added. This must stay
    // directly after that push, because back() means the latest one.
    std::get<rt::TextArt>(def.placed.back().art).align = rt::TextAlign::Centre;
    // The panel and the buttons span all 24 frames, so they are there while the heart is still
    // growing.
    def.placed.push_back(clip("mc", "FailPanel", {1, 24}, 0, 0));
    // With the heart placed at (262, 130), these offsets give (230, 545) on the stage, the same
    // spot as on the win screen; the next two buttons match theirs as well.
    def.placed.push_back(face("moreGames_btn", {1, 24}, -32, 415, 180, 60, 0x6A2C70FF, "More games"));
    def.placed.push_back(face("rateUS_btn", {1, 24}, 160, 415, 180, 60, 0x6A2C70FF, "Rate us"));
    def.placed.push_back(face("ach_btn", {1, 24}, 352, 415, 180, 60, 0x6A2C70FF, "Achievements"));
    return def;
}

// Uses one frame per level like the win screen, with the title as the only difference between
// frames.
rt::ClipDef loseScreen() {
    rt::ClipDef def{.className = "GameOverScreenUI", .frameCount = 4, .stopped = true};
    def.placed.push_back(background({1, 4}, 0xE9D3D8FF));
    awning(def, {1, 4});
    for (int f = 1; f <= 4; ++f)
        def.placed.push_back(title("title_" + std::to_string(f), {f, f}, 64, 44,
                                  "Level " + std::to_string(f) + ": caught!"));
    def.placed.push_back(clip("failHeart", "FailHeart", {1, 4}, 262, 130));
    return def;
}

}  // namespace

// Nested parts such as the stars and panels are listed next to the screens, since they too must be
// in the library to be placed by name.
std::vector<rt::ClipDef> screensArt() {
    return {startScreen(), starsMc(),  levelTile(), selectionScreen(), instructionScreen(),
            passHeart(),   winScreen(), failPanel(), failHeart(),       loseScreen()};
}

}  // namespace bistrobuss::art
