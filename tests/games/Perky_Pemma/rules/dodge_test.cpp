/*
 * Checks the dodge without a running game: when she may step out of her lane, on which tick she
 * returns, and what counts as near. The return counter belongs to the caller and is changed
 * through the argument, so each case starts its own at zero.
 */
#include "games/Perky_Pemma/rules/dodge.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

TEST(PerkyDodge, SheStepsOutOnlyFromHerLaneLineWhilePlayRuns) {
    EXPECT_TRUE(canDodge(30.5, 30.5, false));
    EXPECT_FALSE(canDodge(180.5, 30.5, false)) << "already dodged";
    EXPECT_FALSE(canDodge(30.5, 30.5, true)) << "paused";
}

TEST(PerkyDodge, SheComesBackAfterSixUnpausedTicksOnceNobodyIsNear) {
    struct Case {
        const char* ticks;  // per tick: p paused, n someone near, c clear
        int returnsAt;      // 1-based tick of the return; 0: none
    };
    // Paused ticks do not count, but ticks with someone near do: ccpcccc returns on tick 7, while
    // nnnnnnnc has its six by then and returns on the first clear tick.
    for (const Case& c : {Case{"cccccc", 6}, Case{"ccccc", 0}, Case{"ccpcccc", 7}, Case{"pppcccccc", 9},
                          Case{"nnnnnnnc", 8}, Case{"cccccnc", 7}, Case{"cccccpc", 7}}) {
        int counter = 0, at = 0;
        for (int i = 0; c.ticks[i] && !at; ++i)
            if (dodgeReturnTick(counter, c.ticks[i] == 'p', c.ticks[i] != 'n')) at = i + 1;
        EXPECT_EQ(at, c.returnsAt) << c.ticks;
        if (at) {
            EXPECT_EQ(counter, 0) << c.ticks;
        }
    }
}

TEST(PerkyDodge, NearMeansBelowTwoHundredPixelsEitherWay) {
    EXPECT_TRUE(awayFromCrowd(500, {}));
    // 300 and 700 lie exactly 200 from 500 and still count as away.
    EXPECT_TRUE(awayFromCrowd(500, {300, 700, -2000}));
    EXPECT_FALSE(awayFromCrowd(500, {301}));
    EXPECT_FALSE(awayFromCrowd(500, {2000, 699.5}));
}

}  // namespace
}  // namespace perky_pemma::rules
