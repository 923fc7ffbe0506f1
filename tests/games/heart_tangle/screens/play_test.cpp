// A level's hold, bar, catches and both win rules, played through the driver.
#include "tests/games/heart_tangle/heart_fixture.h"

namespace heart_tangle::test {
namespace {

using HeartPlay = HeartFixture;

TEST_F(HeartPlay, TheBarGainsOneFramePerHalfSecondOfHoldingAlsoInTheNextLevelAndAfterReplays) {
    start();
    level(2);
    quietWatchers();
    EXPECT_EQ(bar(), 1);
    press();
    // The extra 250 ms keeps the check between two gains: ten have happened and the eleventh is
    // not due yet.
    wait(5250);
    EXPECT_EQ(bar(), 10);
    release();
    wait(2000);
    EXPECT_EQ(bar(), 10) << "only the hold flag fills the bar";

    // Won with the finger still down: the next level's bar gains from its start.
    press();
    enter([&] { g().kissCnt = 119; });
    wait(500);
    EXPECT_EQ(bar(), 120);
    run("frames 25");
    ASSERT_EQ(label(), "lvlcomplete");
    EXPECT_TRUE(g().Press);
    // The event is sent straight to the button instead of through a tap line, so the first finger
    // stays down and Press is still set when level 3 begins.
    enter([&] {  // a second finger on the next-level button
        rt::PointerEvent down(rt::events::kMouseDown, {}, {});
        runtime().stage().find(game + ".text_mc.nextLevel_btn")->dispatchEvent(down);
    });
    ASSERT_EQ(label(), "level3");
    quietWatchers();
    wait(2250);
    EXPECT_EQ(bar(), 4);
    release();

    // Three replays through the lose screen leave one bar timer.
    for (int replay = 0; replay < 3; ++replay) {
        enter([&] { g().gameOver(); });
        ASSERT_EQ(label(), "lvlover");
        run("tap " + game + ".play_btn");
        ASSERT_EQ(label(), "level3");
    }
    quietWatchers();
    press();
    wait(3250);
    EXPECT_EQ(bar(), 6);
    EXPECT_EQ(g().kissCnt, 6);
}

TEST_F(HeartPlay, AtTheTimeLimitSixtyWinsAndFiftyNineLoses) {
    for (auto [count, end] : {std::pair{59, "lvlover"}, {60, "lvlcomplete"}}) {
        start();
        level(2);
        quietWatchers();
        // One gain below the tested count, so the half second of holding brings the bar to it
        // through the normal timer.
        enter([&] { g().kissCnt = count - 1; });
        press();
        wait(500);
        release();
        EXPECT_EQ(bar(), count);
        // With the half second above this makes 149.5 s, where showtime has counted down to 1. The
        // next second passes the limit of 150 s.
        wait(149000);
        EXPECT_EQ(label(), "level2");
        EXPECT_EQ(g().showtime, 1);
        wait(1000);
        EXPECT_EQ(bar(), count);
        // levelOver marks a loss, so it stays false when the time runs out at 60.
        EXPECT_EQ(g().levelOver, count < 60);
        run("frames 30");
        EXPECT_EQ(label(), end) << count;
        if (count < 60) {
            EXPECT_EQ(frameOf("loose_mc"), 1) << "lost at the time limit";
        }
        // The old session is dropped and a fresh directory chosen, so the second round does not
        // start from what the first one stored.
        driver.reset();
        dir = test_support::freshDir("heart-tangle-" + std::to_string(count));
    }
}

TEST_F(HeartPlay, AFullBarWinsAtOnceAlsoAfterTwoCatches) {
    start();
    level(2);
    quietWatchers();
    for (int catchNo = 1; catchNo <= 2; ++catchNo) {
        press();
        // The girl has to be playing here, because an idle girl would not be caught and the round
        // would prove nothing.
        ASSERT_EQ(frameOf("girl_mc"), 2);
        stare(1);
        run("frames 1");
        EXPECT_EQ(frameOf("girl_mc"), 1) << "caught, the girl stops";
        EXPECT_EQ(frameOf("life" + std::to_string(catchNo) + "_mc"), 2);
        release();
        // This cuts the watcher's caught reaction short, so the second round starts like the
        // first.
        enter([&] { inner(1).gotoAndStop("idle"); });
    }
    EXPECT_EQ(g().life, 3);
    enter([&] {
        // The bonus adds 20, which makes exactly 120; two lives already lost do not hold back the
        // win.
        g().kissCnt = 100;
        g().bonusScore();
    });
    EXPECT_EQ(bar(), 120);
    EXPECT_FALSE(g().barTimer->running()) << "a full bar stops the bar timer at once";
    // The win animation lasts 23 frames from the full bar, checked on both sides of its end.
    run("frames 22");
    EXPECT_EQ(label(), "level2");
    run("frames 1");
    EXPECT_EQ(label(), "lvlcomplete");
    EXPECT_EQ(g().level, 3);
}

TEST_F(HeartPlay, LevelOneRefusesAPressWhileTheCoupleReactsLevelTwoFillsTheBarWithTheGirlIdle) {
    start();
    level(1);
    quietWatchers();
    // A couple on this label counts as reacting. In level 1 the press is then refused as a whole:
    // no hold flag, no playing girl, no plane and, over the 2 s below, none of the 4 gains a hold
    // would bring.
    enter([&] { clip("couple_mc").gotoAndStop("separate"); });
    press();
    EXPECT_FALSE(g().Press);
    EXPECT_EQ(clip("girl_mc").currentFrameLabel(), "idle");
    EXPECT_TRUE(clip("duplicatePlane_mc").visible()) << "the plane does not fly";
    wait(2000);
    EXPECT_EQ(bar(), 1);
    release();
    enter([&] { clip("couple_mc").gotoAndStop("kissin"); });
    press();
    EXPECT_TRUE(g().Press);
    EXPECT_EQ(clip("girl_mc").currentFrameLabel(), "playin");
    EXPECT_EQ(frameOf("plane_mc"), 2);
    // The duplicate stands in view while the plane is at rest and is hidden for the flight.
    EXPECT_FALSE(clip("duplicatePlane_mc").visible());
    release();
    EXPECT_EQ(frameOf("plane_mc"), 1) << "the plane returns";
    run("frames 1");
    EXPECT_GT(clip("plane_mc").x(), 450) << "coming in from the right";
    // The plane needs a little over a second to glide back to its resting place at (410, 140).
    wait(1100);
    EXPECT_EQ(clip("plane_mc").x(), 410);
    EXPECT_EQ(clip("plane_mc").y(), 140);

    enter([&] { g().gameOver(); });
    run("tap " + game + ".select_btn\ntap " + game + ".btn_2");
    quietWatchers();
    // The same reaction as in level 1, but here the hold is accepted and fills the bar while the
    // girl stays idle, out of reach of the watchers.
    enter([&] { clip("couple_mc").gotoAndStop("separate"); });
    press();
    EXPECT_TRUE(g().Press);
    EXPECT_EQ(frameOf("girl_mc"), 1);
    stare(1);
    run("frames 2");
    EXPECT_EQ(g().life, 1) << "an idle girl cannot be caught";
    wait(1000);
    EXPECT_EQ(bar(), 2);
}

TEST_F(HeartPlay, ACatchCostsOneLifeAHoldAtMostOnceAndTheThirdLosesTheLevel) {
    start();
    level(2);
    quietWatchers();
    press();
    stare(1);
    run("frames 1");
    EXPECT_EQ(g().life, 2);
    EXPECT_EQ(inner(1).currentFrame(), 4) << "the caught reaction";
    EXPECT_TRUE(traced("sound", "link=\"Bell\""));
    // The finger has not been lifted since the first catch, so the girl has not started playing
    // again and this second stare finds nobody to catch.
    stare(1);
    run("frames 3");
    EXPECT_EQ(g().life, 2) << "still holding after a catch, she stays idle and safe";
    wait(1000);
    EXPECT_EQ(bar(), 2) << "while the bar keeps gaining";

    // Releasing and pressing again starts the girl, which makes her catchable once more. Life 4 is
    // the third catch and sets levelOver.
    for (int life : {3, 4}) {
        release();
        press();
        stare(1);
        run("frames 1");
        EXPECT_EQ(g().life, life);
    }
    EXPECT_TRUE(g().levelOver);
    // The lose animation takes 28 frames after the catch, so the level's label holds for 27 of
    // them.
    run("frames 27");
    EXPECT_EQ(label(), "level2");
    run("frames 1");
    EXPECT_EQ(label(), "lvlover");
    EXPECT_EQ(frameOf("loose_mc"), 2) << "lost by the third catch";
    EXPECT_TRUE(g().Press) << "the finger is still down";
}

TEST_F(HeartPlay, OnlyTheWatcherInsideTheParkAndStaringCatches) {
    start();
    level(2);
    quietWatchers();
    press();
    // Both bounds are themselves outside: a stare from exactly 1000 or exactly 50 costs no life.
    for (double x : {1370.0, 1000.0, 50.0, -100.0}) {
        enter([&] { clip("obstacle2_mc").setX(x); });
        stare(2);
        run("frames 1");
        EXPECT_EQ(g().life, 1) << x;
    }
    enter([&] {
        // 30 steps of 12 px lead from 1370 to 1010, still outside; the 31st leads to 998, below
        // the bound of 1000.
        clip("obstacle2_mc").setX(1370);
        inner(2).gotoAndStop("idle");
    });
    stare(2);
    run("frames 30");
    EXPECT_EQ(g().life, 1) << "at 12 px a frame from 1370 the walker is not in yet";
    run("frames 2");
    EXPECT_EQ(g().life, 2) << "its 31st step brings it inside";
}

TEST_F(HeartPlay, AlertsComeFromTheWatchersInTurnAndLevelOneHintsTheFirst) {
    start(kAllOpen, "0");
    level(1);
    EXPECT_EQ(g().obs, 1);
    EXPECT_EQ(g().time[0], 14);
    // The times are running sums in seconds, so with gaps of 14 the last of the 13 alerts would be
    // due at 182 s, after the level's 150 s are over.
    EXPECT_EQ(g().time[12], 14 * 13);
    until(13999);
    EXPECT_EQ(inner(1).currentFrame(), 1);
    until(14000);
    EXPECT_EQ(inner(1).currentFrameLabel(), "alert");
    EXPECT_EQ(g().obs, 2);
    EXPECT_EQ(frameOf("inst_mc"), 3) << "the hint for watcher 1";
    EXPECT_TRUE(clip("inst_mc").visible());
    run("frames 32");
    EXPECT_EQ(inner(1).currentFrameLabel(), "alert");
    run("frames 2");
    EXPECT_EQ(inner(1).currentFrameLabel(), "stare") << "the alert animation ends on stare, 35 frames on";
    run("frames 52");
    EXPECT_EQ(inner(1).currentFrameLabel(), "stare");
    run("frames 2");
    EXPECT_EQ(inner(1).currentFrameLabel(), "idle") << "and the 55-frame stare returns to idle";
    // The hint came with the alert at 14 s and stays for 4 s.
    until(17999);
    EXPECT_TRUE(clip("inst_mc").visible());
    until(18000);
    EXPECT_FALSE(clip("inst_mc").visible());
    // Window 1 is open from 25 to 33 s. The lost alert leaves watcher 2's turn unused, so the one
    // at 42 s comes from watcher 2 and not from watcher 1.
    until(28000);
    EXPECT_EQ(inner(2).currentFrameLabel(), "idle") << "the alert at 28 s falls in window 1";
    until(42000);
    EXPECT_EQ(inner(2).currentFrameLabel(), "alert");
    EXPECT_FALSE(clip("inst_mc").visible()) << "the hint shows once a level visit";
}

}  // namespace
}  // namespace heart_tangle::test
