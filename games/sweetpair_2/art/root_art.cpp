/*
 * Lays out the module's root clip, in which each labelled frame is one state of the game. A child
 * belongs to a state through its frame span, so moving the root to another frame swaps the whole
 * screen, while a child whose span covers several frames stays on stage between them. Positions
 * are in stage pixels, and those around the board derive from kBoardLeft and kBoardTop, so the
 * board's panel, pieces and cover move together.
 */
#include <string>

#include "games/sweetpair_2/art/art_parts.h"
#include "games/sweetpair_2/art/library_art.h"

namespace sweetpair_2::art {

namespace {

// Both ends of a span count. kPlayAndLevelUp keeps the couple in view when a level is won, and
// kEnds gives the level-up, lose and win frames one shared set of buttons. Frame 2 has no label
// and shows the backdrop alone.
constexpr rt::FrameSpan kAll{1, 9}, kWaiting{1, 1}, kIntro{3, 3}, kSelection{4, 4}, kInstruction{5, 5},
    kPlay{6, 6}, kPlayAndLevelUp{6, 7}, kLevelUp{7, 7}, kLose{8, 8}, kWin{9, 9}, kEnds{7, 9};
constexpr rt::Color kTitle = 0xB0145AFF, kInk = 0x5A1040FF;


}  // namespace

rt::ClipDef documentClassArt() {
    // Rows are balanced around this line: "playAgain" runs from 335 to 545 and "levelselect" from
    // 585 to 795, which leaves 20 px on either side of 565.
    constexpr double endX = 565;  // the end screens' centre line, right of the couple
    rt::ClipDef def{.className = "DocumentClass",
                    .frameCount = 9,
                    .labels = {{3, "intro"}, {4, "selection"}, {5, "instruction"}, {6, "runGame"}, {7, "levelUp"},
                               {8, "lose"}, {9, "win"}},
                    .stopped = true};
    // Listed from back to front: the backdrop comes first, and "tessar_btn" follows "container_mc"
    // so that its cover lies over the pieces. The panel is 8 by 9 cells of 69 px plus a 6 px rim,
    // 564 by 633, and starts at y 78, just where the top bar ends. "contBtn" is used twice, in
    // frames 3 and 7, which are never shown together.
    def.placed = {
        box("backdrop", kAll, 0, 0, kStageWidth, kStageHeight, 0xFFE3EEFF),
        centredText("loadingText", kWaiting, 512, 360, 32, "Loading...", kInk),

        centredText("titleText", kIntro, 512, 170, 72, "Sweet Pair"),
        centredText("titleLine", kIntro, 512, 300, 26, "Swap the gifts, match three, fill the love meter", kInk),
        button("contBtn", kIntro, 402, 430, 220, 84, "Play"),

        centredText("selectTitle", kSelection, 512, 120, 44, "Choose a level"),
        clip("select_0", "LevelTile_1", kSelection, 172, 260),
        clip("select_1", "LevelTile_2", kSelection, 412, 260),
        clip("select_2", "LevelTile_3", kSelection, 652, 260),

        clip("instruction", "instruction_mc_34", kInstruction, 212, 100),

        clip("bg_mc", "bg_mc", kPlay, 0, 0),
        box("gamebg", kPlay, kBoardLeft - 6, kBoardTop - 6, 8 * 69 + 12, 9 * 69 + 12, 0xFFF8FBFF, 0xB0145AFF),
        {.name = "container_mc", .frames = kPlay, .x = kBoardLeft + kPieceHalf, .y = kBoardTop + kPieceHalf},
        box("topBar", kPlay, 0, 0, kStageWidth, kBoardTop - 6, 0x8A1E56FF),
        clip("couple_mc", "couple_mc", kPlayAndLevelUp, 16, 96),
        text("timeLabel", kPlay, 40, 470, 200, 24, "Time left", kInk),
        text("time_txt", kPlay, 40, 506, 200, 48, "120", kTitle),
        text("loveLabel", kPlay, 874, 92, 120, 24, "Love", kInk),
        clip("lovemeter_mc", "lovemeter_mc", kPlay, 880, 130),
        clip("tessar_btn", "tessar_btn", kPlay, kBoardLeft, kBoardTop),

        centredText("levelUpTitle", kLevelUp, endX, 110, 48, "Level complete!"),
        clip("nextlevel", "nextlevel", kLevelUp, endX - 200, 200),
        button("contBtn", kLevelUp, endX - 110, 290, 220, 76, "Next level"),

        clip("lose_mc", "lose_mc", kLose, 16, 96),
        centredText("loseTitle", kLose, endX, 110, 48, "Time is up!"),
        centredText("loseLine", kLose, endX, 200, 26, "The love meter did not fill in time", kInk),

        centredText("winTitle", kWin, endX, 110, 48, "You won their hearts!"),
        centredText("winLine", kWin, endX, 200, 26, "All three dates went sweetly", kInk),

        button("playAgain", kEnds, endX - 230, 400, 210, 64, "Play again"),
        button("levelselect", kEnds, endX + 20, 400, 210, 64, "Levels"),
        button("moreGames_btn", kEnds, endX - 255, 520, 160, 56, "More games", 0x7A3A9AFF),
        button("rateUs_btn", kEnds, endX - 80, 520, 160, 56, "Rate us", 0x7A3A9AFF),
        button("ach_btn", kEnds, endX + 95, 520, 160, 56, "Awards", 0x7A3A9AFF),
        clip("sparkle_mc", "SparkleBurst", {7, 9}, endX, 90, false),
    };
    return def;
}

}  // namespace sweetpair_2::art
