/*
 * Checks when a kiss scores, when it is caught and how a level ends, with no screen involved. Two
 * of the tests go through PlayClock, which takes presses and releases at given milliseconds and
 * runs on to a chosen time. The others call PlayRules by hand and so spell out the order of a
 * round: startKissing, startCycle, obstacleTick counted from 1, a press during the look, then
 * catchPauseOver before the next cycle. gameTick counts the level's seconds apart from the
 * watcher's ticks.
 */
#include "games/BistroBuss/rules/play_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/games/BistroBuss/rules/play_clock.h"

namespace bistrobuss {
namespace {

using test::PlayClock;

// One watcher cycle of the first level with a 10-second delay: alert at 10 s, look at 12 s, end at
// 16 s from the start of kissing. Presses ('p') and releases ('r') fall half-way between ticks.
TEST(PlayRules, KissTimingAgainstTheAlertAndTheLookDecidesCatchAndScore) {
    // A point falls on a whole second with the finger down: from 500 to 9500 ms the ticks at 1 to
    // 9 s are spanned, which makes 9 points.
    struct Case {
        const char* what;
        std::vector<std::pair<double, char>> input;
        int caught, score;
    };
    // A catch starts a two-second pause. In the last row the catch at 12.5 s holds until 14.5 s,
    // so the press at 15.5 s scores at 16, 17, 18, 19 and 20 s. In the row before it the press at
    // 13.5 s falls inside the pause and stays lost, although the finger is not lifted.
    const Case cases[] = {
        {"kiss before the alert", {{500, 'p'}, {9500, 'r'}}, 0, 9},
        {"kiss through the alert, let go before the look", {{500, 'p'}, {11500, 'r'}}, 0, 11},
        {"kiss only during the alert", {{10500, 'p'}, {11500, 'r'}}, 0, 1},
        {"held through the look: the look's second still counts", {{500, 'p'}, {12500, 'r'}}, 1, 12},
        {"pressed while the watcher looks", {{12500, 'p'}, {13000, 'r'}}, 1, 0},
        {"pressed in the look's last second", {{15500, 'p'}}, 1, 0},
        {"pressed after the cycle ended", {{16500, 'p'}, {20500, 'r'}}, 0, 4},
        {"a finger still down after the pause does not kiss", {{12500, 'p'}}, 1, 0},
        {"presses during the pause are ignored", {{12500, 'p'}, {13000, 'r'}, {13500, 'p'}}, 1, 0},
        {"a new press after the pause kisses", {{12500, 'p'}, {13000, 'r'}, {15500, 'p'}, {20500, 'r'}}, 1, 5},
    };
    for (const Case& c : cases) {
        PlayClock clock(0, {10, 10});
        for (auto [ms, what] : c.input) what == 'p' ? clock.pressAt(ms) : clock.releaseAt(ms);
        // No row can meet a second look by 21 s. The earliest second alert is at 24 s: caught at
        // 12 s, pause until 14 s, then the 10-second delay.
        clock.runUntil(21000);
        EXPECT_EQ(clock.catches, c.caught) << c.what;
        EXPECT_EQ(clock.rules.numLives(), 3 - c.caught) << c.what;
        EXPECT_EQ(clock.rules.currentScore(), c.score) << c.what;
    }
}

TEST(PlayRules, ACatchBreaksTheHeartOfTheLivesLeftAndPlaysTheWatchersVoice) {
    // Second level: the pattern starts 2, 1, 4; each is caught by a press while it looks.
    PlayRules rules(1);
    rules.startKissing();
    std::vector<std::tuple<int, int, std::string>> seen;
    for (int cycle = 0; cycle < 3; ++cycle) {
        rules.startCycle(7);
        // Delay 7 puts the alert on tick 7 and the look two ticks later, so the loop stops with
        // the watcher looking.
        for (int c = 1; c <= 9; ++c) rules.obstacleTick(c, 300);  // inside every window
        ASSERT_EQ(rules.obstacleState(), "look");
        ASSERT_EQ(rules.press(), PlayRules::Press::Caught);
        EXPECT_FALSE(rules.flag());
        EXPECT_EQ(rules.coupleState(), "idle");
        EXPECT_FALSE(rules.buttonEnabled());
        const auto& caught = rules.lastCatch();
        // The heart's number is the count of lives before the catch, so three catches break 3, 2
        // and 1.
        seen.emplace_back(caught.watcher, caught.heart, std::string(caught.voice));
        // Presses are ignored until the pause is over, so the next round's press depends on this
        // call. After the third catch the same call ends the level.
        rules.catchPauseOver();
    }
    EXPECT_EQ(seen, (std::vector<std::tuple<int, int, std::string>>{{2, 3, "male_1"}, {1, 2, "male_0"}, {4, 1, "male_2"}}));
    EXPECT_TRUE(rules.over());
    EXPECT_EQ(rules.loseCause(), "Out of Life");
}

TEST(PlayRules, AWindowBoundWalkerGrowsAlertAtTheFirstTickInsideItsWindow) {
    // Second level, watcher 2 (window 50 < x < 440); its x at ticks 7, 8, 9, 10 is 450, 440, 50, 51.
    PlayRules rules(1);
    rules.startKissing();
    // 7 ticks to the alert, 2 more to the look and 4 more to the end make 13.
    EXPECT_EQ(rules.startCycle(7), 13);
    std::vector<PlayRules::Step> steps;
    // xs[c - 1] is the position at tick c. 440 and 50 lie on the bounds and still defer the alert,
    // because the window excludes both; 51 at tick 10 is the first position inside.
    const double xs[] = {0, 0, 0, 0, 0, 0, 450, 440, 50, 51, 51, 51, 51, 51, 51, 51, 51};
    for (int c = 1; c <= 16; ++c) {
        PlayRules::Step s = rules.obstacleTick(c, xs[c - 1]);
        if (s != PlayRules::Step::None) steps.push_back(s);
        // Ticks 7, 8 and 9 each deferred the alert by one, so 13 has become 16, with the look on
        // tick 12.
        if (c == 10) {
            EXPECT_EQ(rules.cycleTicks(), 16) << "the look and the end move back by the same three seconds";
        }
    }
    using S = PlayRules::Step;
    EXPECT_EQ(steps, (std::vector<S>{S::Deferred, S::Deferred, S::Deferred, S::Alert, S::Look, S::End}));

    // Watcher 1 of that level grows alert wherever it stands.
    PlayRules first(1);
    first.startKissing();
    first.startCycle(7);
    first.startCycle(7);  // the pattern's second entry is watcher 1
    ASSERT_EQ(first.currentObstacle(), 1);
    // 5000 is far outside the window used above, yet the alert comes on tick 7, when it is due.
    for (int c = 1; c < 7; ++c) first.obstacleTick(c, 5000);
    EXPECT_EQ(first.obstacleTick(7, 5000), S::Alert);
}

TEST(PlayRules, TheLastLifeIsLostAfterThePauseUnlessTheTimeRunsOutInIt) {
    for (bool timeOutInPause : {false, true}) {
        PlayRules rules(0);
        rules.startKissing();
        for (int n = 0; n < 3; ++n) {
            rules.startCycle(7);
            for (int c = 1; c <= 9; ++c) rules.obstacleTick(c, 0);
            ASSERT_EQ(rules.press(), PlayRules::Press::Caught);
            // The third pause is left open here, so the 30 game ticks below run inside it. They
            // still count as seconds used.
            if (n < 2) {
                ASSERT_EQ(rules.catchPauseOver(), PlayRules::PauseEnd::Resume);
            }
        }
        for (int t = 0; t < 30; ++t) rules.gameTick();
        // timeUp ends the level on the caller's word: 70 of the 100 seconds are still left here.
        // Whichever of timeUp and catchPauseOver comes first settles the cause, and the later one
        // reports that nothing ended.
        if (timeOutInPause) {
            EXPECT_TRUE(rules.timeUp());
            EXPECT_EQ(rules.catchPauseOver(), PlayRules::PauseEnd::None) << "the pause's end finds the level over";
            EXPECT_EQ(rules.loseCause(), "Out of time");
        } else {
            EXPECT_EQ(rules.catchPauseOver(), PlayRules::PauseEnd::Lost);
            EXPECT_EQ(rules.loseCause(), "Out of Life");
            EXPECT_EQ(rules.levelScore(), 30u) << "seconds used";
            EXPECT_FALSE(rules.timeUp()) << "one end only";
        }
    }
}

TEST(PlayRules, AWinOnTheLastTickComesBeforeTheTimeOut) {
    PlayRules rules(0);
    rules.startKissing();
    // The press comes after 70 idle ticks, so ticks 71 to 100 bring 30 points. The last of them
    // reaches the target on the same tick that takes the time to 0.
    for (int t = 1; t <= 70; ++t) rules.gameTick();
    rules.press();
    PlayRules::Tick tick;
    for (int t = 71; t <= 100; ++t) tick = rules.gameTick();
    EXPECT_TRUE(tick.won);
    EXPECT_EQ(rules.levelTime(), 0);
    EXPECT_EQ(rules.levelScore(), 100u);
    // A won level turns the time-out away, so calling both for the same tick still gives one
    // result.
    EXPECT_FALSE(rules.timeUp());
    EXPECT_TRUE(rules.won());
    EXPECT_EQ(rules.press(), PlayRules::Press::Ignored);
}

TEST(PlayRules, TapsBetweenTicksScoreNothingAndTheThirdCatchEndsTheLevelOnce) {
    // A short tap every second of the first level: no tap spans a tick, but each look catches one.
    PlayClock clock(0, {10});
    for (double ms = 500; ms < 100000; ms += 1000) {
        clock.pressAt(ms);
        clock.releaseAt(ms + 200);
    }
    clock.runUntil(200000);
    EXPECT_EQ(clock.rules.currentScore(), 0);
    EXPECT_EQ(clock.catches, 3);
    EXPECT_EQ(clock.rules.loseCause(), "Out of Life");
    // The catches come at 12.5, 26.5 and 40.5 s: after a catch, 2 s of pause and 12 s to the next
    // look. The tap at 26.5 s coincides with the start of the look and counts as made during it.
    // Taps after 42.5 s meet a finished level, so the counts stand still.
    EXPECT_EQ(clock.gameTicks, 42) << "the third catch at 40.5 s, its pause over at 42.5 s";
    EXPECT_EQ(clock.rules.levelScore(), 42u);
}

TEST(PlayRules, ProgressFramesStayOnTheClip) {
    struct Case {
        int score, frames, target, frame;
    };
    // The frame is score × frames ÷ target, cut to a whole number and held between 1 and the frame
    // count. 59 × 40 ÷ 60 gives 39; 1 × 25 ÷ 30 gives 0 and is raised to 1; 31 × 40 ÷ 30 gives 41
    // and is lowered to 40. A clip of 0 frames still yields 1.
    for (Case c : {Case{1, 25, 30, 1}, Case{0, 40, 30, 1}, Case{1, 40, 30, 1}, Case{2, 40, 30, 2}, Case{15, 40, 30, 20},
                   Case{30, 40, 30, 40}, Case{31, 40, 30, 40}, Case{1, 40, 60, 1}, Case{59, 40, 60, 39}, Case{5, 0, 30, 1}})
        EXPECT_EQ(PlayRules::progressFrame(c.score, c.frames, c.target), c.frame)
            << c.score << " of " << c.target << " on " << c.frames << " frames";
}

}  // namespace
}  // namespace bistrobuss
