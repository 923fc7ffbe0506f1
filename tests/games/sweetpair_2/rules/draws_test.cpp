/*
 * Feeds scripted random values to the functions that draw fixed cells and piece types, so each
 * result can be worked out by hand. PieceDrawState carries over from one draw to the next: the
 * pending wildcard and the count of blocks placed both change what a later draw gives.
 */
#include "games/sweetpair_2/rules/draws.h"

#include <vector>

#include <gtest/gtest.h>

namespace sweetpair_2::rules {
namespace {

// Draws that hand out the given values in turn.
Draw values(std::vector<double> list) {
    // The lambda keeps its own list and position; at() throws once the list runs out, so a test
    // also fails when more values are drawn than it lists.
    return [list, i = size_t{0}]() mutable { return list.at(i++); };
}

TEST(Draws, FixedCellsByLevelWithRZeroClampedIntoRange) {
    EXPECT_FALSE(drawFixedCells(0, values({})).first);

    // The row is drawn first, though Cell names the column first: ceil(8.991) = 9 and ceil(3.5) =
    // 4 give Cell{4, 9}.
    FixedCells one = drawFixedCells(1, values({0.999, 0.5}));  // row ceil(9r), column ceil(7r)
    EXPECT_EQ(one.first, (Cell{4, 9})) << "row 9 lies below the board";
    EXPECT_FALSE(one.second);
    EXPECT_EQ(drawFixedCells(1, values({0, 0})).first, (Cell{1, 1}));

    // First cell: row ceil(4 * 0.3) = 2, column ceil(3 * 0.5) = 2. Second cell: row 5 + ceil(4 *
    // 0.6) = 8, column 4 + ceil(3 * 0.9) = 7.
    FixedCells two = drawFixedCells(2, values({0.3, 0.5, 0.6, 0.9}));
    EXPECT_EQ(two.first, (Cell{2, 2}));
    EXPECT_EQ(two.second, (Cell{7, 8}));
    FixedCells low = drawFixedCells(2, values({0, 0, 0, 0}));
    EXPECT_EQ(low.first, (Cell{1, 1}));
    EXPECT_EQ(low.second, (Cell{5, 6})) << "row 6 to 9 and column 5 to 7, also for r = 0";
    FixedCells high = drawFixedCells(2, values({0.999, 0.999, 0.999, 0.999}));
    EXPECT_EQ(high.first, (Cell{3, 4}));
    EXPECT_EQ(high.second, (Cell{7, 9}));
}

TEST(Draws, PieceTypes) {
    PieceDrawState state;
    // The type is ceil(6r), raised to 1 for r = 0: 0.17 gives ceil(1.02) = 2.
    for (auto [r, type] : {std::pair{0.0, 1}, {0.01, 1}, {0.17, 2}, {0.5, 3}, {0.999, 6}})
        EXPECT_EQ(drawPieceType(state, 0, 0, values({r})), type) << r;

    // The pending wildcard: a time bonus when ceil(4r) is 1 (r = 0 included), else a love-meter bonus.
    for (auto [r, type] : {std::pair{0.0, 8}, {0.25, 8}, {0.26, 9}, {0.999, 9}}) {
        // Set again each round, because the draw uses the flag up.
        state.bonusStatus = true;
        EXPECT_EQ(drawPieceType(state, 0, 0, values({r})), type) << r;
        EXPECT_FALSE(state.bonusStatus);
    }
}

TEST(Draws, FixedBlocksOnTheFixedCellsUpToTheLevelsMost) {
    for (auto [level, most] : {std::pair{1, 3}, {2, 7}}) {
        PieceDrawState state{.level = level};
        state.fixed.first = Cell{2, 3};
        int blocks = 0;
        // Ten draws on the same cell: blocks come until the level's allowance is spent, then 0.5
        // gives the ordinary type 3.
        for (int i = 0; i < 10; ++i) blocks += drawPieceType(state, 2, 3, values({0.5})) == 7;
        EXPECT_EQ(blocks, most) << level;
        EXPECT_EQ(drawPieceType(state, 3, 3, values({0.5})), 3) << "another cell";
    }
    PieceDrawState first{.level = 0};
    first.fixed.first = Cell{2, 3};
    EXPECT_EQ(drawPieceType(first, 2, 3, values({0.5})), 3) << "level 1 has no blocks";
    PieceDrawState bonus{.level = 2, .bonusStatus = true};
    bonus.fixed.first = Cell{2, 3};
    EXPECT_EQ(drawPieceType(bonus, 2, 3, values({0.9})), 9) << "the wildcard comes before the block";
    EXPECT_EQ(bonus.blockadded, 0);
}

}  // namespace
}  // namespace sweetpair_2::rules
