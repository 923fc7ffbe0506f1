/*
 * Checks the clock during a level and the outcome after it: the time as text, the turn of the
 * hand, the verdict from followers against the target, and the score of a win.
 */
#include "games/Perky_Pemma/rules/level_end.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

TEST(PerkyLevelEndRules, TheClockShowsMinutesAndTwoDigitSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (Case c : {Case{40, "0:40"}, Case{60, "1:00"}, Case{90, "1:30"}, Case{120, "2:00"}, Case{150, "2:30"},
                   Case{65, "1:05"}, Case{9, "0:09"}, Case{0, "0:00"}})
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
    // 69 seconds less one minute leave 9, which is padded to two digits.
    EXPECT_EQ(clockSeconds(1, 69), "09") << "the remainder is taken after the given minutes";
}

TEST(PerkyLevelEndRules, TheHandTurnsOnceRoundOverAnUnpausedLevel) {
    // The turn is 360 divided by the level's time, so the product is compared with a tolerance for
    // rounding.
    for (int time : {40, 60, 90, 120, 150}) EXPECT_DOUBLE_EQ(handTurn(time) * time, 360) << time;
    EXPECT_DOUBLE_EQ(handTurn(40), 9);
    EXPECT_DOUBLE_EQ(handTurn(150), 2.4);
}

TEST(PerkyLevelEndRules, TheJudgementPicksScreenKeyAndEventsByLevel) {
    struct Case {
        int level, followers, target;
        EndScreen screen;
        const char* key;
        const char* first;
    };
    // Meeting the target exactly is enough, and more is no different. A win on level 5, equal to
    // the second argument of judgeLevel, shows GameWin; a loss there shows the same screen as on
    // level 1.
    for (Case c : {Case{1, 4, 4, EndScreen::LevelWin, "ACH_16", "PK - Win (1)"},
                   Case{2, 9, 5, EndScreen::LevelWin, "", "PK - Win (2)"},
                   Case{3, 7, 7, EndScreen::LevelWin, "ACH_15", "PK - Win (3)"},
                   Case{4, 8, 8, EndScreen::LevelWin, "", "PK - Win (4)"},
                   Case{5, 10, 10, EndScreen::GameWin, "ACH_13", "PK - Win (5)"},
                   Case{1, 3, 4, EndScreen::Lose, "", "PK - Lose (1)"},
                   Case{5, 0, 10, EndScreen::Lose, "", "PK - Lose (5)"}}) {
        LevelVerdict v = judgeLevel(c.level, 5, c.followers, c.target);
        EXPECT_EQ(v.screen, c.screen) << c.level << " " << c.followers;
        EXPECT_EQ(v.achievement, c.key) << c.level;
        // A wrong count has to stop the test here, because the lines below index both entries.
        ASSERT_EQ(v.events.size(), 2u);
        EXPECT_EQ(v.events[0], c.first);
        EXPECT_EQ(v.events[1], "End Screen");
    }
}

TEST(PerkyLevelEndRules, TheWinScoreIsFollowersTimesPointsAndTheNoBumpBonus) {
    WinScore clean = winScore(7, 200, false);
    EXPECT_EQ(clean.guys, 1400);
    EXPECT_EQ(clean.bonus, 2000);
    EXPECT_EQ(winScore(7, 200, true).bonus, 0) << "one bump loses the bonus";
}

}  // namespace
}  // namespace perky_pemma::rules
