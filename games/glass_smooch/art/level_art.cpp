/*
 * Builds the clip definitions for four levels of a game in which a character hides under a moving
 * glass. slots() turns a level's headings into stage points, and the intro, the glasses and the
 * guess buttons all take their positions from it, so index k means the same place in each. Clips
 * refer to one another by class name, such as "GlassBox" or "LevelAnim_2", so a name has to change
 * in both places. levelArt() collects the shared clips and those of each level.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "games/glass_smooch/art/art_parts.h"
#include "games/glass_smooch/art/library_art.h"
#include "games/glass_smooch/rules/shuffle.h"

namespace glass_smooch::art {

namespace {

constexpr double kGridStep = 150;  // one step of the triangular grid, from slot to neighbouring slot
constexpr double kGlassSize = 110;
constexpr double kBoardCentreX = 512, kBoardCentreY = 410;
constexpr int kLevelIntroFrames = 48;
constexpr int kGlassDown = 30;  // the glasses come down over the characters here
constexpr int kSlideFrames = 12;
constexpr int kDelayFrames = 24;

struct Point {
    double x, y;
};

// Slot centres on the stage: each heading is the step from a slot to the next one.
std::vector<Point> slots(unsigned level) {
    Shuffle shuffle(level);
    // Levels count from 1 and the table from 0, so level must be at least 1.
    const std::vector<double>& headings = shuffle._boxRotation[level - 1];
    std::vector<Point> out{{0, 0}};
    // The first slot is the origin and the last heading is not used, so n headings give n slots.
    // Headings 0 and 60 give slots at (0, 0) and (150, 0). Writing k + 1 on the left avoids
    // subtracting from an unsigned size that may be 0.
    for (size_t k = 0; k + 1 < headings.size(); ++k) {
        // std::cos and std::sin take radians. A heading of 60 moves the next slot by about (75,
        // 129.9).
        double a = headings[k] * std::numbers::pi / 180;
        out.push_back({out.back().x + kGridStep * std::cos(a), out.back().y + kGridStep * std::sin(a)});
    }
    auto [minX, maxX] = std::minmax_element(out.begin(), out.end(), [](Point a, Point b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(out.begin(), out.end(), [](Point a, Point b) { return a.y < b.y; });
    // Centres the bounding box of the slots, not their average. With slots at x 0, 150 and 300 the
    // middle is 150, so dx is 362 and they land at 362, 512 and 662.
    double dx = kBoardCentreX - (minX->x + maxX->x) / 2, dy = kBoardCentreY - (minY->y + maxY->y) / 2;
    // minX and the others are iterators into out, so dx and dy have to be ready before this loop
    // overwrites the points.
    for (Point& p : out) p = {std::round(p.x + dx), std::round(p.y + dy)};
    return out;
}

// The sweetheart is the last character, and levelAnim() puts the heart on the last slot. The two
// must stay in step, or the title names someone else.
std::string sweetheart(unsigned level) { return character(Shuffle(level).characters().back()).name; }

// An idle glass (frame 1) and a moving one (frame 2), whose `mc` slides the hidden content one grid
// step along the glass's heading; drawn round its centre so that any heading looks alike.
rt::ClipDef glassBox() {
    rt::ClipDef def{.className = "GlassBox", .frameCount = 2, .stopped = true};
    // Half of 110 is 55, so the glass reaches from -55 to 55 on both axes around the clip's
    // origin.
    double r = kGlassSize / 2;
    def.placed.push_back(oval("glass", {1, 1}, -r, -r, kGlassSize, kGlassSize, kGlass, kGlassLine));
    def.placed.push_back(oval("shine", {1, 1}, -r / 2, -r / 2, r / 2, r / 2, 0xFFFFFFC0));
    def.placed.push_back(oval("glass_moving", {2, 2}, -r, -r, kGlassSize, kGlassSize, 0xDDF0F7FF, kGlassLine));
    def.placed.push_back({.name = "mc", .className = "GlassSlide", .frames = {2, 2}, .stopped = true});
    return def;
}

rt::ClipDef glassSlide() {
    rt::ClipDef def{.className = "GlassSlide", .frameCount = kSlideFrames, .stopped = true};
    // Each frame has its own oval, so playing the clip looks like one oval moving. Its centre goes
    // from 0 on frame 1 to 150 on frame 12, about 13.6 a frame. Dividing by kSlideFrames - 1 makes
    // the last frame land exactly on the neighbouring slot.
    for (int f = 1; f <= kSlideFrames; ++f)
        def.placed.push_back(oval("content_" + std::to_string(f), {f, f}, (f - 1) * kGridStep / (kSlideFrames - 1) - 30,
                                  -30, 60, 60, 0x5A3F6EC0));
    return def;
}

// Frame 1 holds until the shuffle is over; from frame 2 it counts the player in.
rt::ClipDef delayAnim() {
    rt::ClipDef def{.className = "DelayAnim", .frameCount = kDelayFrames, .stopped = true};
    def.placed.push_back(title("watch", {1, 1}, 0, 0, 600, 60, "Watch closely..."));
    def.placed.push_back(title("ready", {2, kDelayFrames}, 0, 0, 600, 60, "Ready? Pick a glass!"));
    return def;
}

// The characters in their slots; the sweetheart of the level wears a heart until the glasses come down.
rt::ClipDef levelAnim(unsigned level) {
    rt::ClipDef def{.className = "LevelAnim_" + std::to_string(level), .frameCount = kLevelIntroFrames};
    std::vector<Point> at = slots(level);
    Shuffle shuffle(level);
    double r = kGlassSize / 2;
    for (size_t k = 0; k < at.size(); ++k) {
        // k runs over the slots, so characters() needs at least as many entries as there are
        // headings.
        unsigned id = shuffle.characters()[k];
        const Character& who = character(id);
        // Boxes are placed by their top-left corner, so half of the 90 wide face comes off to
        // centre it on the slot. The glass below takes off 55 for the same reason.
        def.placed.push_back(face("char_" + std::to_string(k), {1, kLevelIntroFrames}, at[k].x - 45, at[k].y - 45, 90, 90,
                                  who.colour, who.name));
        def.placed.push_back(oval("glass_" + std::to_string(k), {kGlassDown, kLevelIntroFrames}, at[k].x - r, at[k].y - r,
                                  kGlassSize, kGlassSize, kGlass, kGlassLine));
    }
    Point heart = at.back();
    // The heart ends on frame 29 and the glasses begin on frame 30, so the two are not shown
    // together.
    def.placed.push_back(oval("heart", {1, kGlassDown - 1}, heart.x - 20, heart.y - 80, 40, 34, kButtonFill));
    def.placed.push_back(title("title", {1, kLevelIntroFrames}, 212, 88, 600, 60,
                               "Keep your eye on " + sweetheart(level) + "!"));
    return def;
}

rt::ClipDef levelBoxes(unsigned level) {
    rt::ClipDef def{.className = "LevelBoxes_" + std::to_string(level), .stopped = true};
    std::vector<Point> at = slots(level);
    Shuffle shuffle(level);
    // The slot centre is used without an offset because GlassBox is drawn around its own origin.
    for (size_t k = 0; k < at.size(); ++k)
        def.placed.push_back(clip(shuffle.boxNames()[k], "GlassBox", {1, 1}, at[k].x, at[k].y));
    return def;
}

rt::ClipDef hud() {
    rt::ClipDef def{.className = "Hud", .stopped = true};
    def.placed.push_back(face("panel", {1, 1}, 0, 0, 250, 96, 0xFFFFFFD0));
    def.placed.push_back(field("time_label", {1, 1}, 16, 10, 100, 24, "Time"));
    // No words are passed for the two _txt fields, so they start empty, while the labels above
    // them are fixed.
    def.placed.push_back(field("levelTime_txt", {1, 1}, 16, 44, 100, 28));
    def.placed.push_back(field("score_label", {1, 1}, 136, 10, 100, 24, "Score"));
    def.placed.push_back(field("levelScore_txt", {1, 1}, 136, 44, 100, 28));
    return def;
}

// Frames 1 (intro), 2 (shuffle) and 3 (guess: a button on each slot, and the HUD).
rt::ClipDef levelUI(unsigned level) {
    rt::ClipDef def{.className = "LevelUI_" + std::to_string(level), .frameCount = 3, .stopped = true};
    def.placed.push_back(background({1, 3}));
    def.placed.push_back(clip("level_anim", "LevelAnim_" + std::to_string(level), {1, 1}, 0, 0));
    def.placed.push_back(clip("level_mc", "LevelBoxes_" + std::to_string(level), {2, 2}, 0, 0));
    // At x 212, the 600 wide titles inside are centred on 512, the middle of the stage.
    def.placed.push_back({.name = "delay_mc", .className = "DelayAnim", .frames = {2, 2}, .x = 212, .y = 88, .stopped = true});
    std::vector<Point> at = slots(level);
    Shuffle shuffle(level);
    double r = kGlassSize / 2;
    // Each button is named after its glass with "_mc" added, so "a" would give "a_mc". The corner
    // radius is half the side, which makes the square look like a round glass.
    for (size_t k = 0; k < at.size(); ++k)
        def.placed.push_back(shape(shuffle.boxNames()[k] + "_mc", {3, 3}, at[k].x - r, at[k].y - r,
                                   rt::RoundRect{kGlassSize, kGlassSize, r, kGlass, kGlassLine, "?", kGlassLine}));
    def.placed.push_back(title("title", {3, 3}, 212, 88, 600, 60, "Tap the glass that hides " + sweetheart(level) + "!"));
    def.placed.push_back(clip("hud_mc", "Hud", {3, 3}, 16, 16));
    return def;
}

}  // namespace

std::vector<rt::ClipDef> levelArt() {
    std::vector<rt::ClipDef> defs = {glassBox(), glassSlide(), delayAnim(), hud()};
    // Three definitions for each of the four levels join the four shared ones, 16 in all.
    for (unsigned level = 1; level <= 4; ++level) {
        defs.push_back(levelAnim(level));
        defs.push_back(levelBoxes(level));
        defs.push_back(levelUI(level));
    }
    return defs;
}

}  // namespace glass_smooch::art
