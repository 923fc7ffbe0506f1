/*
 * Plays levels through the running game and checks that the play screen shows what the rules
 * decide: the dish picked, the kiss progress, the watchers' states, the hearts and the end of the
 * level. A test sets the random values, enters a level, picks a dish and then moves through time
 * with at(), counted from the start of kissing. What happened is read from clip frames and from
 * the trace. A watcher's clip stands on frame 2 between its alerts, on 3 when alert and on 4 while
 * it looks.
 */
#include "games/BistroBuss/screens/game_screen.h"

#include <gtest/gtest.h>

#include "tests/games/BistroBuss/bistro_fixture.h"

namespace bistrobuss::test {
namespace {

using GameScreenTest = BistroFixture;

// Path of the level clip inside the play screen; level() puts it before the name of a part.
constexpr const char* kLevel = "GameScreen.ui.holder_mc.level.";

std::string level(const std::string& path) { return kLevel + path; }

TEST_F(GameScreenTest, TheMenuHoldsUntilAPickAndOnlyThePickedDishIsServed) {
    start();
    run("random 0.25");
    toLevel(0);
    EXPECT_TRUE(traced("analytics", "event name=\"Start Screen\""));
    EXPECT_EQ(count("service", "unserved type=\"HIDEYOYO\""), 2u) << "level select and play";
    // Ten seconds without a pick must change nothing: the menu stays, the couple is not served and
    // the clock text stays empty.
    run("wait 10000");
    rt::Clip* menu = clip(level("menu_mc"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->visible());
    EXPECT_EQ(menu->currentFrame(), menu->frameOf("display"));
    EXPECT_EQ(frame(level("couple_mc")), 1) << "no serving before a pick";
    EXPECT_EQ(text("GameScreen.ui.time_txt"), "");
    EXPECT_FALSE(clip(level("inst_mc"))->visible());
    EXPECT_FALSE(find("GameScreen.ui.kiss_btn")->mouseEnabled());

    // Picks the second dish. The checks on food_1 to food_3 expect just this one, first while
    // serving and again while kissing.
    tap(level("menu_mc.item_2"));
    EXPECT_FALSE(menu->visible());
    EXPECT_TRUE(clip(level("inst_mc"))->visible());
    run("frames 8");
    EXPECT_EQ(frame(level("couple_mc")), 2);
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(frame(level("enemy_" + std::to_string(w))), 2) << w;
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(find(level("couple_mc.mc.food_" + std::to_string(j)))->visible(), j == 2) << "serving, dish " << j;

    // The couple goes from frame 2 to frame 3 here, so the dishes are looked up again by path to
    // check that the pick carried over.
    awaitKissing();
    EXPECT_EQ(frame(level("couple_mc")), 3);
    EXPECT_EQ(frame(level("couple_mc.mc")), 1);
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(find(level("couple_mc.mc.food_" + std::to_string(j)))->visible(), j == 2) << "kissing, dish " << j;
    EXPECT_EQ(text("GameScreen.ui.time_txt"), "100") << "the level time from the start of kissing";
    at(1000);
    EXPECT_EQ(text("GameScreen.ui.time_txt"), "99");
}

TEST_F(GameScreenTest, KissProgressMovesTheCoupleTheDishAndTheBarAndBringsTheShine) {
    start();
    run("random 0.25");
    toLevel(0);
    pickAndServe(3);
    press();
    EXPECT_FALSE(clip(level("inst_mc"))->visible()) << "a press hides the hint";
    // One point: the couple's 40 frames give 1 × 40 ÷ 30 = 1, and the bar's 25 frames give 0,
    // which is raised to 1.
    at(1000);
    EXPECT_EQ(frame("GameScreen.ui.pBarMc"), 1) << "1 of 30 points on 25 frames computes 0";
    EXPECT_EQ(frame(level("couple_mc.mc")), 1);
    EXPECT_EQ(find(level("redheart"))->alpha(), 0.4);
    EXPECT_TRUE(clip(level("couple_mc.mc.manHead"))->isPlaying());
    EXPECT_TRUE(clip(level("couple_mc.mc.womanHead"))->isPlaying());
    at(9000);
    EXPECT_EQ(frame(level("couple_mc.mc")), 12);  // 9 × 40 ÷ 30
    EXPECT_EQ(frame(level("couple_mc.mc.food_3")), 12);
    EXPECT_EQ(frame("GameScreen.ui.pBarMc"), 7);  // 9 × 25 ÷ 30
    EXPECT_FALSE(clip(level("fixingShine"))->isPlaying());
    // Eleven points by now. Letting go at 11.5 s is after the alert but before the look at 12 s,
    // so no heart is lost.
    at(11500);
    release();
    at(12000);
    EXPECT_EQ(find(level("redheart"))->alpha(), 0);
    EXPECT_EQ(frame(level("enemy_1")), 4) << "the first watcher looks at 12 s";
    EXPECT_EQ(clip("GameScreen.ui.heart_3")->currentFrame(), 1) << "nobody kissed";
    // The first cycle ended at 16 s. The ticks at 17, 18, 19 and 20 s bring the score from 11 to
    // 15, and 15 × 40 ÷ 30 = 20 is the frame on which the shine plays.
    at(16500);
    press();
    at(20000);  // 15 points: frame 20
    EXPECT_TRUE(clip(level("fixingShine"))->isPlaying());
    tap(level("wineBottle"));
    EXPECT_TRUE(clip(level("couple_mc.mc.fixingHand"))->isPlaying());
}

TEST_F(GameScreenTest, HoldingThroughALookCostsAHeartAndTheNextKissNeedsANewPress) {
    start();
    run("random 0.25");
    toLevel(0);
    pickAndServe();
    press();
    at(11500);
    EXPECT_EQ(frame(level("enemy_1")), 3) << "alert from 10 s";
    EXPECT_TRUE(find(level("inst_mc"))->visible()) << "the first alert shows the hint";
    EXPECT_EQ(frame(level("inst_mc")), 2);
    // The finger is still down when the look begins at 12 s, so that tick both scores and catches.
    at(12100);
    EXPECT_EQ(frame(level("enemy_1")), 4);
    EXPECT_TRUE(clip("GameScreen.ui.heart_3")->isPlaying());
    EXPECT_TRUE(traced("sound", "start movie=\"BistroBuss\" link=\"male_1\""));
    // Twelve points put the couple on frame 12 × 40 ÷ 30 = 16. It has to stay there until a new
    // press.
    int kissFrame = frame(level("couple_mc.mc"));
    at(13000);
    EXPECT_EQ(find(level("redheart"))->alpha(), 0) << "the marker goes out with the catch";
    at(13500);
    EXPECT_FALSE(find(level("inst_mc"))->visible()) << "the hint hides 3 s after the alert";
    // The pause ended at 14 s and a new cycle began. Six seconds with the finger still down must
    // add no point.
    at(20000);
    EXPECT_EQ(frame(level("couple_mc.mc")), kissFrame) << "the finger still down after the pause does not kiss";
    EXPECT_EQ(frame("GameScreen.ui.heart_3"), 12);
    EXPECT_EQ(frame(level("enemy_1")), 2);
    // The ticks at 21, 22 and 23 s score again. The new cycle's alert is not due before 24 s, so
    // the second heart stays whole.
    release();
    press();
    at(23000);
    EXPECT_GT(frame(level("couple_mc.mc")), kissFrame);
    EXPECT_EQ(frame("GameScreen.ui.heart_2"), 1);
}

TEST_F(GameScreenTest, AFingerLeavingTheButtonOrLiftedElsewhereEndsTheKiss) {
    start();
    run("random 0.25");
    toLevel(0);
    pickAndServe();
    press();
    at(2500);
    EXPECT_EQ(frame(level("couple_mc.mc")), 2);  // 2 points × 40 ÷ 30
    // Dragging off the button ends the kiss even though the finger is still down. The whole test
    // stays under 10 s, ahead of the first alert, so the watcher plays no part in it.
    run("move 100 400");
    at(3500);
    EXPECT_EQ(frame(level("couple_mc.mc")), 2) << "no point once the finger left the button";
    EXPECT_EQ(find(level("redheart"))->alpha(), 0);
    // The finger is lifted outside the button before the new press, which then scores at the 4 s
    // tick: 3 × 40 ÷ 30 = 4.
    run("release 100 400");
    press();
    at(4500);
    EXPECT_EQ(frame(level("couple_mc.mc")), 4);  // 3 points
    run("release 900 400");  // lifted off the button without moving first
    at(6500);
    EXPECT_EQ(frame(level("couple_mc.mc")), 4);
}

TEST_F(GameScreenTest, ATimeOutInsideTheCatchPauseOpensOneLoseScreen) {
    start();
    // Cycles start at 0 and 14.5 s (caught), 29 s (caught), then 43, 57, 71 s with 8-second delays and
    // 85 s with 10: its look at 97 s catches a third time at 98.5 s, and the clock ends at 100 s.
    run("random 0.25 0.25 0.6 0.6 0.6 0.6 0.25");
    toLevel(0);
    pickAndServe();
    // The third catch pauses play until 100.5 s, half a second past the end of the level's time,
    // so the time-out falls inside the pause.
    for (double ms : {12500.0, 27000.0, 98500.0}) {
        at(ms);
        press();
        release();
    }
    EXPECT_EQ(frame("GameScreen.ui.heart_1"), 1);
    at(99500);
    EXPECT_GT(frame("GameScreen.ui.heart_1"), 1) << "third catch";
    EXPECT_EQ(screen(), "GameScreen");
    at(100000);
    EXPECT_EQ(screen(), "GameOverScreen");
    // Runs well past the end of the pause as well. If that still counted, a second End Screen or
    // lose event would show up in the counts below.
    at(110000);
    EXPECT_EQ(count("analytics", "event name=\"End Screen\""), 1u);
    EXPECT_EQ(count("analytics", "event name=\"BZ - Lose (1)\""), 1u);
    EXPECT_EQ(count("service", "unserved type=\"CHECKINTERSTITIAL\""), 1u);
    EXPECT_EQ(screen(), "GameOverScreen");
}

TEST_F(GameScreenTest, AWinOnTheLastTickShowsOnlyTheWinScreen) {
    start();
    run("random 0.25");
    toLevel(0);
    pickAndServe();
    // 26 points are earned early and the rest is left for the end. Pressing at 96.5 s scores at
    // 97, 98, 99 and 100 s, so the 30th point comes on the tick that uses up the time.
    earn(26);  // cycles at 0, 16 and 32 s
    at(96500);  // the seventh cycle starts at 96 s; its alert would come at 106 s
    press();
    at(99900);
    EXPECT_EQ(screen(), "GameScreen");
    at(100000);
    EXPECT_EQ(screen(), "GameWinScreen");
    run("wait 5000");
    EXPECT_EQ(count("analytics", "event name=\"End Screen\""), 1u);
    EXPECT_TRUE(traced("analytics", "event name=\"BZ - Win (1)\" params={\"Property\":\"3 Star\"}"));
    EXPECT_FALSE(traced("analytics", "BZ - Lose"));
    EXPECT_EQ(text("GameWinScreen.ui.passHeart.scoreTxt"), "3000") << "target 30 × 100 seconds";
}

TEST_F(GameScreenTest, AWindowBoundWalkerGrowsAlertOnlyInsideItsWindow) {
    // Written before start() because the store is read when the game opens; the second level has
    // to be unlocked to be entered.
    writeStarData(R"({"levels":[{"lock":false,"stars":1},{"lock":false,"stars":0},{"lock":true,"stars":0},{"lock":true,"stars":0}]})");
    start();
    run("random 0.6");  // 8-second delays: the first alert falls due while the walker heads out of its window
    toLevel(1);
    EXPECT_FALSE(find(level("enemy_2"))->visible()) << "walkers wait hidden for the pick";
    pickAndServe();
    for (int w = 1; w <= 4; ++w)
        EXPECT_EQ(frame(level("enemy_" + std::to_string(w))), 2) << "every watcher leaves its before-serving frame, " << w;
    EXPECT_TRUE(find(level("enemy_2"))->visible());
    rt::DisplayObject* walker = find(level("enemy_2"));  // the pattern's first watcher: window 50 < x < 440
    int alertTick = 0;
    // The alert falls due at tick 8 and is put off second by second until the walker is inside.
    // The loop ends at the first alert.
    for (int tick = 8; tick <= 16 && !alertTick; ++tick) {
        // The position is read just before the tick, as the walker may have moved on by the time
        // the tick is over.
        at(tick * 1000.0 - 0.001);
        double x = walker->x();
        at(tick * 1000.0);
        bool inside = x > 50 && x < 440;
        EXPECT_EQ(frame(level("enemy_2")), inside ? 3 : 2) << "tick " << tick << " x=" << x;
        if (inside) alertTick = tick;
    }
    // Guards the test itself: an alert on tick 8 would mean that nothing was deferred, and 0 that
    // no alert came by tick 16.
    ASSERT_GT(alertTick, 8) << "the walker stood outside its window when its alert fell due";
    double x = walker->x();
    at(alertTick * 1000.0 + 2000);
    EXPECT_EQ(frame(level("enemy_2")), 4) << "looks two seconds after its alert";
    // The cycle ends 6 s after the alert, so this is still within the look. The position must
    // equal the one read at the alert.
    at(alertTick * 1000.0 + 5900);
    EXPECT_EQ(frame(level("enemy_2")), 4);
    EXPECT_EQ(walker->x(), x) << "it stands still while it watches";
    at(alertTick * 1000.0 + 6000);
    EXPECT_EQ(frame(level("enemy_2")), 2);
    run("wait 500");
    EXPECT_NE(walker->x(), x) << "and walks on after its cycle";
}

TEST_F(GameScreenTest, EveryRestaurantIsWonByKissingBetweenTheLooks) {
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE("level index " + std::to_string(n));
        // Written afresh for each round, since the win of the round before has changed the store.
        writeStarData(R"({"levels":[{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0}]})");
        start();
        run("random 0.5");
        toLevel(n);
        pickAndServe(4);
        // These flags stay set once a thing has been seen. They are checked after the win because
        // the clips involved exist or play only for part of the kiss.
        bool manLeft = false, lemonSqueezed = false, wineServed = false;
        const std::string kiss = level("couple_mc.mc.");
        // The callback looks at the stage while the kiss goes on and taps the props when they can
        // answer. A tap without effect leaves its flag false and is tried again on a later call.
        kissSafely([&] {
            int f = frame(level("couple_mc.mc"));
            if (n == 1 && f >= 37 && f < 40) {
                manLeft = manLeft || !find(kiss + "NewYork.manHead");  // absent from the last frames
                EXPECT_TRUE(clip(kiss + "NewYork.womanHead")->isPlaying());
            }
            if (n == 2 && !lemonSqueezed && f > 1) {
                tap(level("lemon"));
                lemonSqueezed = frame(kiss + "fixingHand") == 3 && clip(kiss + "fixingHand.mc")->isPlaying();
            }
            // At level index 3 the bottle and the shine belong to the couple's clip; at the others
            // they lie directly in the level. The bottle may be missing, hence the find() before
            // the tap.
            const std::string bottle = n == 3 ? kiss + "wineBottle" : level("wineBottle");
            if (!wineServed && f >= 20 && find(bottle)) {
                EXPECT_TRUE(clip(n == 3 ? kiss + "fixingShine" : level("fixingShine"))->isPlaying());
                tap(bottle);
                // At level index 2 one hand clip serves both props: frame 2 for the wine, frame 3
                // for the lemon. Elsewhere the hand simply plays.
                wineServed = n == 2 ? frame(kiss + "fixingHand") == 2 : clip(kiss + "fixingHand")->isPlaying();
            }
        });
        EXPECT_EQ(screen(), "GameWinScreen");
        EXPECT_EQ(frame("GameWinScreen.ui.passHeart.stars_mc"), 4);
        // Also fails if a flag is set at a level where it does not belong.
        EXPECT_EQ(manLeft, n == 1);
        EXPECT_EQ(lemonSqueezed, n == 2);
        EXPECT_TRUE(wineServed);
        EXPECT_FALSE(traced("error", ""));
        // Drops the driver, so the next round's start() opens the game anew with the store written
        // for it.
        driver.reset();
    }
}

}  // namespace
}  // namespace bistrobuss::test
