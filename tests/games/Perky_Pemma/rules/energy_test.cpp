/*
 * Checks how a flirt drains the energy bar, where its meter starts and how a heart refills the
 * bar. drainCost plays the meter by calling drainStep for successive frames until the release or
 * the end of the drain.
 */
#include "games/Perky_Pemma/rules/energy.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

// Energy frames a flirt costs, stepped frame by frame as the meter plays from `start` and stops at `release`.
int drainCost(int start, int release) {
    int cost = 0;
    // The start frame itself is not stepped: from 35 the drain at 36 still costs one, from 36
    // nothing is left to pay.
    for (int frame = start + 1; frame <= release; ++frame) {
        DrainStep step = drainStep(frame);
        cost += step.takeEnergy;
        // The energy is added before this check, so frame 36 both costs a frame and ends the
        // drain.
        if (step.removeHandler) break;
    }
    return cost;
}

TEST(PerkyEnergy, TheDrainTakesOneFramePerMultipleOfSixUpToMeterFrameThirtySix) {
    struct Case {
        int start, release, cost;
    };
    for (Case c : {Case{1, 37, 6}, Case{1, 5, 0}, Case{1, 6, 1}, Case{1, 20, 3}, Case{20, 24, 1}, Case{20, 37, 3},
                   Case{meterStart(1, true), 37, 3}, Case{35, 37, 1}, Case{36, 37, 0}})
        EXPECT_EQ(drainCost(c.start, c.release), c.cost) << c.start << " to " << c.release;
    EXPECT_TRUE(drainStep(36).removeHandler) << "the last drain frame also ends the drain";
    EXPECT_FALSE(drainStep(30).removeHandler);
}

TEST(PerkyEnergy, AFlirtResumesFromItsProgressOrTwentyTwoInGodMode) {
    EXPECT_EQ(meterStart(1, false), 1);
    EXPECT_EQ(meterStart(20, false), 20);
    EXPECT_EQ(meterStart(20, true), 22) << "fifteen frames before the win, whatever was stored";
}

TEST(PerkyEnergy, AHeartRaisesTheBarAndOnlyAFullBarTransforms) {
    struct Case {
        const char* what;
        int bar, gained, frame;
        bool transform;
    };
    // The transformation belongs to the step into full: 89 + 11 = 100 triggers it, 95 + 11 is held
    // at 100 and triggers it too, but a bar already at 100 does not trigger it again.
    for (Case c : {Case{"below full", 46, 11, 57, false}, Case{"exactly one below", 88, 11, 99, false},
                   Case{"reaching full", 89, 11, 100, true}, Case{"near full", 95, 11, 100, true},
                   Case{"at full (the transformation is on)", 100, 11, 100, false},
                   Case{"a duel's heart", 46, 44, 90, false}, Case{"after a cancelled duel", 46, 0, 46, false}})
        EXPECT_EQ((std::pair{gainEnergy(c.bar, 100, c.gained).frame, gainEnergy(c.bar, 100, c.gained).transform}),
                  (std::pair{c.frame, c.transform}))
            << c.what;
}

}  // namespace
}  // namespace perky_pemma::rules
