/*
 * Lays out the module's outer timeline: a loading screen on frames 1 and 2, the intro on 3 and the
 * game on 4. The main timeline places the other clips by class name, and the game clip it names
 * comes from gameArt(). The play button of the intro sits two clips deep, in intro and then
 * intro_mc, so a change to that nesting changes the path to it.
 */
#include <string>

#include "games/heart_tangle/art/art_parts.h"
#include "games/heart_tangle/art/heart_art.h"

namespace heart_tangle::art {

namespace {

constexpr rt::FrameSpan kLoading{1, 2}, kIntro{3, 3}, kGame{4, 4};
constexpr int kLoaderFrames = 108;

// The labels repeat the first frames of kIntro and kGame and must move with them. Unlike the
// screens it holds, this timeline is not marked stopped.
rt::ClipDef mainTimeline() {
    return {.className = "MainTimeline",
            .frameCount = 4,
            .labels = {{3, "lblgameintro"}, {4, "lblgame"}},
            .placed = {box("loadingBg", kLoading, 0, 0, kStageWidth, kStageHeight, 0xFFE3EEFF),
                       clip("heart_mc", "heart_001_32", kLoading, 452, 250),
                       clip("loader_mc", "loderxx_2", kLoading, 312, 460),
                       clip("intro", "introScreen", kIntro, 0, 0),
                       clip("game_mc", "game_mc_31", kGame, 0, 0)},
            .art = kNothing};
}

rt::ClipDef introScreen() {
    return {.className = "introScreen",
            .frameCount = 1,
            .placed = {clip("intro_mc", "Intro_inro_10", {1, 1}, 0, 0)},
            .art = kNothing,
            .stopped = true};
}

rt::ClipDef introClip() {
    rt::FrameSpan all{1, 1};
    return {.className = "Intro_inro_10",
            .frameCount = 1,
            .placed = {box("sky", all, 0, 0, kStageWidth, 470, 0xBFE6FFFF),
                       box("grass", all, 0, 470, kStageWidth, kStageHeight - 470, 0x8CCB6AFF),
                       centred("title", all, 512, 110, 64, "Heart Tangle", 0xC0186AFF),
                       centred("tagline", all, 512, 200, 24, "Break up the kissing couples while nobody looks", kInk),
                       clip("newCouple_mc", "newCouple", all, 432, 260),
                       face("play_btn", all, 412, 540, 200, 84, kRose, "Play")},
            .art = kNothing,
            .stopped = true};
}

// The two figures stand on both frames and just the mark between them changes: a heart on frame 1,
// a broken one on frame 2.
rt::ClipDef newCouple() {
    return {.className = "newCouple",
            .frameCount = 2,
            .placed = {oval("him", {1, 2}, 0, 20, 70, 190, 0x4A78C8FF, 0x203A70FF),
                       oval("her", {1, 2}, 90, 20, 70, 190, 0xF07AA8FF, 0x9A1F4DFF),
                       text("kiss", {1, 1}, 58, 0, 28, "<3", kRose),
                       text("apart", {2, 2}, 40, 0, 28, "</3", kRoseLine)},
            .art = kNothing,
            .stopped = true};
}

rt::ClipDef heartClip() {
    return {.className = "heart_001_32",
            .frameCount = 1,
            .placed = {oval("heart", {1, 1}, 0, 0, 120, 110, kRose, kRoseLine),
                       face("play_btn", {1, 1}, 30, 120, 60, 36, 0xFFFFFFFF, ">", kRoseLine)},
            .art = kNothing,
            .stopped = true};
}

// The bar fills as the clip plays, with no script needed.
rt::ClipDef loadingClip() {
    rt::ClipDef def{.className = "loderxx_2",
                    .frameCount = kLoaderFrames,
                    .placed = {text("label", {1, kLoaderFrames}, 130, -40, 24, "Loading...", kInk)},
                    .art = rt::RectArt{400, 24, 0xFFFFFFFF, kRoseLine}};
    // Segment k appears at frame 10k + 1 and stays to the end: the first at frame 1, the fourth at
    // 31, the tenth at 91, after which the bar is full. The last one ends at 4 + 39.2 * 9 + 36 =
    // 392.8, inside the 400 wide frame.
    for (int k = 0; k < 10; ++k)
        def.placed.push_back(box("seg" + std::to_string(k), {k * 10 + 1, kLoaderFrames}, 4 + 39.2 * k, 4, 36, 16, kRose));
    return def;
}

}  // namespace

std::vector<rt::ClipDef> outerArt() {
    return {mainTimeline(), introScreen(), introClip(), newCouple(), heartClip(), loadingClip()};
}

}  // namespace heart_tangle::art
