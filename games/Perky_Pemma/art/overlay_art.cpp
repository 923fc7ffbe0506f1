/*
 * Defines the two pop-ups with their message clips, the level select with its tiles, and the end
 * overlay. A pop-up and its message are separate clips: the frame of one opens the panel, the
 * frame of the other picks the words, so both have to be set for a message to show.
 */
#include "games/Perky_Pemma/art/overlay_art.h"

#include <string>

namespace perky_pemma::art {

namespace {

constexpr double kStageW = 1024, kStageH = 768;
const rt::Art kNothing = rt::RectArt{0, 0, 0};  // the empty frames draw and hit nothing

rt::ClipDef popupText(std::string className, std::vector<std::pair<std::string, std::string>> texts) {
    rt::ClipDef def{.className = std::move(className),
                    .frameCount = static_cast<int>(texts.size()) + 1,
                    .labels = {{1, "blank"}},
                    .art = kNothing,
                    .stopped = true};
    // Frame 1 is "blank", so the messages start on frame 2 and frameCount is one more than the
    // list. For the caught texts "geek" is frame 2 and "teacher" frame 3.
    int f = 2;
    for (auto& [label, words] : texts) {
        def.labels.emplace_back(f, label);
        def.placed.push_back(
            {.name = "words",
             .frames = {f, f},
             .art = rt::TextArt{.width = 440, .height = 36, .size = 26, .color = 0x5A1040FF, .text = words}});
        ++f;
    }
    return def;
}

// textFrom: the first frame that holds mc_text (the caught pop-up's empty frame 1 holds it too, at "blank").
rt::ClipDef popup(std::string className, std::vector<std::pair<int, std::string>> labels, std::string textClass,
                  int textFrom, bool okButton) {
    // The labels may be empty, as for the caught pop-up, whose panel is then opened by frame
    // number.
    rt::ClipDef def{.className = std::move(className),
                    .frameCount = 2,
                    .labels = std::move(labels),
                    .art = kNothing,
                    .stopped = true};
    def.placed.push_back({.name = "panel",
                          .frames = {2, 2},
                          .x = 262,
                          .y = 230,
                          .art = rt::RoundRect{500, 220, 26, 0xFFF0F6FF, 0xA02050FF, "", 0}});
    // With textFrom 1 the message clip exists before the panel does, so its words can be chosen
    // first; with 2 it appears together with the panel.
    def.placed.push_back({.name = "mc_text", .className = std::move(textClass), .frames = {textFrom, 2}, .x = 292, .y = 270});
    // A pop-up without this button has to be closed by other code.
    if (okButton)
        def.placed.push_back({.name = "btn_ok",
                              .frames = {2, 2},
                              .x = 452,
                              .y = 370,
                              .art = rt::RoundRect{120, 50, 16, 0xE8457AFF, 0xA02050FF, "OK", 0xFFFFFFFF}});
    return def;
}

// The number is part of the art, so each level needs a class of its own. Frame 1 is the open tile
// and frame 2 the locked one.
rt::ClipDef levelTile(int level) {
    std::string n = std::to_string(level);
    return {.className = "level_tile_" + n,
            .frameCount = 2,
            .placed = {{.name = "open",
                        .frames = {1, 1},
                        .art = rt::RoundRect{150, 150, 24, 0xE8457AFF, 0xA02050FF, "Level " + n, 0xFFFFFFFF}},
                       {.name = "locked",
                        .frames = {2, 2},
                        .art = rt::RoundRect{150, 150, 24, 0xC8B8C0FF, 0x807078FF, "Locked", 0x605058FF}}},
            .stopped = true};
}

rt::ClipDef levelSelection() {
    rt::ClipDef def{.className = "LevelSelection",
                    .frameCount = 1,
                    .art = rt::RectArt{kStageW, kStageH, 0xFBD9E9FF},
                    .stopped = true};
    def.placed.push_back(
        {.name = "title",
         .x = 312,
         .y = 160,
         .art = rt::TextArt{.width = 400, .height = 60, .size = 44, .color = 0xC0186AFF, .text = "Choose a level",
                            .align = rt::TextAlign::Centre}});
    // Names count from 0 and levels from 1: t_0 holds level_tile_1 and t_4 holds level_tile_5.
    // Tiles are 150 wide in steps of 185, so 35 px lie between them.
    for (int i = 0; i < 5; ++i)
        def.placed.push_back({.name = "t_" + std::to_string(i),
                              .className = "level_tile_" + std::to_string(i + 1),
                              .x = 62 + 185.0 * i,
                              .y = 320});
    return def;
}

}  // namespace

std::vector<rt::ClipDef> overlayArt() {
    std::vector<rt::ClipDef> defs = {
        popup("PopUps_34", {{1, "blank"}, {2, "popup"}}, "popup_text_duel", 2, true),
        popupText("popup_text_duel", {{"cheer", "She wants him too! Tap FLIRT fast!"}}),
        popup("PopUpsCaught_36", {}, "popup_text_caught", 1, false),
        popupText("popup_text_caught", {{"geek", "A geek bumped into you!"}, {"teacher", "The teacher caught you!"}}),
        levelSelection(),
        {.className = "QVXGameOver", .frameCount = 2, .art = kNothing, .stopped = true},
    };
    // The count must cover the tiles the level select places, or one would refer to a class with
    // no definition.
    for (int level = 1; level <= 5; ++level) defs.push_back(levelTile(level));
    return defs;
}

}  // namespace perky_pemma::art
