#include "games/BistroBuss/art/library_art.h"

#include <string>

#include "games/BistroBuss/art/art_parts.h"

namespace bistrobuss::art {

namespace {

constexpr int kBarFrames = 25;  // fewer than every level's target, so its first points compute frame 0
constexpr double kBarWidth = 240;

rt::ClipDef gameScreen() {
    rt::ClipDef def{.className = "GameScreenUI", .stopped = true};
    def.placed.push_back(box("bg", {1, 1}, 0, 0, kStageWidth, kStageHeight, 0x5B2333FF));
    def.placed.push_back({.name = "holder_mc"});
    def.placed.push_back(box("topBar", {1, 1}, 0, 0, kStageWidth, 84, 0x3A1020E0));
    // the middle of the bar stays clear for the banner, its right end for the hub's mute button
    def.placed.push_back(clip("pBarMc", "ProgressBar", {1, 1}, 690, 28));
    for (int k = 1; k <= 3; ++k)
        def.placed.push_back(clip("heart_" + std::to_string(k), "LifeHeart", {1, 1}, 24 + (k - 1) * 64.0, 16));
    def.placed.push_back({.name = "time_txt",
                          .x = 220,
                          .y = 20,
                          .art = rt::TextArt{.width = 120, .height = 48, .size = 36, .color = 0xFFFFFFFF}});
    def.placed.push_back(face("kiss_btn", {1, 1}, 427, 620, 170, 110, 0xE8457AFF, "KISS"));
    return def;
}

// One frame per point band: frame k shows k parts of the bar filled.
rt::ClipDef progressBar() {
    rt::ClipDef def{.className = "ProgressBar", .frameCount = kBarFrames, .stopped = true};
    def.placed.push_back(box("track", {1, kBarFrames}, 0, 0, kBarWidth, 28, 0xFFFFFF40, 0xFFFFFFFF));
    for (int k = 1; k <= kBarFrames; ++k)
        def.placed.push_back(box("fill_" + std::to_string(k), {k, k}, 2, 2, (kBarWidth - 4) * k / kBarFrames, 24, 0xF2507AFF));
    return def;
}

// A life: whole on frame 1, breaking over its animation, broken on its last frame.
rt::ClipDef lifeHeart() {
    rt::ClipDef def{.className = "LifeHeart", .frameCount = 12, .stopped = true};
    def.placed.push_back(oval("whole", {1, 1}, 0, 0, 52, 46, 0xE8203CFF, 0xFFFFFFFF));
    def.placed.push_back(oval("cracking", {2, 6}, 3, 3, 46, 40, 0xB82030FF, 0xFFFFFFFF));
    def.placed.push_back(oval("fading", {7, 11}, 8, 8, 36, 30, 0x80505AFF));
    def.placed.push_back(oval("broken", {12, 12}, 8, 8, 36, 30, 0x605058FF));
    return def;
}

}  // namespace

std::vector<rt::ClipDef> gameArt() { return {gameScreen(), progressBar(), lifeHeart()}; }

}  // namespace bistrobuss::art
