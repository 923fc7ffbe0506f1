/*
 * Checks the shuffle rules without any screen: which two slots a draw exchanges, with which
 * headings, and when a move may start. A Shuffle is built for a level and begin() is called before
 * it is stepped or moved. After that step() says frame by frame whether to wait, move or stop,
 * makeMove() turns two random numbers into an exchange in the slot model, and slideComplete()
 * reports the end of a slide. Draws are passed in as plain numbers, so each expected result can be
 * worked out by hand.
 */
#include "games/glass_smooch/rules/shuffle.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace glass_smooch::test {
namespace {

// Indexed by level - 1, with one angle per slot. The angles belong to the slots and stay put when
// characters are exchanged.
const std::vector<double> kHeadings[] = {
    {0, 120, -120}, {-60, 60, 120, -120}, {-60, 0, 120, 120, -120}, {-60, -60, 60, 120, 120, -120}};

// The order of the draw does not matter: the result names the lower slot first. For neighbours the
// lower slot gives its own heading and the other gets that minus 180, so level 2 slots 0 and 1
// give -60 and -240. First and last slot use the last slot's heading and that plus 180: -120 and
// 60. Other pairs are replaced by a fixed pair chosen by level and distance, as at level 4, where
// distance 2 gives (0, 4), 3 gives (1, 4) and 4 gives (1, 3).
TEST(Shuffle, PairRulesNameTheTwoSlotsAndTheirHeadingsPerLevel) {
    struct Case {
        unsigned level, i, j;
        Exchange want;
    };
    const Case cases[] = {
        // Level 1: a triangle, every pair neighbours.
        {1, 0, 1, {0, 1, 0, -180}}, {1, 1, 0, {0, 1, 0, -180}}, {1, 1, 2, {1, 2, 120, -60}},
        {1, 2, 0, {0, 2, 60, -120}},
        // Level 2: slots two apart are not neighbours; the fixed pair (0, 2) goes instead.
        {2, 1, 3, {0, 2, 0, 180}}, {2, 0, 2, {0, 2, 0, 180}}, {2, 3, 0, {0, 3, 60, -120}},
        {2, 2, 3, {2, 3, 120, -60}}, {2, 0, 1, {0, 1, -60, -240}},
        // Level 3.
        {3, 0, 3, {1, 3, 60, -120}}, {3, 2, 4, {0, 3, 0, 180}}, {3, 4, 1, {1, 3, 60, -120}},
        {3, 0, 4, {0, 4, 60, -120}}, {3, 3, 2, {2, 3, 120, -60}}, {3, 1, 2, {1, 2, 0, -180}},
        // Level 4.
        {4, 3, 5, {0, 4, 0, 180}}, {4, 2, 5, {1, 4, 60, -120}}, {4, 0, 3, {1, 4, 60, -120}},
        {4, 0, 4, {1, 3, 0, 180}}, {4, 5, 1, {1, 3, 0, 180}}, {4, 0, 5, {0, 5, 60, -120}},
        {4, 4, 5, {4, 5, 120, -60}}, {4, 1, 2, {1, 2, -60, -240}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shuffle::exchangeFor(c.level, c.i, c.j, kHeadings[c.level - 1]), c.want)
            << "level " << c.level << " draw " << c.i << "," << c.j;
    }
}

TEST(Shuffle, LevelTablesStartEachLevelWithOneSweetheartInItsLastSlot) {
    const std::vector<unsigned> chars[] = {{7, 1, 3}, {1, 9, 7, 4}, {1, 9, 2, 7, 5}, {1, 9, 8, 2, 7, 6}};
    const unsigned moves[] = {12, 14, 16, 18};
    for (unsigned level = 1; level <= 4; ++level) {
        Shuffle s(level);
        EXPECT_EQ(s.characters(), chars[level - 1]) << level;
        EXPECT_EQ(s.totalMoves, moves[level - 1]) << level;
        EXPECT_EQ(s.boxes(), level + 2) << level;
        s.begin();
        EXPECT_EQ(s.angle, kHeadings[level - 1]) << level;
        // _total is the index of the last slot, one less than boxes().
        EXPECT_EQ(s._total, level + 1) << level;
        unsigned winners = 0;
        for (unsigned id : s.characters()) winners += Shuffle::wins(id) ? 1 : 0;
        EXPECT_EQ(winners, 1u) << level;
        EXPECT_TRUE(Shuffle::wins(s.characters().back())) << level;
    }
    // Id 0, which characterIn() returns for a slot that does not exist, must not win.
    for (unsigned id = 0; id <= 10; ++id) EXPECT_EQ(Shuffle::wins(id), id >= 3 && id <= 6) << id;
}

// A draw of (r1, r2): i = floor(r1 x slots), then j among the other slots, skipping over i.
TEST(Shuffle, ScriptedMovesExchangeTheDrawnPairsInTheModel) {
    Shuffle s(3);  // 1, 9, 2, 7, 5 in slots 0 to 4
    s.begin();
    struct Move {
        double r1, r2;
        Exchange want;
        std::vector<unsigned> after;
    };
    // The moves build on one another: each after list is the model the next move starts from. In
    // the third, floor(0.45 x 5) gives i = 2 and floor(0.45 x 4) = 1 lies below i, so j stays 1;
    // in the fourth, floor(0.5 x 4) = 2 is not below i = 0, so j becomes 3.
    const Move moves[] = {
        {0.0, 0.0, {0, 1, -60, -240}, {9, 1, 2, 7, 5}},   // i 0, j 1
        {0.99, 0.99, {3, 4, 120, -60}, {9, 1, 2, 5, 7}},  // i 4, j 3
        {0.45, 0.45, {1, 2, 0, -180}, {9, 2, 1, 5, 7}},   // i 2, j 1
        {0.0, 0.5, {1, 3, 60, -120}, {9, 5, 1, 2, 7}},    // i 0, j 3: three apart
        {0.5, 0.99, {0, 3, 0, 180}, {2, 5, 1, 9, 7}},     // i 2, j 4: two apart
        {0.99, 0.0, {0, 4, 60, -120}, {7, 5, 1, 9, 2}},   // i 4, j 0: first and last
    };
    for (const Move& m : moves) {
        EXPECT_EQ(s.makeMove(m.r1, m.r2), m.want) << m.r1 << "," << m.r2;
        EXPECT_EQ(s.characters(), m.after) << m.r1 << "," << m.r2;
    }
    EXPECT_EQ(s.characterIn(4), 2u);
    EXPECT_EQ(s.characterIn(9), 0u) << "no such slot";
    s.finish();
    EXPECT_EQ(s._objBox[2], (std::vector<std::string>{"7", "5", "1", "9", "2"})) << "the boxes' entries become the ids";
    EXPECT_EQ(s._objBox[0], (std::vector<std::string>{"a", "b", "c"})) << "other levels keep their names";
}

TEST(Shuffle, TheSecondSlotIsDrawnOnceAmongTheOthersAndNeverEqualsTheFirst) {
    // Level 1 exchanges exactly the drawn pair, so each draw of j shows in the exchange.
    for (unsigned i = 0; i < 3; ++i) {
        std::vector<unsigned> seen(3, 0);
        // With two slots left, the first two values pick the lower one and the last two the upper,
        // two hits each.
        for (double r2 : {0.0, 0.49, 0.5, 0.99}) {
            Shuffle s(1);
            s.begin();
            // (i + 0.5) / 3 lies in the middle of the range that floors to i, clear of rounding at
            // its edges.
            Exchange e = s.makeMove((i + 0.5) / 3, r2);
            ASSERT_TRUE(e.m == i || e.n == i) << i << " " << r2;
            ++seen[e.m == i ? e.n : e.m];
        }
        EXPECT_EQ(seen[i], 0u);
        for (unsigned q = 0; q < 3; ++q)
            if (q != i) {
                EXPECT_EQ(seen[q], 2u) << "i " << i << " j " << q << ": each other slot half the time";
            }
    }
    // At every level every draw is a real exchange of two characters.
    for (unsigned level = 1; level <= 4; ++level) {
        unsigned slots = level + 2;
        for (unsigned i = 0; i < slots; ++i)
            for (unsigned k = 0; k + 1 < slots; ++k) {
                Shuffle s(level);
                s.begin();
                std::vector<unsigned> before = s.characters();
                s.makeMove((i + 0.5) / slots, (k + 0.5) / (slots - 1));
                // Ids within a level are distinct, so an exchange changes exactly two slots; a
                // slot exchanged with itself would change none.
                unsigned changed = 0;
                for (unsigned q = 0; q < slots; ++q) changed += s.characters()[q] != before[q] ? 1 : 0;
                EXPECT_EQ(changed, 2u) << "level " << level << " i " << i << " k " << k;
            }
    }
}

TEST(Shuffle, MovesStartAfterThePauseAndCountCompleteOnlyWithBothOwnSlides) {
    struct Case {
        unsigned level, pause, moves;
    };
    for (Case c : {Case{1, 10, 12}, Case{2, 6, 14}, Case{3, 3, 16}, Case{4, 1, 18}}) {
        Shuffle s(c.level);
        s.begin();
        for (unsigned move = 1; move <= c.moves; ++move) {
            // With a pause of 10, nine steps wait and the tenth starts the move; with a pause of 1
            // the first step does.
            for (unsigned f = 1; f < c.pause; ++f) ASSERT_EQ(s.step(), Shuffle::Step::Wait) << c.level << " move " << move;
            ASSERT_EQ(s.step(), Shuffle::Step::Move) << c.level << " move " << move;
            EXPECT_EQ(s.moveCount, move);
            EXPECT_FALSE(s.moveComplete);
            s.makeMove(0.3, 0.6);
            // The last move is left with its slides unfinished for the check on Done below.
            if (move == c.moves) break;
            // 30 frames outlast the longest pause, so the pause cannot be counting while slides
            // run; the next round then needs its full pause again.
            for (int f = 0; f < 30; ++f) ASSERT_EQ(s.step(), Shuffle::Step::Wait) << "the slides still run";
            // Slides are matched by move number, so those of another move must not count towards
            // this one.
            s.slideComplete(move - 1);  // a late slide of the move before
            s.slideComplete(move + 1);
            s.slideComplete(move);
            EXPECT_FALSE(s.moveComplete) << "one of its own two slides is still running";
            s.slideComplete(move);
            EXPECT_TRUE(s.moveComplete);
            s.slideComplete(move);  // nothing more to finish
            EXPECT_TRUE(s.moveComplete);
        }
        EXPECT_EQ(s.step(), Shuffle::Step::Done) << "the frame after the last move started, its slides still running";
        EXPECT_EQ(s.moveCount, c.moves);
    }
}

}  // namespace
}  // namespace glass_smooch::test
