/*
 * Describes the root clip, the game clip, the hallway and the HUD as data, linked to each other by
 * class name. The root's second frame places the game clip, whose last frame places the hallway,
 * the lane layers, the HUD, the pop-ups and the end screens; the last two groups are defined in
 * the sibling art sources. Bars, hints and the pause button show their state through the frame
 * they stand on, so a state changes by moving the clip to another frame.
 */
#include "games/Perky_Pemma/art/game_art.h"

#include <string>

#include "games/Perky_Pemma/rules/hallway.h"

namespace perky_pemma::art {

namespace {

constexpr double kStageW = 1024, kStageH = 768;
constexpr rt::FrameSpan kGame{7, 7};
const rt::Art kNothing = rt::RectArt{0, 0, 0};  // an empty layer draws and hits nothing of its own

// An empty holder with nothing placed in it here. Layers given no y stay at 0, so what they hold
// is positioned in the game clip's own coordinates.
rt::Placed layer(std::string name, double y = 0) {
    return {.name = std::move(name), .frames = kGame, .y = y, .art = kNothing};
}

rt::Placed text(std::string name, rt::FrameSpan frames, std::string words, double x, double y, double size,
                rt::Color colour = 0x5A1040FF, double width = 400) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::TextArt{
                .width = width, .height = size * 1.5, .size = size, .color = colour, .text = std::move(words)}};
}

rt::Placed titleText(std::string name, rt::FrameSpan frames, std::string words, double y, double size, rt::Color colour) {
    rt::Placed p = text(std::move(name), frames, std::move(words), 0, y, size, colour, kStageW);
    std::get<rt::TextArt>(p.art).align = rt::TextAlign::Centre;
    return p;
}

}  // namespace

rt::ClipDef documentClassArt() {
    return {.className = "DocumentClass",
            .frameCount = 2,
            .labels = {{2, "gameStart"}},
            .placed = {{.name = "game_mc", .className = "mc_game_1", .frames = {2, 2}}},
            .stopped = true};
}

rt::ClipDef gameClipArt() {
    rt::FrameSpan title{1, 5};
    // Frame 6 lies between the title's span and kGame and holds no child, so the parts of play
    // exist on frame 7 alone. There hit_btn starts at 150 and is 618 high, which keeps it clear of
    // the HUD bar at the top. The hint box, 440 wide at 292, is centred on 512.
    return {.className = "mc_game_1",
            .frameCount = 7,
            .labels = {{6, "gameplay"}},
            .placed = {{.name = "titleBg", .frames = title, .art = rt::RectArt{kStageW, kStageH, 0xFFD3E6FF}},
                       titleText("titleText", title, "Perky Pemma", 180, 64, 0xC0186AFF),
                       titleText("titleLine", title, "Run the hallway, flirt the guys, dodge the teachers", 290, 24,
                                 0x5A1040FF),
                       {.name = "btn_challenge",
                        .frames = title,
                        .x = 382,
                        .y = 460,
                        .art = rt::RoundRect{260, 100, 30, 0xE8457AFF, 0xA02050FF, "Play", 0xFFFFFFFF}},
                       {.name = "mc_school",
                        .className = "mc_school",
                        .frames = kGame,
                        .x = rules::centredSchoolX(rules::kHallwayWidth)},
                       {.name = "hit_btn", .frames = kGame, .y = 150, .art = rt::RectArt{kStageW, kStageH - 150, 0}},
                       layer("lane1", kLane1Y),
                       layer("lazerlane1"),
                       layer("cheerlazerlane1"),
                       layer("lane2", kLane2Y),
                       layer("lane3", kLane3Y),
                       layer("lazerlane2"),
                       layer("cheerlazerlane2"),
                       layer("mc_miniholder"),
                       {.name = "mc_hud", .className = "mc_hud", .frames = kGame},
                       {.name = "inst_mc", .className = "inst_mc", .frames = kGame, .x = 292, .y = 96},
                       {.name = "mc_popup_minigame", .className = "PopUps_34", .frames = kGame},
                       {.name = "mc_popup_caught", .className = "PopUpsCaught_36", .frames = kGame},
                       {.name = "mc_levelwin", .className = "MC_LEVEL_WIN_SCREEN_65", .frames = kGame},
                       {.name = "mc_gamewin", .className = "MC_GAME_WIN_SCREEN_71", .frames = kGame},
                       {.name = "mc_loose", .className = "MC_LEVEL_LOOSE_SCREEN_38", .frames = kGame}}};
}

rt::ClipDef schoolArt() {
    double w = rules::kHallwayWidth;
    rt::ClipDef def{
        .className = "mc_school", .frameCount = 1, .art = rt::RectArt{w, kStageH, 0xF4ECD8FF}, .stopped = true};
    // The floor's top edge at 300 is where the doors (90 + 210) and the lockers (120 + 180) end,
    // so moving one means moving all three.
    def.placed.push_back({.name = "floor", .y = 300, .art = rt::RectArt{w, 240, 0xD9C7A8FF}});
    // One bay per 256 px: a width of 6144 gives 24. The cast drops a fraction, so a width that is
    // no multiple of 256 would leave a bare strip at the right.
    for (int i = 0; i < static_cast<int>(w / 256); ++i) {
        double x = 256.0 * i + 60;
        // Bays 2, 6, 10 and so on up to 22 get the six doors, door0 to door5, with rooms 101 to
        // 106.
        if (i % 4 == 2) {
            def.placed.push_back({.name = "door" + std::to_string(i / 4),
                                  .x = x,
                                  .y = 90,
                                  .art = rt::RoundRect{140, 210, 6, 0xA0703CFF, 0x604020FF,
                                                       "Room " + std::to_string(101 + i / 4), 0xFFFFFFFF}});
        } else {
            def.placed.push_back({.name = "locker" + std::to_string(i),
                                  .x = x,
                                  .y = 120,
                                  .art = rt::RectArt{110, 180, i % 2 ? 0x7FA8C8FFu : 0x6A94B8FFu, 0x3A5470FF}});
        }
    }
    // The end walls are 36 px wide and cover no locker: the first one starts at 60, and the last
    // one ends at 6058, before the right wall at 6108.
    def.placed.push_back({.name = "leftEnd", .art = rt::RectArt{36, kStageH, 0x6A4A3AFF}});
    def.placed.push_back({.name = "rightEnd", .x = w - 36, .art = rt::RectArt{36, kStageH, 0x6A4A3AFF}});
    return def;
}

std::vector<rt::ClipDef> hudArt() {
    rt::ClipDef hud{.className = "mc_hud", .frameCount = 1, .stopped = true};
    hud.placed = {{.name = "hudBar", .art = rt::RectArt{kStageW, 64, 0xFFE4F0E8}},
                  {.name = "energybar", .className = "heart_meter_18", .x = 20, .y = 18},
                  // in god mode the energy bar is hidden and this bar shows in its place
                  {.name = "godemodebar", .className = "GodModebar_22", .x = 20, .y = 18},
                  // the middle of the bar stays clear for the banner, the right end for the hub's mute button
                  text("targetLabel", {1, 1}, "Guys", 240, 0, 14, 0x8A4070FF, 100),
                  text("txt_target", {1, 1}, "0/0", 240, 18, 26, 0x5A1040FF, 100),
                  {.name = "mc_clock", .className = "mc_clock", .x = 712, .y = 32},
                  text("txt_timer", {1, 1}, "0:00", 740, 14, 26, 0x5A1040FF, 100),
                  {.name = "btn_pause", .className = "btn_pause", .x = 860, .y = 6},
                  {.name = "flirt_btn",  // left of the hub's promotion sticker, shown at end screens
                   .x = 690,
                   .y = 660,
                   .art = rt::RoundRect{150, 90, 28, 0xE8457AFF, 0xA02050FF, "FLIRT", 0xFFFFFFFF}}};

    rt::ClipDef energy{.className = "heart_meter_18",
                       .frameCount = 100,
                       .labels = {{100, "full"}},
                       .art = rt::RectArt{206, 28, 0xFFFFFFFF, 0xA02050FF},
                       .stopped = true};
    // Segment k lights at frame 10k + 1 and stays lit to frame 100, so the start frame 46 shows
    // five of them, those that begin at 1, 11, 21, 31 and 41.
    for (int k = 0; k < 10; ++k)
        energy.placed.push_back({.name = "seg" + std::to_string(k),
                                 .frames = {10 * k + 1, 100},
                                 .x = 4 + 20.0 * k,
                                 .y = 4,
                                 .art = rt::RectArt{18, 20, 0xF0306AFF}});

    // Frame 1 is blank and the full bar stands at frame 2; playing forward from there empties it.
    rt::ClipDef god{
        .className = "GodModebar_22", .frameCount = 360, .labels = {{1, "blank"}}, .art = kNothing, .stopped = true};
    // The segments go out from the right, 30 frames apart: seg11 lasts to frame 30 and seg0 to
    // frame 360, so frame 100 still shows nine.
    for (int k = 0; k < 12; ++k)
        god.placed.push_back({.name = "seg" + std::to_string(k),
                              .frames = {2, 360 - 30 * k},
                              .x = 16.0 * k,
                              .y = 4,
                              .art = rt::RectArt{14, 20, 0xFFC020FF}});

    // The hand reaches up from the clip's origin and the face is centred on that point, so turning
    // the hand about its origin swings it round the middle of the face.
    rt::ClipDef clock{.className = "mc_clock",
                      .frameCount = 1,
                      .placed = {{.name = "hand", .art = rt::RectArt{3, 19, 0x5A1040FF, 0, -1.5, -19}}},
                      .art = rt::EllipseArt{44, 44, 0xFFFFFFFF, 0x5A1040FF, -22, -22},
                      .stopped = true};

    // Frame 1, "play", shows the bare button and frame 2, "pause", adds the word below it, so the
    // label names the state of the game and not what a press would do.
    rt::ClipDef pause{
        .className = "btn_pause", .frameCount = 2, .labels = {{1, "play"}, {2, "pause"}}, .stopped = true};
    pause.placed = {
        {.name = "btn", .frames = {1, 2}, .art = rt::RoundRect{64, 50, 14, 0xFFFFFFFF, 0xA02050FF, "| |", 0xA02050FF}},
        text("paused", {2, 2}, "paused", -6, 50, 16, 0xA02050FF, 80)};

    // There are no labels, so a hint is picked by frame number, and no blank frame, so showing
    // neither means hiding the clip itself.
    rt::ClipDef hint{.className = "inst_mc", .frameCount = 2, .stopped = true};
    hint.placed = {
        {.name = "flirtHint",
         .frames = {1, 1},
         .art = rt::RoundRect{440, 64, 20, 0xFFF4C2FF, 0xA07020FF, "Hold FLIRT near a guy to win him!", 0x5A1040FF}},
        {.name = "godHint",
         .frames = {2, 2},
         .art = rt::RoundRect{440, 64, 20, 0xFFF4C2FF, 0xA07020FF, "God mode! Every flirt is quicker", 0x5A1040FF}}};
    return {hud, energy, god, clock, pause, hint};
}

}  // namespace perky_pemma::art
