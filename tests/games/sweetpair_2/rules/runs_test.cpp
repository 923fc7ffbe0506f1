#include "games/sweetpair_2/rules/runs.h"

#include <string>

#include <gtest/gtest.h>

namespace sweetpair_2::rules {
namespace {

// Boards as nine rows of eight digits, top row first; 0 is an empty cell.
Types board(const char* const (&rows)[maxRows]) {
    Types t{};
    for (int row = 0; row < maxRows; ++row)
        for (int col = 0; col < maxCols; ++col) t[col][row] = rows[row][col] - '0';
    return t;
}

// No run, and no single swap makes one.
constexpr const char* kBase[maxRows] = {"12341234", "34123412", "56565656", "12341234", "34123412",
                                         "56565656", "12341234", "34123412", "56565656"};

Types with(std::initializer_list<std::pair<Cell, int>> changes) {
    Types t = board(kBase);
    for (auto [c, type] : changes) t[c.col][c.row] = type;
    return t;
}

std::vector<Cell> cells(std::initializer_list<Cell> list) { return list; }

TEST(Runs, TheBaseBoardHoldsNoRunAndNoMove) {
    Types t = board(kBase);
    EXPECT_TRUE(lookForMatches(t).empty());
    EXPECT_FALSE(lookForPossibles(t));
}

TEST(Runs, FindersTakeWildcardsAndDifferOnAWildcardOfTheFirstPiecesKind) {
    // Row 0 from column 0: a wildcard start takes the type of the next piece, and a later
    // wildcard of the start's kind joins across.
    Types t = with({{{0, 0}, 8}, {{1, 0}, 5}, {{2, 0}, 8}, {{3, 0}, 5}});
    EXPECT_EQ(matchHoriz(t, 0, 0), cells({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    // The same cells down column 7: the second 8 ends the run after two.
    Types v = with({{{7, 0}, 8}, {{7, 1}, 5}, {{7, 2}, 8}, {{7, 3}, 5}});
    EXPECT_EQ(matchVert(v, 7, 0), cells({{7, 0}, {7, 1}}));
    // A wildcard of the other kind joins a vertical run.
    Types w = with({{{7, 0}, 8}, {{7, 1}, 5}, {{7, 2}, 9}, {{7, 3}, 5}});
    EXPECT_EQ(matchVert(w, 7, 0), cells({{7, 0}, {7, 1}, {7, 2}, {7, 3}}));
    // Two wildcards in a row before an ordinary piece: the type is taken from the first ordinary one.
    Types x = with({{{0, 4}, 9}, {{1, 4}, 8}, {{2, 4}, 1}, {{3, 4}, 1}});
    EXPECT_EQ(matchHoriz(x, 0, 4), cells({{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    // An ordinary run stops at the first other type.
    EXPECT_EQ(matchHoriz(board(kBase), 0, 0), cells({{0, 0}}));
}

TEST(Runs, FixedBlocksAreAnOrdinaryTypeAndCanRunWithWildcards) {
    Types t = with({{{2, 3}, 7}, {{3, 3}, 8}, {{4, 3}, 9}});
    auto runs = lookForMatches(t);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], cells({{2, 3}, {3, 3}, {4, 3}}));
}

TEST(Runs, AllRunsRowsFirstThenColumnsAndTheScanGoesOnAfterEachRun) {
    // An L: a run across row 2 from column 0 and a run down column 0 from row 0, sharing (0, 2);
    // and a second run in row 2 after the first.
    Types t = with({{{0, 0}, 6}, {{0, 1}, 6}, {{0, 2}, 6}, {{1, 2}, 6}, {{2, 2}, 6}, {{3, 2}, 1}, {{4, 2}, 2},
                    {{5, 2}, 2}, {{6, 2}, 2}, {{7, 2}, 3}});
    auto runs = lookForMatches(t);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], cells({{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(runs[1], cells({{4, 2}, {5, 2}, {6, 2}}));
    EXPECT_EQ(runs[2], cells({{0, 0}, {0, 1}, {0, 2}}));
}

TEST(Runs, EachPossibleMovePatternIsFound) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<Cell, int>> changes;
    };
    // Type 7 (a fixed block, an ordinary type here) appears nowhere on the base board.
    for (const Case& c : std::initializer_list<Case>{
             {"pair across, third beyond", {{{2, 4}, 7}, {{3, 4}, 7}, {{5, 4}, 7}}},
             {"pair across, third diagonal", {{{2, 4}, 7}, {{3, 4}, 7}, {{1, 3}, 7}}},
             {"gap across, third above the gap", {{{2, 4}, 7}, {{4, 4}, 7}, {{3, 3}, 7}}},
             {"pair down, third beyond", {{{3, 2}, 7}, {{3, 3}, 7}, {{3, 5}, 7}}},
             {"pair down, third diagonal", {{{3, 2}, 7}, {{3, 3}, 7}, {{4, 4}, 7}}},
             {"gap down, third beside the gap", {{{3, 2}, 7}, {{3, 4}, 7}, {{2, 3}, 7}}}}) {
        Types t = with(c.changes);
        EXPECT_TRUE(lookForMatches(t).empty()) << c.what;
        EXPECT_TRUE(lookForPossibles(t)) << c.what;
    }
    // A pair with its third too far away makes no move.
    EXPECT_FALSE(lookForPossibles(with({{{2, 4}, 7}, {{3, 4}, 7}, {{6, 4}, 7}})));
}

}  // namespace
}  // namespace sweetpair_2::rules
