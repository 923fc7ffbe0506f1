/*
 * Describes the hub's clips as plain data: frames, labels, positions and drawn shapes, without
 * behaviour. Each function returns a fresh definition, which makeHub puts into the movie's
 * library. Definitions refer to one another by className: PackageClass places LevelSelect_2, which
 * places LevelSelect_firstScreen, which places CrossPromotion with its PromotionHolder tiles.
 * Instance names matter too, because the hub looks up children such as tap_click and btnHome by
 * name.
 */
#include "hub/art/hub_art.h"

#include <string>

namespace hub {

namespace {

// The one frame is both ends of the range, so the rectangle shows on that screen alone.
rt::Placed background(std::string name, int frame, rt::Color colour) {
    return {.name = std::move(name), .frames = {frame, frame}, .art = rt::RectArt{kStageWidth, kStageHeight, colour}};
}

// The box is 1.6 times the font size high: size 22 gives 35.2.
rt::Placed text(std::string name, int from, int to, std::string words, double x, double y, double size) {
    return {.name = std::move(name),
            .frames = {from, to},
            .x = x,
            .y = y,
            .art = rt::TextArt{.width = 700, .height = size * 1.6, .size = size, .color = 0x5A1040FF, .text = std::move(words)}};
}

// A title across the whole stage, each line centred.
rt::Placed title(std::string name, int from, int to, std::string words, double y, double size) {
    return {.name = std::move(name),
            .frames = {from, to},
            .y = y,
            .art = rt::TextArt{.width = kStageWidth,
                               .height = size * 1.6,
                               .size = size,
                               .color = 0x5A1040FF,
                               .text = std::move(words),
                               .align = rt::TextAlign::Centre}};
}

}  // namespace

// Each frame is a screen. The numbers must agree with the frame scripts that PackageClass adds by
// number, and the labels with its gotoAndStop calls. volumeControl spans frames 1 to 4, so the
// mute button is on every screen.
rt::ClipDef packageClassArt() {
    return {.className = "PackageClass",
            .frameCount = 4,
            .labels = {{1, "splash"}, {2, "IntroPage"}, {3, "LevelSelect"}, {4, "gameScreen"}},
            .placed = {background("splashBg", 1, 0xFFD6E7FF),
                       title("splashTitle", 1, 1, "Kiss Hub", 300, 56),
                       background("introBg", 2, 0xFFC1DAFF),
                       title("introTitle", 2, 2, "Seven ways to steal a kiss", 180, 36),
                       {.name = "tap_click",
                        .frames = {2, 2},
                        .x = 312,
                        .y = 420,
                        .art = rt::RoundRect{400, 110, 30, 0xE8457AFF, 0, "Tap to play", 0xFFFFFFFF}},
                       background("levelBg", 3, 0xFDE3F0FF),
                       {.name = "levelSelect", .className = "LevelSelect_2", .frames = {3, 3}},
                       background("gameBg", 4, 0x301828FF),
                       {.name = "gameContainer", .frames = {4, 4}},
                       {.name = "gs_StickerLoader", .frames = {4, 4}, .x = 864, .y = 560},
                       {.name = "btnHome",
                        .frames = {4, 4},
                        .x = 12,
                        .y = 704,
                        .art = rt::RoundRect{110, 52, 16, 0xF6F0F4FF, 0x5A1040FF, "Home", 0x5A1040FF}},
                       {.name = "volumeControl", .className = "VolumeControl_Main", .frames = {1, 4}, .x = 952, .y = 12}},
            .stopped = true};
}

// The single frame carries the label that PackageClass::frameLevelSelect jumps to.
rt::ClipDef levelSelectArt() {
    return {.className = "LevelSelect_2",
            .frameCount = 1,
            .labels = {{1, "LevelSelect1"}},
            .placed = {{.name = "firstScreen", .className = "LevelSelect_firstScreen"}},
            .stopped = true};
}

rt::ClipDef firstScreenArt() {
    static const char* games[] = {"Shuffle Pick", "Sweet Pair", "Heart Tangle", "Smooch Odyssey",
                                  "Perky Pemma",  "Mighty Beau", "Bistro Buss"};
    rt::ClipDef def{.className = "LevelSelect_firstScreen", .frameCount = 1, .stopped = true};
    def.placed.push_back(title("chooseTitle", 1, 1, "Choose your Love Course", 64, 40));
    // Four buttons fill the first row and three the second, which is shifted by 120, about half
    // the 230 step, to sit centred below. For n = 5, row is 1 and col is 0, so x = 72 + 120 = 192
    // and y = 150 + 170 = 320, with the caption "5. Perky Pemma".
    for (int n = 1; n <= 7; ++n) {
        int row = (n - 1) / 4, col = (n - 1) % 4;
        double offset = row == 1 ? 120 : 0;
        def.placed.push_back({.name = "game" + std::to_string(n) + "_btn",
                              .x = 72 + offset + col * 230.0,
                              .y = 150 + row * 170.0,
                              .art = rt::RoundRect{200, 130, 24, 0xE8457AFF, 0xA02050FF,
                                                   std::to_string(n) + ". " + games[n - 1], 0xFFFFFFFF}});
    }
    def.placed.push_back({.name = "cp_mc", .className = "CrossPromotion", .x = 152, .y = 520});
    return def;
}

// The holders stand at x = 0, 250 and 500. With tiles 220 wide the row measures 720, and the
// parent's x of 152 centres it on the 1024 stage.
rt::ClipDef crossPromotionArt() {
    rt::ClipDef def{.className = "CrossPromotion", .frameCount = 1, .stopped = true};
    def.placed.push_back(text("alsoPlay", 1, 1, "Also play", 0, 0, 22));
    for (int n = 0; n < 3; ++n)
        def.placed.push_back({.name = "holder_" + std::to_string(n), .className = "PromotionHolder", .x = n * 250.0, .y = 40});
    return def;
}

// The holder has no art of its own: an empty tile (placeholder hidden, no image) offers nothing to tap.
rt::ClipDef promotionHolderArt() {
    return {.className = "PromotionHolder",
            .frameCount = 1,
            .placed = {{.name = "mc", .art = rt::RectArt{220, 150, 0xF6D8E6FF, 0xC07090FF}}},
            .stopped = true};
}

rt::ClipDef coverArt() {
    return {.className = "home_screen", .frameCount = 1, .art = rt::RectArt{kStageWidth, kStageHeight, 0x1A0A14C0}};
}

// The panel is centred: (1024 - 500) / 2 = 262 and (768 - 300) / 2 = 234.
rt::ClipDef feedBackPopupArt() {
    return {.className = "FeedBackPopup",
            .frameCount = 1,
            .placed = {{.name = "panel", .x = 262, .y = 234, .art = rt::RoundRect{500, 300, 24, 0xFFFFFFFF, 0x5A1040FF, "Feedback"}}}};
}

}  // namespace hub
