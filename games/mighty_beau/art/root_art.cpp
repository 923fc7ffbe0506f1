/*
 * Defines the root timeline and the full-screen overlays as data for the timeline runtime. The
 * root has a title frame followed by four labelled frames, and the play and end frames mostly hold
 * one child clip each, named by class. Overlays are put together from shared helpers that append
 * to a definition, so the order of the calls decides what is drawn on top. The game clip placed on
 * the root is defined by runnerArt, so rootArt alone does not give a complete tree.
 */
#include "games/mighty_beau/art/root_art.h"

#include <string>

#include "games/mighty_beau/art/shapes.h"

namespace mighty_beau::art {

namespace {

constexpr rt::FrameSpan kTitle{1, 1};

rt::ClipDef documentClass() {
    // Frame 1 is the title and has no label. The labels and the single-frame spans below must
    // agree: "lblgame" is frame 2 and holds game_mc, "levelcomplete" is frame 3 and holds
    // winscreen_mc.
    rt::ClipDef def{.className = "NL_DocumentClass",
                    .frameCount = 5,
                    .labels = {{2, "lblgame"}, {3, "levelcomplete"}, {4, "game_over"}, {5, "hunkLose"}},
                    .art = kNothing,
                    .stopped = true};
    auto& p = def.placed;
    p.push_back(shape("titleBg", kTitle, 0, 0, rt::RectArt{kStageW, kStageH, 0xF6E3FFFF}));
    // The floor runs from 560 to 560 + 208 = 768, the bottom of the stage.
    p.push_back(shape("titleFloor", kTitle, 0, 560, rt::RectArt{kStageW, 208, 0xE2C6F0FF}));
    p.push_back(title("titleText", kTitle, "Mighty Beau", 512, 110, 76, 0xB0186AFF));
    p.push_back(title("titleLine", kTitle, "Dodge the geeks, win the duels, kiss the hunk", 512, 200, 60));
    p.push_back(shape("titleGirl", kTitle, 250, 300, rt::EllipseArt{110, 110, 0xFFD6C2FF, 0x8A4A3AFF}));
    p.push_back(shape("titleGirlDress", kTitle, 240, 410, rt::RoundRect{130, 170, 30, kPink, kPinkLine, ""}));
    p.push_back(shape("titleHunk", kTitle, 660, 290, rt::EllipseArt{120, 120, 0xE9B48FFF, 0x6A3A22FF}));
    p.push_back(shape("titleHunkShirt", kTitle, 645, 410, rt::RoundRect{150, 180, 30, 0x3A7BD5FF, 0x1C4C8CFF, ""}));
    p.push_back(button("startgame_btn", kTitle, "Start", 382, 440, 260, 96));
    p.push_back(instance("game_mc", "game_mc_2", {2, 2}));
    p.push_back(instance("winscreen_mc", "winscreen_mc", {3, 3}));
    // The game over frame is drawn straight on the root, while the two other end frames place a
    // clip built by endArt.
    p.push_back(shape("gameOverBg", {4, 4}, 0, 0, rt::RectArt{kStageW, kStageH, 0x4A3A5AFF}));
    p.push_back(shape("gameOverGeek", {4, 4}, 452, 600, rt::EllipseArt{120, 120, 0x9BC27AFF, 0x4A6A2AFF}));
    p.push_back(instance("hunkMC", "hunkMC", {5, 5}));
    return def;
}

// One look per level behind an end overlay.
rt::ClipDef endArt(std::string className, rt::Color dark, rt::Color light) {
    // Background and band are the same on all four frames; only the tint of the hearts follows the
    // frame, as tints[f - 1].
    rt::ClipDef def{.className = std::move(className), .frameCount = 4, .art = kNothing, .stopped = true};
    const rt::Color tints[] = {0xFF6FA0FF, 0xFFB347FF, 0x7FC8F8FF, 0xB388FFFF};
    for (int f = 1; f <= 4; ++f) {
        def.placed.push_back(shape("bg", {f, f}, 0, 0, rt::RectArt{kStageW, kStageH, dark}));
        def.placed.push_back(shape("band", {f, f}, 0, 600, rt::RectArt{kStageW, 168, light}));
        // The hearts stand at x = 60, 260, 460, 660 and 860. They are pushed after the band, so
        // they lie on top of it.
        for (int i = 0; i < 5; ++i)
            def.placed.push_back(shape("heart" + std::to_string(i), {f, f}, 60 + i * 200, 630,
                                       rt::EllipseArt{60, 60, tints[f - 1], 0}));
    }
    return def;
}

// The lock is placed last and covers the face; once lock_MC is hidden, the level's name shows
// clear.
rt::ClipDef levelClip(int level) {
    std::string n = std::to_string(level);
    return {.className = "level_clip_" + n,
            .placed = {shape("face", {1, 1}, 0, 0, rt::RoundRect{170, 170, 28, kPink, kPinkLine, "Level " + n, kWhite}),
                       instance("lock_MC", "lock_clip", {1, 1})}};
}

// The shade has the size and corner radius of the level's face, so the two must change together.
// Its alpha of C0 lets the face show through.
rt::ClipDef lockClip() {
    return {.className = "lock_clip",
            .placed = {shape("shade", {1, 1}, 0, 0, rt::RoundRect{170, 170, 28, 0x5A4A66C0, 0x3A2A46FF, ""}),
                       shape("shackle", {1, 1}, 65, 104, rt::EllipseArt{40, 40, 0, 0xC8C8D0FF}),
                       shape("padlock", {1, 1}, 45, 120, rt::RoundRect{80, 38, 10, 0xC8C8D0FF, 0x6A6A7AFF, "Locked", 0x3A2A46FF})}};
}

rt::ClipDef levelSelect() {
    rt::ClipDef def{.className = "NL_QVXLevelSelect", .art = kNothing};
    def.placed.push_back(shape("backdrop", {1, 1}, 0, 0, rt::RectArt{kStageW, kStageH, 0xF6E3FFFA}));
    def.placed.push_back(title("heading", {1, 1}, "Choose a level", 512, 160, 76, 0xB0186AFF));
    // Faces are 170 wide and 210 apart: the first starts at 112 and the last ends at 742 + 170 =
    // 912, which leaves 112 on the right as well. The class names must match those from levelClip.
    for (int i = 1; i <= 4; ++i)
        def.placed.push_back(instance("level_" + std::to_string(i), "level_clip_" + std::to_string(i), {1, 1},
                                      112 + (i - 1) * 210, 300));
    return def;
}

// Call this before adding headings and buttons, or the panel is drawn over them. It is centred:
// 222 + 580 = 802, with 222 left to the stage's edge.
void endPanel(rt::ClipDef& def, rt::FrameSpan frames) {
    def.placed.push_back(shape("backdrop", frames, 0, 0, rt::RectArt{kStageW, kStageH, 0x20102A80}));
    def.placed.push_back(shape("panel", frames, 222, 130, rt::RoundRect{580, 460, 30, 0xFFF0F6FF, kPinkLine, ""}));
}

// Three buttons of 170 with gaps of 15, from 242 to 782, so 20 units stay free on each side inside
// the panel.
void hubButtons(rt::ClipDef& def, rt::FrameSpan frames) {
    constexpr rt::Color kFill = 0xFFD6E6FF;
    def.placed.push_back(button("moreGames_btn", frames, "More games", 242, 470, 170, 64, kFill, kPinkLine, kInk));
    def.placed.push_back(button("rateUs_btn", frames, "Rate us", 427, 470, 170, 64, kFill, kPinkLine, kInk));
    def.placed.push_back(button("ach_btn", frames, "Awards", 612, 470, 170, 64, kFill, kPinkLine, kInk));
}

// Frame 1 is for a level with another after it, frame 2 for the last one.
rt::ClipDef levelWin() {
    rt::ClipDef def{.className = "NL_QVXLevelWin", .frameCount = 2, .art = kNothing, .stopped = true};
    endPanel(def, {1, 2});
    def.placed.push_back(title("heading", {1, 1}, "Level complete!", 512, 170, 80, 0xB0186AFF));
    def.placed.push_back(title("heading", {2, 2}, "You won his heart!", 512, 170, 80, 0xB0186AFF));
    def.placed.push_back(title("subline", {1, 1}, "The hunk is yours. Ready for the next?", 512, 250, 56));
    def.placed.push_back(title("subline", {2, 2}, "Every geek dodged, every level won", 512, 250, 56));
    def.placed.push_back(button("btn_playAgain", {1, 2}, "Play again", 242, 354, 170, 64));
    // Placed on frame 1 only. On frame 2 its slot stays empty, and code that wires the buttons
    // cannot expect it there.
    def.placed.push_back(button("btn_nextLevel", {1, 1}, "Next level", 427, 354, 170, 64));
    def.placed.push_back(button("btn_levelSelect", {1, 2}, "Levels", 612, 354, 170, 64));
    hubButtons(def, {1, 2});
    return def;
}

rt::ClipDef gameOver() {
    rt::ClipDef def{.className = "NL_QVXGameOver", .art = kNothing, .stopped = true};
    endPanel(def, {1, 1});
    def.placed.push_back(title("heading", {1, 1}, "Game over", 512, 170, 80, 0xB0186AFF));
    def.placed.push_back(title("subline", {1, 1}, "The geeks got in the way this time", 512, 250, 56));
    // Two buttons of 190 with a gap of 40 run from 302 to 722, centred on 512.
    def.placed.push_back(button("btn_tryAgain", {1, 1}, "Try again", 302, 354, 190, 64));
    def.placed.push_back(button("btn_levelSelect", {1, 1}, "Levels", 532, 354, 190, 64));
    hubButtons(def, {1, 1});
    return def;
}

}  // namespace

// One builder makes both end clips; the class names passed here are the ones documentClass places
// on frames 3 and 5.
std::vector<rt::ClipDef> rootArt() {
    return {documentClass(), endArt("winscreen_mc", 0xFFE3EEFF, 0xFFC2D8FF), endArt("hunkMC", 0x5A4A66FF, 0x3A2A46FF)};
}

std::vector<rt::ClipDef> overlayArt() {
    std::vector<rt::ClipDef> defs{levelSelect(), levelWin(), gameOver(), lockClip()};
    // The bound of 4 is the same as in levelSelect; a fifth level needs both loops changed, or its
    // placement names a class without a definition.
    for (int i = 1; i <= 4; ++i) defs.push_back(levelClip(i));
    return defs;
}

}  // namespace mighty_beau::art
