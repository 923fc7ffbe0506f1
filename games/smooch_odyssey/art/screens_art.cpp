/*
 * Builds the clips of the screens around play: title, level select, how-to-play, win and lose.
 * Small parts such as star rows, level tiles and the win buttons are clips of their own, which the
 * screens place by class name. A nested clip has its own frame, so showing a level's title and
 * showing its stars are separate steps. screensArt returns the whole set, and nothing here keeps
 * state.
 */
#include <array>
#include <string>

#include "games/smooch_odyssey/art/art_parts.h"
#include "games/smooch_odyssey/art/library_art.h"

namespace smooch_odyssey::art {

namespace {

constexpr rt::Color kGold = 0xF5C242FF;
// Indexed by frame minus one in levelPicture, so it needs a colour for each of that clip's five
// frames.
constexpr std::array<rt::Color, 5> kTileColours = {0xF7A8C8FF, 0xF59BB0FF, 0xE889C8FF, 0xC890E0FF, 0xA8A0F0FF};

rt::Placed background(rt::FrameSpan frames, rt::Color colour = kSky) {
    return box("bg", frames, 0, 0, kStageWidth, kStageHeight, colour);
}

// Loose bubbles that float behind a screen's content.
void bubbles(rt::ClipDef& def, rt::FrameSpan frames) {
    // Each spot is x, y and diameter.
    const std::array<std::array<double, 3>, 6> spots = {{{60, 140, 70}, {150, 420, 46}, {880, 150, 60},
                                                         {940, 330, 40}, {70, 600, 52}, {820, 460, 36}}};
    int i = 0;
    // Names run from float_0 to float_5 on every call, so a second call on the same clip would
    // repeat them.
    for (const auto& [x, y, d] : spots)
        def.placed.push_back(oval("float_" + std::to_string(i++), frames, x, y, d, d, 0xF48FC040, 0xE0609080));
}

// The three hub buttons of the end screens, clear of the home button and the sticker.
void hubButtons(rt::ClipDef& def, rt::FrameSpan frames) {
    // The buttons are 180 wide with gaps of 20, so the row runs from 222 to 802 around the centre
    // at 512.
    def.placed.push_back(face("moreGames_btn", frames, 222, 620, 180, 64, kHubButtonFill, "More games"));
    def.placed.push_back(face("rateUS_btn", frames, 422, 620, 180, 64, kHubButtonFill, "Rate us"));
    def.placed.push_back(face("ach_btn", frames, 622, 620, 180, 64, kHubButtonFill, "Achievements"));
}

rt::ClipDef startScreen() {
    rt::ClipDef def{.className = "StartScreenUI", .stopped = true};
    def.placed.push_back(background({1, 1}));
    bubbles(def, {1, 1});
    def.placed.push_back(title("title", {1, 1}, 150, 100, "Smooch Odyssey"));
    def.placed.push_back(title("subtitle", {1, 1}, 260, 44, "Pop the love bubbles before they burst"));
    def.placed.push_back(oval("heart_l", {1, 1}, 452, 330, 60, 60, 0xE8457AFF));
    def.placed.push_back(oval("heart_r", {1, 1}, 512, 330, 60, 60, 0xE8457AFF));
    def.placed.push_back(face("playBtn", {1, 1}, 412, 440, 200, 84, kButtonFill, "Play"));
    return def;
}

// Stars of a level: frame n shows n - 1 of three.
rt::ClipDef starsRow(const char* className, double size) {
    rt::ClipDef def{.className = className, .frameCount = 4, .stopped = true};
    // Star k is placed from frame k + 1 to the last, so frame 1 has empty slots only and frame 3
    // has stars 1 and 2. With size 36 the stars stand at x 0, 44 and 88.
    for (int k = 1; k <= 3; ++k) {
        double x = (k - 1) * (size + 8);
        def.placed.push_back(oval("slot_" + std::to_string(k), {1, 4}, x, 0, size, size, 0xFFFFFF90, 0x8A6A20FF));
        def.placed.push_back(oval("star_" + std::to_string(k), {k + 1, 4}, x, 0, size, size, kGold, 0x8A6A20FF));
    }
    return def;
}

// The level's number as a picture: frame n shows n.
rt::ClipDef levelPicture() {
    rt::ClipDef def{.className = "LevelPng", .frameCount = 5, .stopped = true};
    // The radius of 55 is half the side of 110, which makes the face a circle.
    for (int f = 1; f <= 5; ++f)
        def.placed.push_back(face("number_" + std::to_string(f), {f, f}, 0, 0, 110, 110, kTileColours[f - 1],
                                  std::to_string(f), 0x4A1448FF, 55));
    return def;
}

// Frame 1 open, frame 2 locked.
rt::ClipDef levelTile() {
    // The picture and the stars are on both frames, so a locked tile still shows its number. Each
    // of those two clips needs its own frame set as well as the tile's.
    rt::ClipDef def{.className = "LevelTile", .frameCount = 2, .stopped = true};
    def.placed.push_back(face("face_open", {1, 1}, 0, 0, 160, 210, 0xFFFFFFFF, ""));
    def.placed.push_back(face("face_locked", {2, 2}, 0, 0, 160, 210, 0xB8B0B8FF, ""));
    def.placed.push_back(clip("_levelpng", "LevelPng", {1, 2}, 25, 20));
    def.placed.push_back(face("lock", {2, 2}, 40, 96, 80, 30, 0x6A6070FF, "Locked", 0xFFFFFFFF, 8));
    def.placed.push_back(clip("starsClip", "TileStars", {1, 2}, 20, 150));
    return def;
}

rt::ClipDef selectionScreen() {
    rt::ClipDef def{.className = "SelectionScreenUI", .stopped = true};
    def.placed.push_back(background({1, 1}));
    bubbles(def, {1, 1});
    def.placed.push_back(title("title", {1, 1}, 110, 60, "Choose a level"));
    // Tiles are 160 wide and 185 apart, at x 62, 247, 432, 617 and 802. The middle one is centred
    // on 512, so another level would need new spacing.
    for (int i = 0; i < 5; ++i) def.placed.push_back(clip("level_" + std::to_string(i), "LevelTile", {1, 1}, 62 + i * 185.0, 230));
    def.placed.push_back(face("star_label", {1, 1}, 372, 490, 140, 50, 0, "Stars", 0x4A1448FF, 0));
    // Fifteen is five levels with three stars each. The text is fixed here and needs changing if
    // either number does.
    def.placed.push_back(text("star_txt", {1, 1}, 522, 490, 130, 32, "0/15"));
    return def;
}

rt::ClipDef instructionScreen() {
    rt::ClipDef def{.className = "InstructionScreenUI", .stopped = true};
    def.placed.push_back(background({1, 1}));
    def.placed.push_back(title("title", {1, 1}, 100, 60, "How to play"));
    struct Line {
        rt::Color colour;
        const char* mark;
        const char* words;
    };
    // The colours and marks repeat those of kLooks in play_art.cpp, in another order. A change to
    // a bubble there has to be made here too.
    const std::array<Line, 5> lines = {{{0xF26AA8FF, "+8", "Pink: tap it for points. Burst alone: a life lost."},
                                        {0x303038FF, "-1", "Black: leave it! Tapped, it costs a life."},
                                        {0xF5D030FF, "+1", "Yellow: tap it for one more life."},
                                        {0xE03030FF, "x2", "Red: double points for 8 seconds."},
                                        {0x9050D0FF, "slow", "Purple: bubbles grow slower for 8 s."}}};
    for (int i = 0; i < 5; ++i) {
        // Rows start at 190 and step by 72, so the fifth starts at 478 and its bubble ends at 534,
        // just above the goal line at 550.
        double y = 190 + i * 72.0;
        def.placed.push_back(face("bubble_" + std::to_string(i), {1, 1}, 150, y, 56, 56, lines[i].colour, lines[i].mark,
                                  0xFFFFFFFF, 28));
        // A field of size 24 is 36 tall, so an offset of 10 centres it on the bubble's 56.
        def.placed.push_back(text("line_" + std::to_string(i), {1, 1}, 226, y + 10, 660, 24, lines[i].words));
    }
    def.placed.push_back(text("goal", {1, 1}, 226, 550, 600, 24, "Reach the target score: lives left give stars."));
    def.placed.push_back(face("start_btn", {1, 1}, 412, 600, 200, 80, kButtonFill, "Start"));
    return def;
}

// Frame 1 with the next button; frame 2, after the last level, without it.
rt::ClipDef winButtons() {
    // next_btn is placed on frame 1 only; on frame 2 the clear "All done!" face takes its spot, so
    // the row keeps its width.
    rt::ClipDef def{.className = "WinButtons", .frameCount = 2, .stopped = true};
    def.placed.push_back(face("playAgain_btn", {1, 2}, 0, 0, 180, 72, kButtonFill, "Play again"));
    def.placed.push_back(face("btn_levelSelect", {1, 2}, 200, 0, 180, 72, kButtonFill, "Levels"));
    def.placed.push_back(face("next_btn", {1, 1}, 400, 0, 180, 72, kButtonFill, "Next"));
    def.placed.push_back(face("finale", {2, 2}, 400, 0, 180, 72, 0, "All done!", 0x4A1448FF));
    return def;
}

rt::ClipDef winScreen() {
    // The frame is the level's number from 1, and only the title changes with it. The rest spans
    // all five frames, so it stays in place when the frame changes.
    rt::ClipDef def{.className = "GameWinScreenUI", .frameCount = 5, .stopped = true};
    def.placed.push_back(background({1, 5}));
    bubbles(def, {1, 5});
    for (int f = 1; f <= 5; ++f)
        def.placed.push_back(title("title_" + std::to_string(f), {f, f}, 110, 64, "Level " + std::to_string(f) + " won!"));
    def.placed.push_back(title("stars_label", {1, 5}, 200, 40, "Your stars"));
    def.placed.push_back(clip("stars_mc", "WinStars", {1, 5}, 392, 260));
    // The three win buttons sit inside this clip, not on the screen itself, unlike those of the
    // lose screen.
    def.placed.push_back(clip("btns", "WinButtons", {1, 5}, 222, 420));
    hubButtons(def, {1, 5});
    return def;
}

// As on the win screen, the frame picks the level's title. The two buttons run from 322 to 702,
// centred on 512.
rt::ClipDef loseScreen() {
    rt::ClipDef def{.className = "GameOverScreenUI", .frameCount = 5, .stopped = true};
    def.placed.push_back(background({1, 5}, 0xE8DCE8FF));
    for (int f = 1; f <= 5; ++f)
        def.placed.push_back(title("title_" + std::to_string(f), {f, f}, 110, 64, "Level " + std::to_string(f) + ": out of lives"));
    // The halves are 4 apart and 10 out of line, so the heart looks broken; the title screen's
    // halves touch at one height.
    def.placed.push_back(oval("broken_l", {1, 5}, 440, 230, 70, 70, 0x8A5068FF));
    def.placed.push_back(oval("broken_r", {1, 5}, 514, 240, 70, 70, 0x8A5068FF));
    def.placed.push_back(face("btn_tryAgain", {1, 5}, 322, 420, 180, 72, kButtonFill, "Try again"));
    def.placed.push_back(face("btn_levelSelect", {1, 5}, 522, 420, 180, 72, kButtonFill, "Levels"));
    hubButtons(def, {1, 5});
    return def;
}

}  // namespace

// The two star rows come from one builder and differ only in name and size: TileStars goes into
// the level tiles, WinStars into the win screen.
std::vector<rt::ClipDef> screensArt() {
    return {startScreen(),     starsRow("TileStars", 36), levelPicture(), levelTile(), selectionScreen(),
            instructionScreen(), starsRow("WinStars", 72), winButtons(),  winScreen(), loseScreen()};
}

}  // namespace smooch_odyssey::art
