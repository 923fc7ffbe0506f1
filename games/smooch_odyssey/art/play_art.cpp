/*
 * Builds the play screen's clips as plain data, which playArt gathers into one list. Frames stand
 * for state: a colour for bubbles and bursts, a percentage for the score bar, time left for the
 * power bars, idle or kissing for the couple. Every clip is defined as stopped, so its frame has
 * to be set from outside. Clips name each other by class name, so a changed className needs the
 * matching clip() call changed too.
 */
#include <array>
#include <string>

#include "games/smooch_odyssey/art/art_parts.h"
#include "games/smooch_odyssey/art/library_art.h"
#include "games/smooch_odyssey/rules/game_constants.h"

namespace smooch_odyssey::art {

namespace {

constexpr int kScoreFrames = 100;  // frame n: n per cent of the target
constexpr int kPowerFrames = 41;   // frame 1 idle, then the remaining time drains to the last frame
constexpr int kBurstFrames = 48;   // one frame per colour, then a long fade, so the run to the end skips the other colours
constexpr double kBubbleArt = 100;  // drawn at 100 px around its spot; the screen scales it
constexpr double kBarWidth = 180;

struct Look {
    Colour colour;
    rt::Color fill;
    const char* mark;
};
// A row's place sets its frame: row 0 is frame 1 in both Bubble and Burst. Reordering the rows
// moves the art and the labels together.
constexpr std::array<Look, 5> kLooks = {{{Colour::Pink, 0xF26AA8FF, "+8"},
                                         {Colour::Purple, 0x9050D0FF, "slow"},
                                         {Colour::Yellow, 0xF5D030FF, "+1"},
                                         {Colour::Red, 0xE03030FF, "x2"},
                                         {Colour::Black, 0x303038FF, "-1"}}};

// Bubble and Burst share these labels, so one colour name finds the right frame in either clip.
std::vector<std::pair<int, std::string>> colourLabels() {
    std::vector<std::pair<int, std::string>> labels;
    for (int f = 1; f <= 5; ++f) labels.emplace_back(f, std::string(label(kLooks[f - 1].colour)));
    return labels;
}

// A round bubble centred on its spot, one labelled frame per colour.
rt::ClipDef bubble() {
    rt::ClipDef def{.className = "Bubble", .frameCount = 5, .labels = colourLabels(), .stopped = true};
    for (int f = 1; f <= 5; ++f) {
        const Look& look = kLooks[f - 1];
        def.placed.push_back({.name = "ball",
                              .frames = {f, f},
                              .x = -kBubbleArt / 2,
                              .y = -kBubbleArt / 2,
                              .art = rt::RoundRect{kBubbleArt, kBubbleArt, kBubbleArt / 2, look.fill, 0xFFFFFFFF,
                                                   look.mark, 0xFFFFFFFF}});
        def.placed.push_back(oval("shine", {f, f}, -30, -36, 26, 16, 0xFFFFFFA0));
    }
    return def;
}

// A pop: the colour's splash on its labelled frame, then white rings that widen and fade.
rt::ClipDef burst() {
    rt::ClipDef def{.className = "Burst", .frameCount = kBurstFrames, .labels = colourLabels(), .stopped = true};
    // Colours carry their alpha in the low byte. The mask clears it and 0xA0 replaces it, so pink
    // 0xF26AA8FF becomes 0xF26AA8A0.
    for (int f = 1; f <= 5; ++f)
        def.placed.push_back({.name = "splash",
                              .frames = {f, f},
                              .x = -60,
                              .y = -60,
                              .art = rt::EllipseArt{120, 120, (kLooks[f - 1].fill & 0xFFFFFF00) | 0xA0, 0xFFFFFFFF}});
    for (int f = 6; f <= kBurstFrames; ++f) {
        // The ring is 122.5 wide on frame 6 and 227.5 on frame 48; placing it at minus half its
        // width keeps it centred as it grows.
        double d = 120 + (f - 5) * 2.5;
        // Falls from 250 on frame 6 to 40 on frame 48, while the fill below falls from 150 to 24.
        // Both would reach 0 on frame 56 and go negative after it, spilling into the colour bits,
        // so a longer burst needs gentler steps.
        auto alpha = static_cast<rt::Color>(250 - (f - 6) * 5);
        auto fill = static_cast<rt::Color>(150 - (f - 6) * 3);
        def.placed.push_back({.name = "ring",
                              .frames = {f, f},
                              .x = -d / 2,
                              .y = -d / 2,
                              .art = rt::EllipseArt{d, d, 0xFFF0F800 | fill, 0xFFFFFF00 | alpha}});
    }
    return def;
}

// The fill has a margin of 2 on either side, leaving 176 of the 180. Frame 50 draws 88 and frame
// 100 the full 176. Frame 1 already shows a sliver of 1.76, so no frame is quite empty.
rt::ClipDef scoreBar() {
    rt::ClipDef def{.className = "ScoreBar", .frameCount = kScoreFrames, .stopped = true};
    def.placed.push_back(box("track", {1, kScoreFrames}, 0, 0, kBarWidth, 22, 0xFFFFFF60, 0xFFFFFFFF));
    for (int f = 1; f <= kScoreFrames; ++f)
        def.placed.push_back(box("fill", {f, f}, 2, 2, (kBarWidth - 4) * f / kScoreFrames, 18, 0xF2507AFF));
    return def;
}

rt::ClipDef powerBar(const char* className, rt::Color colour, const char* words) {
    rt::ClipDef def{.className = className, .frameCount = kPowerFrames, .stopped = true};
    def.placed.push_back(box("track", {1, kPowerFrames}, 0, 0, kBarWidth, 28, 0x00000040, 0xFFFFFFFF));
    // Frames 1 and 41 get no fill, so idle and run out look alike. Frame 2 draws 176 * 39 / 40 =
    // 171.6 and frame 40 draws 4.4.
    for (int f = 2; f < kPowerFrames; ++f)
        def.placed.push_back(box("left", {f, f}, 2, 2, (kBarWidth - 4) * (kPowerFrames - f) / (kPowerFrames - 1), 24, colour));
    // A fill of 0 makes the face clear, without an outline, so only the words show over the bar.
    def.placed.push_back(face("name", {1, kPowerFrames}, 0, 0, kBarWidth, 28, 0, words, 0xFFFFFFFF, 0));
    return def;
}

rt::ClipDef gameScreen() {
    rt::ClipDef def{.className = "GameScreenUI", .stopped = true};
    def.placed.push_back(face("hud_left", {1, 1}, 8, 8, 276, 84, 0x40183CC0, ""));
    def.placed.push_back(text("life_label", {1, 1}, 20, 14, 80, 22, "Lives", 0xFFFFFFFF));
    // The "3" is only the text the field is defined with; it doesn't follow any count by itself.
    def.placed.push_back(text("txt_life", {1, 1}, 100, 14, 60, 22, "3", 0xFFFFFFFF));
    def.placed.push_back(text("score_label", {1, 1}, 20, 52, 80, 22, "Score", 0xFFFFFFFF));
    def.placed.push_back(clip("_timerBar", "ScoreBar", {1, 1}, 96, 58));
    def.placed.push_back(face("hud_right", {1, 1}, 742, 8, 196, 84, 0x40183CC0, ""));
    def.placed.push_back(clip("power_red", "PowerRed", {1, 1}, 750, 16));
    def.placed.push_back(clip("power_purple", "PowerPurple", {1, 1}, 750, 56));
    return def;
}

// Frame 1 idle, frame 2 a kiss after a tapped pink bubble.
rt::ClipDef couple() {
    // Positions are local to the clip, and scene() sets where it stands. On frame 2 he moves from
    // x 10 to 40 and she from 110 to 90, so the two lean together under the heart.
    rt::ClipDef def{.className = "Couple", .frameCount = 2, .stopped = true};
    def.placed.push_back(oval("shadow", {1, 2}, 0, 200, 180, 30, 0x00000030));
    def.placed.push_back(face("him", {1, 1}, 10, 40, 60, 170, 0x4068A8FF, ""));
    def.placed.push_back(oval("his_head", {1, 1}, 10, 0, 60, 60, 0xE8C0A0FF));
    def.placed.push_back(face("her", {1, 1}, 110, 50, 60, 160, 0xE8457AFF, ""));
    def.placed.push_back(oval("her_head", {1, 1}, 110, 10, 60, 60, 0xF0C8A8FF));
    def.placed.push_back(face("him_kiss", {2, 2}, 40, 40, 60, 170, 0x4068A8FF, ""));
    def.placed.push_back(oval("his_head_kiss", {2, 2}, 44, 0, 60, 60, 0xE8C0A0FF));
    def.placed.push_back(face("her_kiss", {2, 2}, 90, 50, 60, 160, 0xE8457AFF, ""));
    def.placed.push_back(oval("her_head_kiss", {2, 2}, 84, 10, 60, 60, 0xF0C8A8FF));
    def.placed.push_back(oval("heart", {2, 2}, 70, -50, 40, 36, 0xFF3070FF));
    return def;
}

struct Scene {
    const char* place;
    rt::Color sky, ground;
};
// Indexed by level from 0 and sized by MAX_LEVELS. A higher limit without a new row would leave
// that row's place null, which the string join in scene() can't take.
constexpr std::array<Scene, GameConstants::MAX_LEVELS> kScenes = {{{"The park", 0xBFE6FFFF, 0x8CCB6AFF},
                                                                   {"The beach", 0xFFE2B8FF, 0xF0D090FF},
                                                                   {"The city", 0xC8C8E8FF, 0x9090A8FF},
                                                                   {"The fair", 0xF8C8E0FF, 0xC89870FF},
                                                                   {"The stars", 0x2A2050FF, 0x403870FF}}};

// The class name counts from 0 and the caption from 1: level 0 gives "LevelUI_0" and "Level 1: The
// park". The level isn't checked, so it must be below MAX_LEVELS.
rt::ClipDef scene(unsigned level) {
    const Scene& s = kScenes[level];
    rt::ClipDef def{.className = "LevelUI_" + std::to_string(level), .stopped = true};
    def.placed.push_back(box("sky", {1, 1}, 0, 0, kStageWidth, kStageHeight, s.sky));
    def.placed.push_back(box("ground", {1, 1}, 0, 600, kStageWidth, 168, s.ground));
    def.placed.push_back(clip("couple_mc", "Couple", {1, 1}, 422, 300));
    // The last scene's ground is dark, so its caption is white instead of plum.
    rt::Color words = level == 4 ? 0xFFFFFFFF : 0x4A1448FF;
    def.placed.push_back(face("place", {1, 1}, 312, 690, 400, 48, 0, "Level " + std::to_string(level + 1) + ": " + s.place,
                              words, 0));
    return def;
}

}  // namespace

std::vector<rt::ClipDef> playArt() {
    std::vector<rt::ClipDef> defs = {gameScreen(), scoreBar(), powerBar("PowerRed", 0xE03030FF, "Double score"),
                                     powerBar("PowerPurple", 0x9050D0FF, "Slow growth"), bubble(), burst(), couple()};
    for (unsigned level = 0; level < GameConstants::MAX_LEVELS; ++level) defs.push_back(scene(level));
    return defs;
}

}  // namespace smooch_odyssey::art
