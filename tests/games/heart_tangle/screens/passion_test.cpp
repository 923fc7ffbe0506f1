// The passion windows: their timing against the watchers, the taps, the scenes and the closes.
#include "tests/games/heart_tangle/heart_fixture.h"

namespace heart_tangle::test {
namespace {

// Random values of 0: watcher 1 alerts first, every 14 s.
struct HeartPassion : HeartFixture {
    // Skips the instruction pages of level 1 and fixes the times the tests count on: alerts at 14,
    // 28 and 42 s, window 1 at 25 s.
    void level2() {
        start(kAllOpen, "0");
        level(2);
    }
    bool windowOpen() { return clip("bonus_mc").visible(); }
    // The hold area is switched off while a window is open, so its mouse flag tells whether a
    // press can fill the bar.
    bool holdAreaTakesPresses() { return runtime().stage().find(game + ".hit_mc")->mouseEnabled(); }
};

// Untapped, window 1 runs from 25 to 33 s, 80 ticks of 100 ms, and window 2 follows 20 s after
// that close, at 53 s. The waits stop 1 ms before each change to pin the moment itself.
TEST_F(HeartPassion, WindowOneOpensAtTwentyFiveSecondsAndDropsTheAlertsThatFallDueInIt) {
    level2();
    wait(24999);
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(frameOf("bonus1"), 1);
    wait(1);
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(frameOf("bonus1"), 2) << "offered";
    EXPECT_FALSE(holdAreaTakesPresses());
    // bonusId already names the next window once this one has opened.
    EXPECT_EQ(g().bonusId, 2);
    EXPECT_EQ(g().obs, 2);

    press();
    wait(1000);
    EXPECT_FALSE(g().Press) << "presses do not reach the hold area during a window";
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(frameOf("bonus1.clock_mc"), 2) << "the countdown after 10 of 80 ticks";
    release();

    wait(2000);  // 28 s: watcher 2's alert falls due and is lost
    // val moves on for a lost alert as well, while obs does not: two alerts have fallen due, but
    // watcher 2 still has its turn.
    EXPECT_EQ(g().val, 2);
    EXPECT_EQ(inner(2).currentFrame(), 1);
    EXPECT_EQ(g().obs, 2) << "the next alert comes from the same watcher";

    wait(4999);  // 8 s untapped
    EXPECT_TRUE(windowOpen());
    wait(1);
    EXPECT_FALSE(windowOpen());
    EXPECT_TRUE(holdAreaTakesPresses());
    EXPECT_EQ(frameOf("bonus1"), 1);
    EXPECT_EQ(frameOf("bonus1_1"), 1);
    EXPECT_EQ(bar(), 1) << "an untapped item scores nothing";

    wait(9000);  // 42 s
    EXPECT_EQ(inner(2).currentFrameLabel(), "alert");
    wait(10999);  // window 2 is due 20 s after window 1 closed; the walker is back by then
    EXPECT_FALSE(windowOpen());
    wait(1);
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(frameOf("bonus2"), 2);
    EXPECT_EQ(g().bonusId, 3);
}

TEST_F(HeartPassion, ABusyWatcherPutsTheWindowOffToTheFirstThreeSecondStepAtWhichBothAreIdle) {
    start(kAllOpen, "0.99");  // watcher 2 alerts first, every 16 s
    level(2);
    // The stare begins just before 25 s and lasts until about 27.8 s, so the try at 25 s fails and
    // the next one, at 28 s, finds both watchers idle.
    until(24900);
    enter([&] { inner(1).gotoAndStop("stare"); });  // about 2.9 s of staring
    until(25000);
    EXPECT_FALSE(windowOpen());
    until(27999);
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(inner(1).currentFrame(), 1);
    until(28000);
    EXPECT_TRUE(windowOpen()) << "28 s";
    // The window that opened at 28 s lasts until 36 s, so the second alert, at 2 * 16 = 32 s,
    // falls inside it.
    until(32000);
    EXPECT_EQ(inner(1).currentFrame(), 1) << "the alert due at 32 s is lost";
    EXPECT_EQ(g().val, 2);
}

TEST_F(HeartPassion, ATapStopsTheCountdownScoresAtTheScenesFrameAndClosesTheWindowFiveSecondsLater) {
    level2();
    wait(26000);
    run("tap " + game + ".bonus1");
    EXPECT_EQ(host.keys, std::vector<std::string>{"ACH_6"});
    EXPECT_TRUE(g().bonusActivity);
    EXPECT_FALSE(g().clockTimer->running());
    // This scene scores on its 38th frame after the tap.
    run("frames 37");
    EXPECT_EQ(bar(), 1) << "the tap itself scores nothing";
    run("frames 1");
    EXPECT_EQ(bar(), 20) << "the bird's bucket reaches the couple";
    EXPECT_EQ(clip("couple_mc").currentFrameLabel(), "bucketfall");
    run("frames 40");
    EXPECT_EQ(frameOf("couple_mc"), 1) << "the reaction ends back on the kiss";

    // Frames take time too, so the check goes by the level's clock: the tap at 26 s closes the
    // window at 31 s, and window 2 follows at 51 s.
    until(30999);
    EXPECT_TRUE(windowOpen());
    wait(1);
    EXPECT_FALSE(windowOpen());
    EXPECT_FALSE(g().bonusActivity);
    EXPECT_EQ(frameOf("bonus1"), 1);
    wait(19999);
    EXPECT_FALSE(windowOpen());
    wait(1);
    EXPECT_TRUE(windowOpen()) << "window 2, 20 s after window 1 closed";

    run("tap " + game + ".bonus2");
    EXPECT_EQ((host.keys), (std::vector<std::string>{"ACH_6", "ACH_6"})) << "one key per tap, every tap";
}

TEST_F(HeartPassion, WindowTwoTappedEarlyClosesFiveSecondsAfterTheTapAndAgainAtTheEightSecondMark) {
    level2();
    wait(53000);
    ASSERT_TRUE(windowOpen());
    wait(1000);
    run("tap " + game + ".bonus2");
    EXPECT_TRUE(g().clockTimer->running()) << "window 2's clock keeps running";
    run("frames 21");
    EXPECT_EQ(bar(), 20);
    // Tapped at 54 s, the window closes at 59 s, but its clock started at 53 s and still reaches
    // its last tick at 61 s.
    until(59000);
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(clip("couple_mc").currentFrameLabel(), "idle");
    until(60500);
    // The first close left the couple idle, so a second close would not be visible. Putting them
    // on another frame label makes its reset show.
    enter([&] { clip("couple_mc").gotoAndStop("separate"); });
    until(60999);
    EXPECT_EQ(clip("couple_mc").currentFrameLabel(), "separate");
    until(61000);
    EXPECT_EQ(clip("couple_mc").currentFrameLabel(), "idle") << "the 80th tick closes the window again";
    wait(30000);
    EXPECT_EQ(g().bonusId, 3) << "a level has two windows";
    EXPECT_FALSE(windowOpen());
}

TEST_F(HeartPassion, ALateTapInWindowTwoIsResetAtTheEightSecondMarkWithoutScoring) {
    level2();
    wait(60500);
    // The tap comes half a second before the mark at 61 s, too late for the 21 frames this scene
    // needs to score. The key is still relayed, as that happens at the tap.
    run("tap " + game + ".bonus2");
    EXPECT_EQ(host.keys.size(), 1u);
    wait(500);
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(frameOf("bonus2"), 1);
    EXPECT_EQ(frameOf("bonus2_1"), 1);
    // Running past the 21st frame shows that the score was dropped with the scene and not just
    // delayed.
    run("frames 30");
    EXPECT_EQ(bar(), 1);
}

TEST_F(HeartPassion, AWindowClosingOnALostLevelLeavesTheItemsAndAScoreToAFullBarWins) {
    level2();
    wait(25000);
    // Only the flag is set, so the level's timers keep running and the window still closes at 33
    // s, without putting the item back.
    enter([&] { g().levelOver = true; });
    wait(8000);
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(frameOf("bonus1"), 2) << "left as it was";

    start(kAllOpen, "0");
    level(2);
    wait(25000);
    // The scene adds 20 on its 38th frame, which makes exactly 120 and starts the win animation.
    enter([&] { g().kissCnt = 100; });
    run("tap " + game + ".bonus1\nframes 38");
    EXPECT_EQ(bar(), 120);
    run("frames 25");
    EXPECT_EQ(label(), "lvlcomplete");
}

TEST_F(HeartPassion, LevelOnesHotDogVanShakesTheBenchAndTheDogsNudgeStopsWhenItsSceneIsCutShort) {
    start(kAllOpen, "0");
    level(1);
    wait(25000);
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(frameOf("inst_mc"), 5) << "the passion hint";
    run("tap " + game + ".bonus1");
    EXPECT_EQ(clip("bonus1").currentFrameLabel(), "slip");
    run("frames 24");
    EXPECT_TRUE(playing("Nudge"));
    // The van scores on its 44th frame, and the nudging sound ends at that same frame.
    run("frames 19");
    EXPECT_EQ(bar(), 1);
    run("frames 1");
    EXPECT_EQ(bar(), 20);
    EXPECT_FALSE(playing("Nudge"));
    EXPECT_GE(frameOf("bench_mc"), 2) << "the bench shakes";
    EXPECT_EQ(clip("couple_mc").currentFrameLabel(), "event_action") << "a disturbance during a bonus action";

    // The tap at 25 s closed window 1 at 30 s, so window 2 opens at 50 s and its last tick falls
    // at 58 s.
    until(50000);
    ASSERT_TRUE(windowOpen());
    auto& game = g();
    EXPECT_EQ(game.childIndex(clip("bonus2")) + 1, game.childIndex(clip("bonus1_1"))) << "the dog at the cart's depth";
    wait(7000);
    // The local reference named game hides the fixture's path string, hence this->game.
    run("tap " + this->game + ".bonus2\nframes 18");
    EXPECT_TRUE(playing("Nudge"));
    until(58000);
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(frameOf("bonus2"), 1);
    EXPECT_FALSE(playing("Nudge")) << "the cut scene's loop stops with it";
    // The tap at 57 s has its own close due at 62 s; waiting until 63 s shows that it does not
    // bring the sound back.
    wait(5000);
    EXPECT_FALSE(playing("Nudge"));
}

}  // namespace
}  // namespace heart_tangle::test
