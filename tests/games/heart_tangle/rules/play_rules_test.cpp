/*
 * Pins the rules of play with fixed numbers, mainly at the edges where a result changes.
 */
#include "games/heart_tangle/rules/play_rules.h"

#include <gtest/gtest.h>

namespace heart_tangle::rules {
namespace {

TEST(HeartPlayRules, RandRangeReachesBothBounds) {
    // The three results share the unit range equally: 0.33 * 3 = 0.99 still gives 14, while 0.34 *
    // 3 = 1.02 gives 15.
    for (auto [fraction, drawn] : {std::pair{0.0, 14}, {0.33, 14}, {0.34, 15}, {0.66, 15}, {0.67, 16}, {0.999, 16}})
        EXPECT_EQ(randRange(14, 16, fraction), drawn) << fraction;
    EXPECT_EQ(randRange(1, 2, 0.49), 1);
    EXPECT_EQ(randRange(1, 2, 0.5), 2);
}

TEST(HeartPlayRules, ThirteenAlertTimesAreRunningSumsOfTheGaps) {
    std::vector<double> draws{0.0, 0.99, 0.5};
    size_t next = 0;
    std::vector<int> times = alertTimes(14, 16, [&] { return draws[next++ % draws.size()]; });
    ASSERT_EQ(times.size(), 13u);
    EXPECT_EQ(times[0], 14);
    EXPECT_EQ(times[1], 30);
    EXPECT_EQ(times[2], 45);
    // Thirteen draws from a cycle of three take the first value five times and the others four
    // times: 70 + 64 + 60 = 194.
    EXPECT_EQ(times[12], 14 * 5 + 16 * 4 + 15 * 4);
}

TEST(HeartPlayRules, TheCatchWindowIsOpenBetweenFiftyAndOneThousand) {
    for (auto [x, inside] : {std::pair{50.0, false}, {50.5, true}, {999.0, true}, {1000.0, false}, {1370.0, false}})
        EXPECT_EQ(inCatchWindow(x), inside) << x;
}

TEST(HeartPlayRules, TheBarAndTheCountdownScaleToTheirFrames) {
    EXPECT_EQ(barFrame(0), 1);
    EXPECT_EQ(barFrame(60), 60);
    EXPECT_EQ(barFrame(135), 120);
    EXPECT_EQ(countdownFrame(1, 10), 1);
    // The expected frames fit ticks * frames / 80 rounded up: 9 * 10 / 80 = 1.125 gives 2, and 40
    // * 25 / 80 = 12.5 gives 13.
    EXPECT_EQ(countdownFrame(8, 10), 1);
    EXPECT_EQ(countdownFrame(9, 10), 2);
    EXPECT_EQ(countdownFrame(80, 10), 10);
    EXPECT_EQ(countdownFrame(40, 25), 13);
}

}  // namespace
}  // namespace heart_tangle::rules
