/*
 * Pins the arithmetic of the runner's rules as plain function calls, with no movie or stage behind
 * them. Randomness comes in through a Draw that fixed() scripts, so each case names the exact
 * values a rule consumes. The lane and swipe checks run through tables of cases, while the
 * SpawnRestart checks step one object frame by frame, where the order of frame() and resume()
 * calls decides the result.
 */
#include "games/mighty_beau/rules/runner_rules.h"

#include <gtest/gtest.h>

#include "games/mighty_beau/rules/level_table.h"

namespace mighty_beau::rules {
namespace {

// Hands out the values in order and then repeats the last one, so a rule may draw more often than
// the list is long. The position sits behind a shared pointer so that copies of the Draw advance
// one sequence. The list needs at least one value, because size() - 1 wraps on an empty one.
Draw fixed(std::vector<double> values) {
    auto at = std::make_shared<size_t>(0);
    return [values, at] { return values[std::min((*at)++, values.size() - 1)]; };
}

TEST(RunnerRules, LaneChoiceKeepsTheDrawnLaneOnlyWhenTheListsAreEven) {
    struct Case {
        std::array<size_t, 3> lengths;
        int drawn;
        double pick;
        LaneChoice want;
    };
    // The expected lanes fit a strict comparison with lane 0: with {0, 1, 0} lane 2 only ties, so
    // lane 0 wins although the pick is 0.9.
    for (const Case& c : {
             Case{{0, 0, 0}, 2, 0.9, {2, true}},
             Case{{1, 1, 1}, 1, 0.0, {1, true}},
             Case{{1, 0, 1}, 2, 0.9, {1, false}},   // lane 1 is the one recorded
             Case{{2, 1, 0}, 0, 0.0, {1, false}},   // lanes 1 and 2 both recorded: the first half picks 1
             Case{{2, 1, 0}, 0, 0.6, {2, false}},
             Case{{1, 2, 2}, 2, 0.9, {0, false}},   // nothing shorter than lane 0
             Case{{0, 1, 0}, 1, 0.9, {0, false}},
         }) {
        LaneChoice got = chooseLane(c.lengths, c.drawn, fixed({c.pick}));
        EXPECT_EQ(got.lane, c.want.lane) << c.lengths[0] << c.lengths[1] << c.lengths[2] << " " << c.pick;
        EXPECT_EQ(got.even, c.want.even);
    }
}

TEST(RunnerRules, SwipesMoveOneLaneBeyondTenPixels) {
    struct Case {
        int lane;
        double oldY, y;
        SwipeMove want;
    };
    for (const Case& c : {
             Case{1, 500, 489, {0, 8}},     // up 11 px
             Case{1, 500, 490, {1, 0}},     // up exactly 10 px: nothing
             Case{1, 500, 510, {1, 0}},     // down 10 px: nothing
             Case{1, 500, 511, {2, -8}},    // down 11 px
             Case{0, 500, 300, {0, 0}},     // already at the top
             Case{2, 300, 500, {2, 0}},     // already at the bottom
             Case{2, 500, 300, {1, 8}},
             Case{0, 300, 500, {1, -8}},
         }) {
        // Y grows downward, so an upward swipe lowers the lane. At the outer lanes dx is 0 as
        // well, so repeated swipes there cannot shift her x.
        SwipeMove got = swipeMove(c.lane, c.oldY, c.y);
        EXPECT_EQ(got.lane, c.want.lane) << c.lane << " " << c.oldY << "->" << c.y;
        EXPECT_EQ(got.dx, c.want.dx) << c.lane << " " << c.oldY << "->" << c.y;
    }
}

TEST(RunnerRules, GeeksSwitchToTheMiddleOrFromItWithChanceOneHalf) {
    EXPECT_EQ(switchedLane(0, fixed({0.4})), 1);
    EXPECT_EQ(switchedLane(2, fixed({0.1})), 1);
    // The chance is a strict comparison: 0.5 itself does not switch.
    EXPECT_EQ(switchedLane(2, fixed({0.5})), 2);
    // From the middle a second draw picks the side, 0.3 giving lane 0 and 0.7 giving lane 2.
    EXPECT_EQ(switchedLane(1, fixed({0.2, 0.3})), 0);
    EXPECT_EQ(switchedLane(1, fixed({0.2, 0.7})), 2);
    EXPECT_EQ(switchedLane(1, fixed({0.9})), 1);
}

TEST(RunnerRules, RandomIntegersAreEvenFromMinToMax) {
    EXPECT_EQ(randomInt(0.0, 1, 5), 1);
    // Five values share the range evenly: 0.199 * 5 = 0.995 still falls in the first step, 0.2 * 5
    // = 1 starts the second.
    EXPECT_EQ(randomInt(0.199, 1, 5), 1);
    EXPECT_EQ(randomInt(0.2, 1, 5), 2);
    EXPECT_EQ(randomInt(0.999, 1, 5), 5);
    EXPECT_EQ(randomInt(0.5, 0, 2), 1);
}

TEST(RunnerRules, SpawnRestartRunsOnTheFirstFrameAndOnce120FramesAfterAResumption) {
    SpawnRestart r;
    EXPECT_TRUE(r.frame(0));   // the level's first frame
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(r.frame(1)) << i;  // held until a resumption
    r.resume();
    int fired = 0, at = 0;
    // Running to 400 leaves room for a wrong second run, which would fall at 200 + 120 = 320.
    for (int i = 1; i <= 400; ++i) {
        if (r.frame(3)) {
            ++fired;
            at = i;
        }
        if (i == 200) r.resume();  // a later resumption brings no second run
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(at, 120);
}

TEST(RunnerRules, SpawnRestartWaitsForTheFirstGeekWhileTheCountStaysZero) {
    SpawnRestart r;
    EXPECT_TRUE(r.frame(0));  // level 1: the step runs but the tutorial's pause keeps it from counting
    EXPECT_FALSE(r.frame(0));
    r.resume();               // page 1 closed
    // With a count still at 0 there is no 120 frame wait.
    EXPECT_TRUE(r.frame(0));  // the first frame after it
}

TEST(RunnerRules, LevelTableAsPlayed) {
    const int quota[] = {15, 18, 20, 25}, kinds[] = {2, 3, 4, 5};
    const double geekSpeed[] = {24, 24, 32, 32}, tap[] = {0.1, 0.09, 0.09, 0.09};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(kLevelTable[i].maxCount, quota[i]);
        EXPECT_EQ(kLevelTable[i].geektype, kinds[i]);
        EXPECT_EQ(kLevelTable[i].geekSpeed, geekSpeed[i]);
        EXPECT_EQ(kLevelTable[i].swap, i != 0);
        EXPECT_EQ(kLevelTable[i].movespeed, tap[i]);
    }
}

}  // namespace
}  // namespace mighty_beau::rules
