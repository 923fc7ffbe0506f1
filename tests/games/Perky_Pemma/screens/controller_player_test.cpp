/*
 * Steps a level by frames and by milliseconds to pin down how the heroine, the hallway and the
 * walkers move against each other, and how long dodges and hints last. She takes one 12 px step of
 * her own after a turn; from then on she stays put on the screen while the hallway and the walkers
 * shift the other way. Drawing 0.5 keeps walkers from turning by chance, which makes the positions
 * exact. Several tests put walkers at chosen distances from her to find the limits of their reach.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {
namespace {

using PerkyPlayerTest = PerkyFixture;

TEST_F(PerkyPlayerTest, SheStartsAtTheCentreStepsOnceThenTheHallwayScrolls) {
    random({0.5});  // no random turns
    Controller& ctl = level(1);
    Player& p = heroine();
    EXPECT_EQ(p.currentLabel(), "rhalt");
    EXPECT_EQ(screenX(p), 512);
    EXPECT_EQ(p.y(), 30.5);
    EXPECT_TRUE(p.canMove);
    EXPECT_EQ(p.guysAttracted, 0);
    frames(1);
    EXPECT_TRUE(p.moveRight) << "the first steering frame sets her running right";
    EXPECT_EQ(p.walkType, "run");
    // This step is her own, 512 + 12 = 524, and the hallway has not moved yet. The frame after it
    // leaves her at 524 and takes the hallway from -2560 to -2572.
    frames(1);
    EXPECT_EQ(screenX(p), 524);
    EXPECT_EQ(child("mc_school").x(), -2560);
    EXPECT_EQ(p.currentLabel(), "fastright");
    Walker& guy = *ctl.hotGuysArray[0];
    // The -10 below holds only for a guy walking right: 2 of his own minus 12 of scroll.
    ASSERT_TRUE(guy.towardsRight());
    frames(1);
    EXPECT_EQ(screenX(p), 524);
    EXPECT_EQ(child("mc_school").x(), -2572);
    EXPECT_EQ(guy.speed, -10) << "own 2 minus the scroll";
    double before = guy.x();
    frames(1);
    EXPECT_EQ(guy.x(), before - 10) << "a guy walking right moves 10 px left on the screen";
}

TEST_F(PerkyPlayerTest, AtTheHallwaysEndSheRunsOnTheSpotAndATurnScrollsBackAfterTwoSteps) {
    random({0.5});
    Controller& ctl = level(2);
    frames(3);
    // The end lies at 1244 - 6144 = -4900. Starting 24 px short of it, two frames of 12 px land on
    // it exactly.
    enter([&] { child("mc_school").setX(1244 - 6144 + 24); });  // two scrolling frames from the end
    frames(2);
    double end = child("mc_school").x();
    EXPECT_EQ(end, 1244 - 6144);
    Player& p = heroine();
    double x = screenX(p);
    Walker& guy = *ctl.hotGuysArray[0];
    frames(2);
    EXPECT_EQ(child("mc_school").x(), end);
    EXPECT_EQ(screenX(p), x);
    EXPECT_EQ(guy.speed, guy.towardsRight() ? 2 : -2) << "walkers take their own steps at the end";
    // The turn takes effect in stages: one frame to steer, two frames for her own steps from 524
    // to 512 and 500, and only then does the hallway scroll back by 12. The walkers' speeds then
    // gain 12, giving 2 + 12 = 14 or -2 + 12 = 10.
    enter([&] { ctl.refMouseX = 0; });
    frames(1);  // steering turns her; the same frame's movement ran before it
    frames(1);
    EXPECT_EQ(screenX(p), 512);
    EXPECT_EQ(p.currentLabel(), "fastleft");
    frames(1);
    EXPECT_EQ(screenX(p), 500);
    EXPECT_EQ(child("mc_school").x(), end);
    frames(1);
    EXPECT_EQ(screenX(p), 500);
    EXPECT_EQ(child("mc_school").x(), end + 12);
    EXPECT_EQ(guy.speed, guy.towardsRight() ? 14 : 10);
}

TEST_F(PerkyPlayerTest, TheDodgeHoldsForSixUnpausedTicksAndAPauseDoesNotCount) {
    Controller& ctl = level(1);
    frames(1);
    rt::Point pause = centreOf("mc_hud.btn_pause.btn");
    swipe(0, 1);
    Player& p = heroine();
    EXPECT_EQ(p.y(), 180.5);
    swipe(0, 1);
    EXPECT_EQ(p.y(), 180.5) << "a second dodge while dodged does nothing";
    // Stopping half a second between ticks keeps the pause clear of a tick. Three ticks have
    // counted by now; four more pass uncounted during the pause, the next two seconds bring the
    // count to 5, and the second after that holds the sixth.
    wait(3500);
    tap(pause);
    wait(4000);
    EXPECT_EQ(ctl.dodgeCounter, 3) << "paused ticks count nothing";
    tap(pause);
    wait(2000);
    EXPECT_EQ(p.y(), 180.5);
    EXPECT_EQ(ctl.dodgeCounter, 5);
    wait(1000);
    EXPECT_EQ(p.y(), 30.5) << "back on the sixth unpaused tick";
    EXPECT_EQ(ctl.dodgeCounter, 0);
    wait(5000);
    EXPECT_EQ(ctl.dodgeCounter, 0) << "the timer's handler is gone";
    tap(pause);
    swipe(0, 1);
    EXPECT_EQ(p.y(), 30.5) << "no dodge while paused";
}

TEST_F(PerkyPlayerTest, ADodgeDuringAFlirtDrawsTheGlowingLineAgainFromWhereSheStands) {
    random({0.5});
    Controller& ctl = level(1);
    frames(2);
    Walker& guy = *ctl.hotGuysArray[0];
    // Sets up by hand the state of a flirt that the redraw reads: a target, his lane and
    // isAttacking. She is held so that both ends of the line can be compared with where the two
    // stand.
    enter([&] {
        heroine().canMove = false;
        guy.currentLane = rules::Lane::First;
        ctl.currentGuyTarget = rt::Ref<Walker>(&guy);
        ctl.isAttacking = true;
    });
    // Expects exactly one segment, so a redraw that failed to clear the old line would show as
    // two. An empty layer gives a default segment instead of an access past the end.
    auto line = [&](rt::Clip& layer) {
        const auto& segments = layer.graphics().segments();
        EXPECT_EQ(segments.size(), 1u);
        return segments.empty() ? rt::Graphics::Segment{} : segments[0];
    };
    // Turns the origin of a character's mcRef into game coordinates, the space in which the line's
    // ends are compared.
    auto anchor = [&](Character& who) { return game().globalToLocal(who.mcRef()->localToGlobal({0, 0})); };
    swipe(0, 1);
    rt::Graphics::Segment s = line(child("lazerlane1"));
    EXPECT_EQ(s.from, anchor(heroine()));
    EXPECT_EQ(s.from.y, 330 + 180.5 - 60);
    EXPECT_EQ(s.to, anchor(guy));
    EXPECT_EQ(s.thickness, 2);
    EXPECT_EQ(s.color, 0x33FFFFFFu);
    ASSERT_EQ(child("lazerlane1").filters().size(), 1u);
    EXPECT_EQ(child("lazerlane1").filters()[0].color, 0x33FFFFFFu);
    EXPECT_EQ(child("lazerlane1").filters()[0].blurX, 5);
    EXPECT_TRUE(child("lazerlane2").graphics().empty()) << "a guy of lane 1 is joined on lazerlane1";
    // The sixth tick ends the dodge, and the line's start moves up with her from 450.5 to 300.5.
    wait(6000);
    EXPECT_EQ(line(child("lazerlane1")).from.y, 330 + 30.5 - 60) << "drawn again as she comes back";
    enter([&] { ctl.isAttacking = false; });
    swipe(0, 1);
    EXPECT_TRUE(child("lazerlane1").graphics().empty()) << "no flirt, no line";
}

TEST_F(PerkyPlayerTest, AGeekNearKeepsHerOutOfTheLaneUntilTheFirstTickWithNoneNear) {
    random({0.5});
    Controller& ctl = level(2);
    frames(2);
    Walker& geek = *ctl.geeksArray[0];
    enter([&] {
        heroine().canMove = false;  // no scroll: the geek keeps its step
        // Both speeds are cleared because speed is worked out from actualSpeed; a turn could
        // otherwise give the geek a step again.
        geek.actualSpeed = geek.speed = 0;
        // 199 px still counts as near and 200 px on her other side does not, so the limit is
        // exclusive and distance counts both ways.
        geek.setX(heroine().x() + 199);
    });
    swipe(0, 1);
    wait(8000);
    EXPECT_EQ(heroine().y(), 180.5);
    // The count runs past six while the geek is near, and the first tick without one near ends the
    // dodge, here the ninth.
    EXPECT_EQ(ctl.dodgeCounter, 8);
    enter([&] { geek.setX(heroine().x() - 200); });
    wait(1000);
    EXPECT_EQ(heroine().y(), 30.5);
}

TEST_F(PerkyPlayerTest, OnLevelOneTheFlirtHintShowsOnceWhenAGuyIsFirstWithinReach) {
    random({0.5});
    Controller& ctl = level(1);
    enter([&] {
        heroine().canMove = false;
        // Moves the guys far out of reach, so the hint cannot appear before the test brings one
        // back.
        for (auto& g : ctl.hotGuysArray) g->setX(3000);
    });
    frames(3);
    EXPECT_FALSE(ctl.showedOnce);
    enter([&] { ctl.hotGuysArray[2]->setX(heroine().x() + 450); });
    frames(1);
    EXPECT_TRUE(ctl.showedOnce);
    EXPECT_TRUE(child("inst_mc").visible());
    EXPECT_EQ(child("inst_mc").currentFrame(), 1);
    // Checks the length to the millisecond: visible at 2999, hidden at 3000.
    wait(2999);
    EXPECT_TRUE(child("inst_mc").visible());
    wait(1);
    EXPECT_FALSE(child("inst_mc").visible());
    frames(10);
    EXPECT_FALSE(child("inst_mc").visible()) << "once per level start";
}

TEST_F(PerkyPlayerTest, ANewerHintGetsItsFullThreeSeconds) {
    Controller& ctl = level(2);
    enter([&] { ctl.showHint(1); });
    wait(2000);
    enter([&] { ctl.showHint(2); });
    EXPECT_EQ(child("inst_mc").currentFrame(), 2);
    // 3500 ms after the first hint, whose own end fell at 3000. The second began at 2000 and lasts
    // until 5000, so it is gone at the next check, at 5100.
    wait(1500);
    EXPECT_TRUE(child("inst_mc").visible()) << "the first hint's end does not cut the second short";
    wait(1600);
    EXPECT_FALSE(child("inst_mc").visible());
}

TEST_F(PerkyPlayerTest, OtherLevelsShowNoFlirtHint) {
    unlockAll();
    random({0.5});
    Controller& ctl = level(2);
    // Ten pixels is well within the 450 that shows the hint on level 1, so only the level can hold
    // it back.
    enter([&] { ctl.hotGuysArray[0]->setX(heroine().x() + 10); });
    frames(3);
    EXPECT_FALSE(ctl.showedOnce);
    EXPECT_FALSE(child("inst_mc").visible());
}

TEST_F(PerkyPlayerTest, WhilePausedNothingMovesAndTheRunningAnimationsStop) {
    random({0.5});
    Controller& ctl = level(3);
    frames(4);
    tap(centreOf("mc_hud.btn_pause.btn"));
    std::vector<double> before;
    for (Walker* w : ctl.scrollingWalkers()) before.push_back(w->x());
    double her = heroine().x(), hallway = child("mc_school").x();
    frames(30);
    std::vector<double> after;
    // Holding x is not enough, because the walk cycle inside a walker plays by itself and has to
    // be stopped too. Both loops use the same list, so the positions compare one by one.
    for (Walker* w : ctl.scrollingWalkers()) {
        after.push_back(w->x());
        EXPECT_FALSE(w->inner()->isPlaying()) << w->className();
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(heroine().x(), her);
    EXPECT_EQ(child("mc_school").x(), hallway);
    EXPECT_FALSE(heroine().inner()->isPlaying());
}

}  // namespace
}  // namespace perky_pemma::test
