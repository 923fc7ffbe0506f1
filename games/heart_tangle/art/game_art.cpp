/*
 * Describes the game clip, whose frames 3 to 8 are the level select, three parks, the lose screen
 * and the win screen, together with the buttons and banners placed on them. A builder for a screen
 * returns pieces that span just that screen's frame, and gameClip() joins the lists into one
 * timeline. Pieces refer to other clips by class name, so a name here has to match a definition in
 * this module's art. The order within a list matters too: later pieces lie above earlier ones.
 */
#include <string>

#include "games/heart_tangle/art/art_parts.h"
#include "games/heart_tangle/art/heart_art.h"

namespace heart_tangle::art {

namespace {

// Frame numbers in the game clip. They must agree with levelFrame() and with the labels in
// gameClip(), which repeat them as plain numbers.
constexpr int kSelect = 3, kLose = 7, kWin = 8;
constexpr double kHoldTop = 90, kHoldWidth = 850, kHoldHeight = 600;
constexpr rt::Color kSky = 0xBFE6FFFF, kGrass = 0x8CCB6AFF, kPath = 0xE8D9B0FF;

// Level 1 is frame 4 and level 3 is frame 6, between the level select and the lose screen. The
// span begins and ends on the same frame, so a park's pieces vanish when the clip moves on.
rt::FrameSpan levelFrame(int n) { return {3 + n, 3 + n}; }

// The backdrop common to the parks. It begins the level's list so that the scene and the HUD come
// to lie over it.
std::vector<rt::Placed> park(int n) {
    rt::FrameSpan f = levelFrame(n);
    return {box("sky", f, 0, 0, kStageWidth, 300, kSky),
            box("grass", f, 0, 300, kStageWidth, kStageHeight - 300, kGrass),
            box("path", f, 0, 430, kStageWidth, 40, kPath),
            oval("tree1", f, 40, 120, 150, 170, 0x4E9A3CFF, 0x2E6A24FF),
            oval("tree2", f, 860, 110, 140, 170, 0x4E9A3CFF, 0x2E6A24FF)};
}

/// What every level frame holds above its scene: the hold area, then the bar, lives, clock,
/// passion banner and end animations.
void addHud(std::vector<rt::Placed>& out, int n) {
    rt::FrameSpan f = levelFrame(n);
    // The hold area covers the park but not the banner, the hub's buttons or the sticker's spot.
    out.push_back({.name = "hit_mc", .frames = f, .y = kHoldTop, .art = rt::RectArt{kHoldWidth, kHoldHeight, 0}});
    out.push_back(text("barLabel", f, 20, 4, 18, "Break-up bar"));
    out.push_back(clip("kissBar_mc", "kissBar", f, 20, 34));
    // Named life1_mc to life3_mc and set 40 apart, at x 20, 60 and 100.
    for (int k = 1; k <= 3; ++k) out.push_back(clip("life" + std::to_string(k) + "_mc", "life_119", f, 20 + 40.0 * (k - 1), 70));
    out.push_back(text("timeLabel", f, 760, 24, 22, "Time"));
    // The starting text also sets the field's width, as text() fits the field to the words given
    // here; a longer text would need more room.
    out.push_back(text("timer_txt", f, 830, 16, 32, "150"));
    out.push_back(clip("bonus_mc", "passionBanner", f, 312, 684));
    out.push_back(clip("gameComplete_mc", "game_Complt_94", f, 312, 300));
    out.push_back(clip("gameOver_mc", "game_Ovr_93", f, 312, 300));
}

// The first park, and the one with an instruction clip. That is added after the HUD, so its pages
// lie above the bar, the lives and the hold area.
std::vector<rt::Placed> level1() {
    rt::FrameSpan f = levelFrame(1);
    std::vector<rt::Placed> out = park(1);
    out.push_back(clip("bench_mc", "bench_lvl1", f, 400, 330));
    out.push_back(clip("couple_mc", "couple_lvl1", f, 440, 170));
    out.push_back(clip("bonus1_1", "hotDogCart", f, 470, 500));
    out.push_back(clip("bonus1", "hotDogVan_70", f, 600, 470));
    out.push_back(clip("bonus2_1", "dogBone", f, 60, 640));
    out.push_back(clip("bonus2", "Dog_61", f, 170, 520));
    out.push_back(clip("girl_mc", "girl_lvl1", f, 250, 330));
    out.push_back(clip("plane_mc", "plane_lvl1", f, 410, 140));
    out.push_back(box("duplicatePlane_mc", f, 320, 390, 40, 16, 0xFFFFFFFF, 0x607080FF));
    out.push_back(clip("obstacle1_mc", "watcher_lady", f, 120, 240));
    out.push_back(clip("obstacle2_mc", "watcher_sleeper", f, 800, 250));
    addHud(out, 1);
    out.push_back(clip("inst_mc", "inst_lvl1", f, 0, 0));
    return out;
}

std::vector<rt::Placed> level2() {
    rt::FrameSpan f = levelFrame(2);
    std::vector<rt::Placed> out = park(2);
    out.push_back(box("bench", f, 400, 330, 240, 40, 0xA0703CFF, 0x604020FF));
    out.push_back(clip("couple_mc", "couple_lvl2", f, 440, 170));
    out.push_back(clip("bonus1", "birdsitting_pokerface_229", f, 660, 120));
    out.push_back(clip("bonus1_1", "birdsitting_pokerfac2_214", f, 480, 60));
    out.push_back(clip("bonus2", "basketItem", f, 200, 520));
    out.push_back(clip("bonus2_1", "mud_Basketcopy_148", f, 470, 60));
    out.push_back(clip("girl_mc", "girl_lvl2", f, 270, 330));
    out.push_back(clip("obstacle1_mc", "watcher_boy", f, 130, 250));
    // Starts at x 1370, well past the right-hand tree, which ends at 1000; the watcher is out of
    // the scene until moved. Level 3 places its second watcher the same way.
    out.push_back(clip("obstacle2_mc", "watcher_oldCouple", f, 1370, 250));
    addHud(out, 2);
    return out;
}

std::vector<rt::Placed> level3() {
    rt::FrameSpan f = levelFrame(3);
    std::vector<rt::Placed> out = park(3);
    out.push_back(clip("fountain_mc", "fountain_lvl3", f, 620, 200));
    out.push_back(clip("couple_mc", "couple_lvl3", f, 420, 170));
    out.push_back(clip("bonus1", "skateItem", f, 120, 560));
    // The skater starts left of the stage's edge. His own clip carries him 720 to the right in
    // steps, from x -200 to 520.
    out.push_back(clip("bonus1_1", "skateBoyMove_189", f, -200, 400));
    out.push_back(clip("bonus2", "crabItem", f, 640, 560));
    out.push_back(clip("bonus2_1", "crabcopy_158", f, 520, 380));
    out.push_back(clip("girl_mc", "girl_lvl3", f, 250, 330));
    out.push_back(clip("obstacle1_mc", "watcher_reader", f, 140, 250));
    out.push_back(clip("obstacle2_mc", "watcher_walker", f, 1370, 250));
    addHud(out, 3);
    return out;
}

std::vector<rt::Placed> levelSelect() {
    rt::FrameSpan f{kSelect, kSelect};
    std::vector<rt::Placed> out = {box("selectBg", f, 0, 0, kStageWidth, kStageHeight, 0xFFE3EEFF),
                                   centred("selectTitle", f, 512, 130, 48, "Choose a park", 0xC0186AFF)};
    // The buttons are 180 wide and start at x 172, 422 and 672. The middle one spans 422 to 602,
    // so the row is centred on 512 like the title.
    for (int n = 1; n <= 3; ++n)
        out.push_back(clip("btn_" + std::to_string(n), "levelButton" + std::to_string(n), f, 172 + 250.0 * (n - 1), 280));
    return out;
}

/// The three hub buttons of an end screen, in a row at `y`.
void hubButtons(std::vector<rt::Placed>& out, rt::FrameSpan f, double y) {
    out.push_back(face("moreGames_btn", f, 222, y, 180, 64, 0x6A4FB8FF, "More games", 0xFFFFFFFF, 0x3A2878FF));
    out.push_back(face("rateUS_btn", f, 422, y, 180, 64, 0x6A4FB8FF, "Rate us", 0xFFFFFFFF, 0x3A2878FF));
    out.push_back(face("ach_btn", f, 622, y, 180, 64, 0x6A4FB8FF, "Awards", 0xFFFFFFFF, 0x3A2878FF));
}

// The hub buttons lie directly on the game clip's frame here, while on the win screen they are
// children of text_mc; a lookup by path differs between the two.
std::vector<rt::Placed> loseScreen() {
    rt::FrameSpan f{kLose, kLose};
    std::vector<rt::Placed> out = {box("loseBg", f, 0, 0, kStageWidth, kStageHeight, 0xD9E4F2FF),
                                   clip("loose_mc", "looseBanner", f, 212, 130),
                                   face("play_btn", f, 272, 360, 220, 80, kRose, "Replay"),
                                   face("select_btn", f, 532, 360, 220, 80, kRose, "Levels")};
    hubButtons(out, f, 480);
    return out;
}

// Little more than a background, because the title and the buttons depend on which park was won
// and so live in winText. That clip sits at 0, 0, which makes its coordinates those of the stage.
std::vector<rt::Placed> winScreen() {
    rt::FrameSpan f{kWin, kWin};
    return {box("winBg", f, 0, 0, kStageWidth, kStageHeight, 0xFFF0C8FF), clip("text_mc", "winText", f, 0, 0)};
}

rt::ClipDef gameClip() {
    rt::ClipDef def{.className = "game_mc_31",
                    .frameCount = 8,
                    .labels = {{2, "init"}, {3, "game"}, {4, "level1"}, {5, "level2"}, {6, "level3"}, {7, "lvlover"},
                               {8, "lvlcomplete"}},
                    .art = kNothing,
                    .stopped = true};
    // The six builders share one signature, which lets them stand in one list of function
    // pointers. Frames 1 and 2 get no pieces from them and stay empty.
    for (auto* part : {levelSelect, level1, level2, level3, loseScreen, winScreen})
        for (rt::Placed& p : part()) def.placed.push_back(std::move(p));
    return def;
}

// Frame 1 is the open look and frame 2 the locked one; being stopped, the button shows as open
// until it is sent to the other frame.
rt::ClipDef levelButton(int n) {
    std::string name = "Park " + std::to_string(n);
    return {.className = "levelButton" + std::to_string(n),
            .frameCount = 2,
            .placed = {face("open", {1, 1}, 0, 0, 180, 180, kRose, name),
                       face("locked", {2, 2}, 0, 0, 180, 180, 0xB8B0B8FF, "Locked", 0xFFFFFFFF, 0x706070FF)},
            .art = kNothing,
            .stopped = true};
}

// Frame 1 tells of the clock running out, frame 2 of the third catch. The face is 600 wide, so
// placed at x 212 it is centred on 512.
rt::ClipDef looseBanner() {
    return {.className = "looseBanner",
            .frameCount = 2,
            .placed = {face("timeUp", {1, 1}, 0, 0, 600, 150, 0x5A6A8AFF, "Time is up: still together", 0xFFFFFFFF,
                            0x2A3450FF),
                       face("caught", {2, 2}, 0, 0, 600, 150, 0x5A6A8AFF, "Caught three times!", 0xFFFFFFFF,
                            0x2A3450FF)},
            .art = kNothing,
            .stopped = true};
}

rt::ClipDef winText() {
    rt::ClipDef def{.className = "winText", .frameCount = 3, .art = kNothing, .stopped = true};
    // One title per frame, chosen by the park that was won: frame 2 reads "Park 2 broken up!", and
    // frame 3 speaks of all three.
    for (int w = 1; w <= 3; ++w)
        def.placed.push_back(face("title" + std::to_string(w), {w, w}, 212, 130, 600, 150, 0xF0A020FF,
                                  w < 3 ? "Park " + std::to_string(w) + " broken up!" : "All three parks broken up!",
                                  0xFFFFFFFF, 0xA06010FF));
    def.placed.push_back(face("play_btn", {1, 3}, 152, 360, 220, 80, kRose, "Replay"));
    def.placed.push_back(face("select_btn", {1, 3}, 402, 360, 220, 80, kRose, "Levels"));
    // Spans frames 1 and 2 only, since no park follows the third; replay, levels and the hub
    // buttons stay on all three frames.
    def.placed.push_back(face("nextLevel_btn", {1, 2}, 652, 360, 220, 80, 0x3FAF5FFF, "Next park", 0xFFFFFFFF, 0x1F6A30FF));
    hubButtons(def.placed, {1, 3}, 480);
    return def;
}

}  // namespace

std::vector<rt::ClipDef> gameArt() {
    return {gameClip(), levelButton(1), levelButton(2), levelButton(3), looseBanner(), winText()};
}

}  // namespace heart_tangle::art
