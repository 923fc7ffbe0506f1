/*
 * Runs levels through their countdown and checks what the clock shows and how each level ends. The
 * level's length sets both the timer text and the hand's step, which is 360 degrees divided by its
 * seconds. A tick falls every 1000 ms; at zero the level's handlers go at once, and 50 ms later
 * the heroine's guysAttracted is weighed against target. A win then shows its screen, sends a key
 * on some levels and logs two entries in that order, while running out of energy ends the level
 * without logging.
 */
#include <cmath>

#include "tests/games/Perky_Pemma/screens/level_end_fixture.h"

namespace perky_pemma::test {
namespace {

using PerkyClockTest = LevelEndFixture;

double handAngle(PerkyModule& m) { return m.child("mc_hud.mc_clock").childByName("hand")->rotation(); }

TEST_F(PerkyClockTest, EachLevelStartsItsClockAndEachTickTurnsTheHand) {
    const char* starts[] = {"0:40", "1:00", "1:30", "2:00", "2:30"};
    // Each level gets its own module under its own name, so no clock state passes from one to the
    // next. The starts are 40, 60, 90, 120 and 150 seconds.
    for (int n = 1; n <= 5; ++n) {
        PerkyModule m("clock" + std::to_string(n));
        m.unlockAll();
        m.level(n);
        EXPECT_EQ(m.text("mc_hud.txt_timer"), starts[n - 1]) << n;
    }
    level(1);
    wait(1000);
    EXPECT_EQ(text("mc_hud.txt_timer"), "0:39");
    // Level 1 lasts 40 seconds, so one tick is worth 360 / 40 = 9 degrees.
    EXPECT_DOUBLE_EQ(handAngle(*this), 9);
    wait(1000);
    EXPECT_EQ(text("mc_hud.txt_timer"), "0:38");
    EXPECT_DOUBLE_EQ(handAngle(*this), 18);
    enter([&] { c().playPauseGame(); });
    // Two ticks pass while paused: the hand goes from 18 to 36 degrees under an unchanged text, so
    // its angle cannot be worked out from the time left.
    wait(2000);
    EXPECT_EQ(text("mc_hud.txt_timer"), "0:38") << "paused, the time stands still";
    EXPECT_DOUBLE_EQ(handAngle(*this), 36) << "but the hand goes on turning";
}

TEST_F(PerkyClockTest, TheHandIsNeverSetBackBetweenLevels) {
    level(1);
    // Cutting the time left does not change the step, which stays 9 degrees, so two ticks give 18.
    // The extra 50 ms lets the judgement pass before level 4 starts in the same module.
    enter([&] { c().currentLevelTimeLeft = 2; });
    wait(2000 + 50);
    double turned = handAngle(*this);
    EXPECT_DOUBLE_EQ(turned, 18);
    enter([&] { c().initLevel(4); });
    wait(1000);
    EXPECT_DOUBLE_EQ(handAngle(*this), 18 + 3) << "level 4 turns 360 / 120 degrees a tick from there";
}

TEST_F(PerkyClockTest, TheJudgementComesFiftyMsAfterZeroAndTheTargetExactlyWins) {
    hosted(1);
    int target = c().target;
    enter([&] {
        c().currentLevelTimeLeft = 1;
        // A count equal to the target is the smallest that wins.
        c().player->guysAttracted = target;
    });
    wait(1000);
    EXPECT_EQ(text("mc_hud.txt_timer"), "0:00");
    EXPECT_EQ(c().lostBy, "time");
    EXPECT_FALSE(c().levelRunning) << "the level's handlers are gone at once";
    // Waiting 49 ms and then 1 ms pins the delay from both sides.
    wait(49);
    EXPECT_EQ(child("mc_levelwin").currentLabel(), "blank") << "nothing judged yet";
    EXPECT_EQ(indexOf("PK - Win"), -1);
    wait(1);
    EXPECT_EQ(child("mc_levelwin").currentLabel(), "screen");
    int win = indexOf("name=\"PK - Win (1)\"");
    ASSERT_GE(win, 0);
    // The search starts at the win entry. A missing End Screen gives -1, which fails here as well
    // because win is at least 0.
    EXPECT_GT(indexOf("name=\"End Screen\"", win), win) << "End Screen comes last";
    EXPECT_EQ(host.keys, std::vector<std::string>{"ACH_16"});
    wait(5000);
    EXPECT_EQ(text("mc_hud.txt_timer"), "0:00") << "the clock counts no more";
}

TEST_F(PerkyClockTest, AWinShowsItsScreenThenSendsTheKeyThenLogsTheWinOnlyForLevelsOneThreeAndFive) {
    const std::vector<std::vector<std::string>> keys = {{"ACH_16"}, {}, {"ACH_15"}, {}, {"ACH_13"}};
    for (int n = 1; n <= 5; ++n) {
        LevelEndModule m("keys" + std::to_string(n));
        m.unlockAll();
        m.hosted(n);
        const char* screen = n == 5 ? "mc_gamewin" : "mc_levelwin";
        const std::string win = "name=\"PK - Win (" + std::to_string(n) + ")\"";
        std::vector<std::string> atKey;  // what stood when each key arrived
        // This runs while a key is being delivered, so it catches the order of screen, key and
        // log, which the final state could not show.
        m.host.seen = [&](const std::string& key) {
            atKey.push_back(key + " screen=" + m.child(screen).currentLabel() +
                            (m.indexOf(win) >= 0 ? " win-logged" : " win-not-yet"));
        };
        m.runOut(m.c().target);
        EXPECT_EQ(m.host.keys, keys[n - 1]) << n;
        if (!keys[n - 1].empty()) {
            EXPECT_EQ(atKey, std::vector<std::string>{keys[n - 1][0] + " screen=screen win-not-yet"}) << n;
        }
        EXPECT_EQ(m.child(screen).currentLabel(), "screen") << n;
        int logged = m.indexOf(win);
        EXPECT_GE(logged, 0) << n;
        EXPECT_GT(m.indexOf("name=\"End Screen\"", logged), logged) << n;
    }
}

TEST_F(PerkyClockTest, OneFollowerShortLosesAndClearsTheLanes) {
    hosted(2);
    runOut(c().target - 1);
    EXPECT_EQ(child("mc_loose").currentLabel(), "screen");
    int lose = indexOf("name=\"PK - Lose (2)\"");
    ASSERT_GE(lose, 0);
    EXPECT_GT(indexOf("name=\"End Screen\"", lose), lose);
    EXPECT_TRUE(host.keys.empty());
    EXPECT_TRUE(heroine().removed);
    EXPECT_EQ(heroine().parent(), nullptr) << "she left lane 2";
    for (const auto& t : c().teachersArray) EXPECT_TRUE(t->removed);
    for (const auto& g : c().geeksArray) EXPECT_TRUE(g->removed);
    // A guy may be gone by either flag, since a won guy is marked dead.
    for (const auto& g : c().hotGuysArray) EXPECT_TRUE(g->removed || g->isDead);
    EXPECT_EQ(child("mc_hud.godemodebar").currentLabel(), "blank");
}

TEST_F(PerkyClockTest, RunningOutOfEnergyShowsTheLoseScreenAndLogsNothing) {
    hosted(3);
    size_t before = analytics().size();
    enter([&] { c().endLevelByEnergy(); });
    frames(1);
    EXPECT_EQ(analytics().size(), before) << "no Lose and no End Screen on this path";
    EXPECT_EQ(c().lostBy, "energy");
    EXPECT_FALSE(c().levelRunning);
    EXPECT_TRUE(heroine().removed);
    EXPECT_EQ(child("mc_loose").currentFrame(), 3) << "the intro plays on from \"screen\"";
    std::string clock = text("mc_hud.txt_timer");
    // Four seconds would take four ticks off a clock that still ran.
    wait(4000);
    EXPECT_EQ(child("mc_loose").currentLabel(), "loose");
    EXPECT_EQ(child("mc_loose.mctext").currentLabel(), "energy");
    EXPECT_EQ(text("mc_hud.txt_timer"), clock) << "the clock stopped with the level";
}

}  // namespace
}  // namespace perky_pemma::test
