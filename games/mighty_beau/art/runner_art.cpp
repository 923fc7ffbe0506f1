/*
 * Defines the runner: the game clip with its layers, lives, progress bar and panels, and the
 * scenery, heroine, geeks and tutorial pages used with it. Characters are drawn upwards from an
 * origin at their feet, so their y is the ground they stand on. Several clips use the frame number
 * as a choice of look instead of an animation, and these have to be held on a frame to keep it.
 * The two mini-game clips placed in the runner are defined by duelArt and hunkArt, so those lists
 * are needed along with this one.
 */
#include "games/mighty_beau/art/runner_art.h"

#include <string>

#include "games/mighty_beau/art/shapes.h"

namespace mighty_beau::art {

namespace {

// Frame 5, labelled "game", is the only one with content; frames 1 to 4 are empty.
constexpr rt::FrameSpan kGame{5, 5};
// Wider than the 1024-unit stage, so two tiles laid end to end cover it at any scroll offset. Code
// that lays them out must step by this same width to avoid gaps.
constexpr double kTileW = 1600;

rt::ClipDef runner() {
    rt::ClipDef def{.className = "game_mc_2", .frameCount = 5, .labels = {{5, "game"}}, .art = kNothing, .stopped = true};
    auto& p = def.placed;
    // Two empty layers, background first and enemies second. What is put into them is drawn below
    // the hearts, bar and panels that follow.
    p.push_back(shape("back_mc", kGame, 0, 0, kNothing));
    p.push_back(shape("enemy_mc", kGame, 0, 0, kNothing));
    // The hearts are 44 wide and 52 apart, at x = 24, 76 and 128, which leaves gaps of 8.
    for (int i = 1; i <= 3; ++i) p.push_back(instance("life" + std::to_string(i), "GR_Heart_275", kGame, 24 + (i - 1) * 52, 18));
    p.push_back(instance("progressBar", "progressBar", kGame, 24, 84));
    p.push_back(instance("inst_mc", "inst_mc", kGame, 312, 100));
    // Placed at the origin because the pages inside carry stage coordinates of their own.
    p.push_back(instance("tutorial", "tutorial_pages", kGame));
    p.push_back(instance("minigame_mc", "minigame_mc_30", kGame));
    p.push_back(instance("minigame_hunk", "minigame_hunk_161", kGame));
    // At y = 800 the panel waits below the 768-unit stage, out of sight until it is moved up. It
    // is placed last, so it covers everything else when it arrives.
    p.push_back(instance("geekpanel_mc", "geekpanel", kGame, 0, 800));
    return def;
}

// Both backgrounds share this layout and differ in colours alone. The floor starts at y = 250, and
// the lane lines lie at 330, 500 and 670.
rt::ClipDef tile(std::string className, rt::Color wall, rt::Color trim) {
    rt::ClipDef def{.className = std::move(className), .art = rt::RectArt{kTileW, kStageH, wall}};
    def.placed.push_back(shape("floor", {1, 1}, 0, 250, rt::RectArt{kTileW, 518, 0xD9C7A8FF}));
    for (int lane = 0; lane < 3; ++lane)
        def.placed.push_back(shape("laneLine" + std::to_string(lane), {1, 1}, 0, 330 + lane * 170,
                                   rt::RectArt{kTileW, 6, 0xC2AE8CFF}));
    // The last locker starts at 60 + 5 * 260 = 1360 and ends at 1510, inside the tile, so none is
    // cut at a seam.
    for (int i = 0; i < 6; ++i)
        def.placed.push_back(shape("locker" + std::to_string(i), {1, 1}, 60 + i * 260, 110,
                                   rt::RoundRect{150, 130, 8, trim, 0x00000040, ""}));
    return def;
}

rt::ClipDef endScene() {
    rt::ClipDef def{.className = "myend_bg", .art = rt::RectArt{1500, kStageH, 0xBFE8C0FF}};
    def.placed.push_back(shape("lawn", {1, 1}, 0, 250, rt::RectArt{1500, 518, 0x8FD18FFF}));
    def.placed.push_back(shape("tree", {1, 1}, 520, 60, rt::EllipseArt{220, 200, 0x4E9A4EFF, 0}));
    def.placed.push_back(shape("trunk", {1, 1}, 610, 250, rt::RectArt{40, 120, 0x7A5230FF}));
    // The hunk's origin is at his feet, so he stands on the lawn at y = 480.
    def.placed.push_back(instance("hunk_mc", "hunk_look", {1, 1}, 300, 480));
    return def;
}

// Four looks that differ in the shirt alone. The clip is not stopped by its definition, so it has
// to be held on the frame of the wanted hunk.
rt::ClipDef hunkLook() {
    rt::ClipDef def{.className = "hunk_look", .frameCount = 4, .art = kNothing};
    const rt::Color shirts[] = {0x3A7BD5FF, 0xD54A3AFF, 0x3AB57BFF, 0x8A4AD5FF};
    for (int f = 1; f <= 4; ++f) {
        def.placed.push_back(shape("legs", {f, f}, -40, -110, rt::RectArt{80, 110, 0x2A2A4AFF}));
        def.placed.push_back(shape("shirt", {f, f}, -60, -250, rt::RoundRect{120, 150, 24, shirts[f - 1], 0x1C1C3CFF, ""}));
        def.placed.push_back(shape("head", {f, f}, -45, -340, rt::EllipseArt{90, 95, 0xE9B48FFF, 0x6A3A22FF}));
    }
    return def;
}

// The heroine, feet at her origin; frames 1-8 walk.
rt::ClipDef heroine() {
    rt::ClipDef def{.className = "playerMC", .frameCount = 8, .art = kNothing};
    auto& p = def.placed;
    // Both legs end at y = 0 in either half of the cycle, and their tops are hidden by the dress,
    // which reaches down to -90. What shows of the step is each leg sliding 6 units: legA from -40
    // to -34, legB from 14 to 8.
    p.push_back(shape("legA", {1, 4}, -40, -110, rt::RectArt{30, 110, 0xFFD6C2FF}));
    p.push_back(shape("legB", {1, 4}, 14, -100, rt::RectArt{30, 100, 0xFFD6C2FF}));
    p.push_back(shape("legA", {5, 8}, -34, -100, rt::RectArt{30, 100, 0xFFD6C2FF}));
    p.push_back(shape("legB", {5, 8}, 8, -110, rt::RectArt{30, 110, 0xFFD6C2FF}));
    p.push_back(shape("dress", {1, 8}, -70, -270, rt::RoundRect{140, 180, 40, kPink, kPinkLine, ""}));
    // Hair goes before the face, so it shows only around its edge.
    p.push_back(shape("hair", {1, 8}, -60, -380, rt::EllipseArt{120, 130, 0x8A4A2AFF, 0}));
    p.push_back(shape("face", {1, 8}, -45, -360, rt::EllipseArt{90, 95, 0xFFD6C2FF, 0x8A4A3AFF}));
    return def;
}

// Legs only, so one walk serves every kind of geek. The shorter leg's top at -100 just meets the
// shirt's lower edge at -270 + 170 = -100.
rt::ClipDef geekWalk() {
    rt::ClipDef def{.className = "geek_walk", .frameCount = 8, .art = kNothing};
    def.placed.push_back(shape("legA", {1, 4}, -40, -110, rt::RectArt{32, 110, 0x5A5A7AFF}));
    def.placed.push_back(shape("legB", {1, 4}, 12, -100, rt::RectArt{32, 100, 0x5A5A7AFF}));
    def.placed.push_back(shape("legA", {5, 8}, -34, -100, rt::RectArt{32, 100, 0x5A5A7AFF}));
    def.placed.push_back(shape("legB", {5, 8}, 6, -110, rt::RectArt{32, 110, 0x5A5A7AFF}));
    return def;
}

// A geek, feet at his origin; one frame per kind, the walk spans them all.
rt::ClipDef geek() {
    rt::ClipDef def{.className = "geek_mc", .frameCount = 5, .art = kNothing};
    const rt::Color shirts[] = {0x9BC27AFF, 0xF2C14EFF, 0x7FB7E8FF, 0xE88A5AFF, 0xB28AE8FF};
    // Placed once for all five frames and first in the list, so changing the kind leaves the walk
    // in place and the shirt covers the tops of the legs.
    def.placed.push_back(instance("char_mc", "geek_walk", {1, 5}));
    for (int f = 1; f <= 5; ++f) {
        double w = f == 1 ? 170 : 140;  // the strong geek is broader
        // Half the width to the left keeps both builds centred on the origin: -85 to 85 on frame
        // 1, -70 to 70 on the others.
        def.placed.push_back(shape("shirt", {f, f}, -w / 2, -270, rt::RoundRect{w, 170, 20, shirts[f - 1], 0x3A3A3AFF, ""}));
        def.placed.push_back(shape("head", {f, f}, -45, -370, rt::EllipseArt{90, 100, 0xF1D2B0FF, 0x6A4A2AFF}));
        def.placed.push_back(shape("glassL", {f, f}, -38, -340, rt::EllipseArt{32, 26, 0xFFFFFF90, 0x202020FF}));
        def.placed.push_back(shape("glassR", {f, f}, 6, -340, rt::EllipseArt{32, 26, 0xFFFFFF90, 0x202020FF}));
    }
    return def;
}

rt::ClipDef lifeHeart() {
    return {.className = "GR_Heart_275", .placed = {shape("heart", {1, 1}, 0, 0, rt::EllipseArt{44, 40, 0xE8336AFF, 0xA01040FF})}};
}

rt::ClipDef progressBar() {
    return {.className = "progressBar",
            .placed = {shape("track", {1, 1}, 0, 14, rt::RoundRect{260, 16, 8, 0xFFFFFFC0, 0xA02050FF, ""}),
                       {.name = "scale_mc", .frames = {1, 1}, .x = 2, .y = 16, .scaleX = 0.01,
                        .art = rt::RectArt{100, 12, 0xE8457AFF}},
                       instance("heart", "GR_Heart_275", {1, 1}, 0, 0)}};
}

rt::ClipDef instruction() {
    return {.className = "inst_mc",
            .placed = {shape("panel", {1, 1}, 0, 0,
                             rt::RoundRect{400, 56, 18, 0xFFF0F6F0, kPinkLine, "Swipe up or down to change lanes", kInk})}};
}

// A page panel with two lines and, where the page goes on by a tap, its next button.
void page(rt::ClipDef& def, int frame, rt::Point at, double w, std::string heading, std::string line, std::string next) {
    rt::FrameSpan f{frame, frame};
    // Everything is placed relative to the panel's corner, and titles and button are centred on
    // at.x + w / 2. The height is fixed at 220; the button ends at 146 + 54 = 200.
    def.placed.push_back(shape("panel", f, at.x, at.y, rt::RoundRect{w, 220, 26, 0xFFF0F6FF, kPinkLine, ""}));
    def.placed.push_back(title("heading", f, std::move(heading), at.x + w / 2, at.y + 20, 64, 0xB0186AFF));
    def.placed.push_back(title("line", f, std::move(line), at.x + w / 2, at.y + 84, 44));
    // The label becomes part of the class name, so each label used needs its own nextButton entry
    // in runnerArt. An empty label places no button.
    if (!next.empty()) def.placed.push_back(instance("tut_Next", "next_button_" + next, f, at.x + w / 2 - 70, at.y + 146));
}

// A page's next button: a clip of its own, so a press on its face targets it.
rt::ClipDef nextButton(const std::string& label) {
    return {.className = "next_button_" + label, .placed = {button("face", {1, 1}, label, 0, 0, 140, 54)}};
}

rt::ClipDef tutorialPages() {
    rt::ClipDef def{.className = "tutorial_pages", .frameCount = 5, .art = kNothing, .stopped = true};
    // The x of each middle page follows from its width: 237 + 550 / 2 = 512 and 262 + 500 / 2 =
    // 512. Page 2 starts at the clip's own corner instead.
    page(def, 1, {237, 240}, 550, "Geeks ahead!", "Keep out of their way to reach the hunk", "Next");
    page(def, 2, {0, 0}, 320, "Here he comes", "A geek walks your lane", "Next");
    page(def, 3, {262, 240}, 500, "Swipe now!", "Swipe up or down to dodge him", "");
    page(def, 4, {262, 240}, 500, "Well dodged!", "More geeks are on their way", "Next");
    page(def, 5, {237, 240}, 550, "Caught by a geek?", "Tap fast to win the power duel", "Okay");
    return def;
}

rt::ClipDef popup() {
    rt::ClipDef def{.className = "Tutorial_popup_18", .art = kNothing, .stopped = true};
    def.placed.push_back(shape("panel", {1, 1}, 0, 0, rt::RoundRect{500, 240, 26, 0xFFF0F6FF, kPinkLine, ""}));
    def.placed.push_back(instance("tutorial", "popup_text", {1, 1}));
    // Here tut_Next is a plain button face, not a clip as on the tutorial pages.
    def.placed.push_back(button("tut_Next", {1, 1}, "Fight!", 180, 166, 140, 54));
    return def;
}

// The titles are centred on 250, half the width of the 500-unit popup.
rt::ClipDef popupText() {
    return {.className = "popup_text",
            .placed = {title("heading", {1, 1}, "A geek caught you!", 250, 24, 64, 0xB0186AFF),
                       title("line", {1, 1}, "Tap fast to push his power back", 250, 92, 44)}};
}

// The shade has the size of the stage and fits it exactly once the panel stands at y = 0; the
// popup is then centred, 262 + 250 = 512.
rt::ClipDef geekPanel() {
    return {.className = "geekpanel",
            .placed = {shape("shade", {1, 1}, 0, 0, rt::RectArt{kStageW, kStageH, 0x20102A60}),
                       instance("popup", "Tutorial_popup_18", {1, 1}, 262, 250)}};
}

}  // namespace

// tile and nextButton appear once for each class name they must provide. The tiles, end scene,
// heroine and geek are placed by no clip in this list, so their class names are the only way to
// reach them.
std::vector<rt::ClipDef> runnerArt() {
    return {runner(),        tile("bg_mc1", 0xF4ECD8FF, 0x8FB3D9FF), tile("middlebg_mc", 0xEDE0F4FF, 0xD98FB3FF),
            endScene(),      hunkLook(),  heroine(),  geekWalk(), geek(), lifeHeart(), progressBar(), instruction(),
            tutorialPages(), nextButton("Next"), nextButton("Okay"), popup(), popupText(), geekPanel()};
}

}  // namespace mighty_beau::art
