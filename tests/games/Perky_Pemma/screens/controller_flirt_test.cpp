/*
 * Checks the plain flirt, in which a meter over the guy runs frame by frame while it drains the
 * heroine's energy, and the bonus heart that gives energy back. The meter starts at frame 1 and
 * takes one energy frame at each multiple of 6, so a full flirt lasts 36 frames and costs six. A
 * win drops a heart worth energyGained; picking it up raises the energy bar, and filling the bar
 * starts the transformation into god mode. Flirt, transformation, throw and bump all compete for
 * her label and her freedom to move, so several tests start one during another.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/screens/gain_heart.h"
#include "tests/games/Perky_Pemma/screens/play_fixture.h"

namespace perky_pemma::test {
namespace {

// Level 1: hot guys only; one is placed 100 px right of the standing heroine.
struct PerkyFlirtTest : PlayFixture {
    // The level has to be started before the guy is looked up in it, and initialisation follows
    // this order.
    Controller& ctl = play(1);
    Walker& him = placeAt(guy(0), 100);
    int hearts() {
        int n = 0;
        // A cast that fails adds 0 and one that succeeds adds 1, so followers and other children
        // of the lane are not counted.
        for (const auto& o : child("lane2").children()) n += dynamic_cast<GainHeart*>(o.get()) != nullptr;
        return n;
    }
};

// Both cases pay six energy frames by the meter's frame 36. Starting at 9 leaves 3 and the win
// stands; starting at 8 leaves 2, where the level is lost before the flirt can complete.
TEST_F(PerkyFlirtTest, AFlirtWithExactlyEnoughEnergyWinsTheGuyOneLessLosesTheLevel) {
    struct Case {
        int energy;
        bool won;
        int after;
    };
    for (Case k : {Case{9, true, 3}, Case{8, false, 2}}) {
        PerkyFlirtTest* t = this;
        // The first case used up the fixture's level by winning its guy, so the second starts a
        // new one and looks the guy up again.
        if (k.energy == 8) {
            t->play(1);
            t->placeAt(t->guy(0), 100);
        }
        Walker& g = t->guy(0);
        t->setEnergy(k.energy);
        t->pressFlirt();
        EXPECT_TRUE(ctl.isAttacking);
        EXPECT_EQ(heroine().currentLabel(), "rhalt") << "standing, she keeps her label";
        EXPECT_EQ(g.currentLabel(), "attackedright");
        EXPECT_FALSE(heroineSteps()) << "she and the hallway stand still";
        t->frames(36);
        EXPECT_EQ(g.isDead, k.won) << k.energy;
        EXPECT_EQ(energy().currentFrame(), k.after) << k.energy;
        EXPECT_EQ(heroine().guysAttracted, k.won ? 1 : 0);
        if (k.won) {
            EXPECT_EQ(text("mc_hud.txt_target"), "1/3");
            EXPECT_EQ(g.currentLabel(), "dieleft") << "she stands left of him";
            EXPECT_FALSE(ctl.isAttacking);
            EXPECT_TRUE(heroineSteps()) << "her movement is registered again";
            EXPECT_EQ(hearts(), 1) << "a bonus heart lies where he stood";
            EXPECT_EQ(ctl.hotGuysArray.size(), 6u) << "a replacement of his type comes";
            EXPECT_EQ(ctl.hotGuysArray.back()->typeGuy, g.typeGuy);
            // The win itself only starts his exit animation. The follower appears when that has
            // played, which is why followerArray is checked two frames later.
            t->frames(2);
            EXPECT_EQ(ctl.followerArray.size(), 1u) << "his exit animation makes him a follower";
            EXPECT_EQ(g.parent(), nullptr) << "and takes him off his lane";
        } else {
            EXPECT_EQ(ctl.lostBy, "energy");
            EXPECT_FALSE(ctl.levelRunning);
            // Five more frames would be ample for the last step of the meter if it were still
            // running.
            t->frames(5);
            EXPECT_FALSE(g.isDead) << "the meter froze with the teardown: no flirt completes after it";
            EXPECT_EQ(heroine().guysAttracted, 0);
        }
    }
}

TEST_F(PerkyFlirtTest, AReleaseKeepsTheMeterProgressAndTheNextFlirtResumesThere) {
    setEnergy(46);
    pressFlirt();
    // Nineteen frames from frame 1 bring the meter to 20. That value is stored on the guy as
    // damageDone, and the next flirt with him starts from it.
    frames(19);
    ASSERT_EQ(meterOf(him)->currentFrame(), 20);
    releaseFlirt();
    EXPECT_EQ(him.damageDone, 20);
    EXPECT_EQ(him.currentLabel(), "runright") << "he goes back to his label";
    EXPECT_EQ(dynamic_cast<rt::Clip*>(him.childByName("mc_heart"))->currentLabel(), "blank");
    EXPECT_FALSE(ctl.isAttacking);
    EXPECT_EQ(energy().currentFrame(), 43) << "frames 6, 12 and 18";
    EXPECT_TRUE(child("lazerlane1").graphics().empty());
    pressFlirt();
    // Frames 21 to 23 hold no multiple of 6, so resuming costs nothing until 24: progress is
    // neither lost nor paid for twice.
    frames(3);
    EXPECT_EQ(meterOf(him)->currentFrame(), 23);
    EXPECT_EQ(energy().currentFrame(), 43);
    frames(1);
    EXPECT_EQ(energy().currentFrame(), 42) << "the next energy frame is taken at 24";
}

TEST_F(PerkyFlirtTest, AFlirtDrawsTheCyanLineOnTheGuysLaneLayer) {
    // The lane a guy stands on is not fixed by the fixture, so the expected layer is worked out
    // from him.
    bool first = him.currentLane == rules::Lane::First;
    rt::Clip& drawn = child(first ? "lazerlane1" : "lazerlane2");
    pressFlirt();
    EXPECT_FALSE(drawn.graphics().empty());
    EXPECT_TRUE(child(first ? "lazerlane2" : "lazerlane1").graphics().empty());
    ASSERT_EQ(drawn.filters().size(), 1u);
    EXPECT_EQ(drawn.filters()[0].blurX, 5);
    releaseFlirt();
    EXPECT_TRUE(drawn.graphics().empty());
}

TEST_F(PerkyFlirtTest, PressesThatAreRefused) {
    struct Case {
        const char* what;
        std::function<void(Controller&, Player&)> set;
    };
    // The reach is exclusive: a guy at exactly 500 px is already too far.
    for (const Case& k : {Case{"no guy within 500 px", [&](Controller&, Player&) { guy(0).setX(heroine().x() + 500); }},
                          Case{"paused", [](Controller& c, Player&) { c.gamePaused = true; }},
                          Case{"bumped", [](Controller&, Player& p) { p.crashed = true; }},
                          Case{"transforming", [](Controller& c, Player&) { c.godModeAni = true; }},
                          Case{"thrown", [](Controller& c, Player&) { c.throwAni = true; }},
                          Case{"blocked after a duel", [](Controller& c, Player&) { c._canFlirt = false; }}}) {
        // A new level for each case keeps one blocking flag from causing the next refusal.
        play(1);
        placeAt(guy(0), 100);
        enter([&] { k.set(c(), heroine()); });
        pressFlirt();
        EXPECT_FALSE(c().isAttacking) << k.what;
        // A refused press must also leave her per-frame step registered, or she would stand still
        // without a flirt to end.
        EXPECT_TRUE(heroineSteps()) << k.what;
        releaseFlirt();
    }
}

TEST_F(PerkyFlirtTest, ASecondPressDuringAFlirtIsRefused) {
    setEnergy(46);
    pressFlirt();
    frames(10);
    // At 50 px this guy would be picked by a fresh search, so keeping him as the target shows that
    // the press was refused rather than repeated.
    placeAt(guy(1), -50);  // now closer than him
    enter([&] { ctl.attackHotGuy(); });
    EXPECT_EQ(ctl.currentGuyTarget.get(), &him);
    EXPECT_FALSE(guy(1).isAttacked);
    // 10 + 26 makes the usual 36 frames. Had the second press started another drain, more than six
    // energy frames would be gone.
    frames(26);
    EXPECT_TRUE(him.isDead);
    EXPECT_EQ(energy().currentFrame(), 40) << "one drain, six frames";
}

// The meter starts at 22 instead of 1, so 15 frames reach the same end, 37. Only 24, 30 and 36 lie
// on the way, hence three energy frames.
TEST_F(PerkyFlirtTest, InGodModeAFlirtWinsAfterFifteenFramesForThreeEnergyFrames) {
    enter([&] { heroine().godMode = true; });
    setEnergy(100);
    pressFlirt();
    EXPECT_EQ(meterOf(him)->currentFrame(), 22);
    frames(14);
    EXPECT_FALSE(him.isDead);
    frames(1);
    EXPECT_TRUE(him.isDead);
    EXPECT_EQ(energy().currentFrame(), 97);
}

TEST_F(PerkyFlirtTest, ATimeOutTeardownFreezesTheMeterSoTheJudgementSeesNoLateWin) {
    pressFlirt();
    frames(30);
    // The teardown comes after 30 of the 36 frames, and the 12 frames that follow would carry a
    // live meter past its end.
    enter([&] { ctl.removeAllListener(); });
    int frozen = meterOf(him)->currentFrame();
    frames(12);
    // One frame of slack allows for a step that was already under way when the handlers were
    // removed.
    EXPECT_LE(meterOf(him)->currentFrame(), frozen + 1);
    EXPECT_FALSE(him.isDead);
    EXPECT_EQ(heroine().guysAttracted, 0);
    releaseFlirt();
    EXPECT_FALSE(heroineSteps()) << "nothing registers a per-frame step after the teardown";
}

// Bonus hearts: one dropped onto the heroine is picked up on the next frame.
struct PerkyHeartTest : PlayFixture {
    Controller& ctl = play(1);
    // The heart appears at the guy's x, so he is moved onto her first, and the frame afterwards
    // does the pick-up. This uses guy 0, which is why the tests that also flirt take guy 1.
    void dropHeartOnHer() {
        Walker& g = guy(0);
        enter([&] {
            g.setX(heroine().x());
            ctl.createBonusHeart(g);
        });
        frames(1);
    }
};

// The gain is added and capped at 100: 46 + 22 = 68, while 95 + 11 stops at 100 and starts the
// transformation. Outside god mode the pick-up also puts energyGained back to 11, so a duel's
// larger or cancelled worth applies to one heart only; in god mode neither value changes.
TEST_F(PerkyHeartTest, AHeartAddsItsWorthBelowFullAndTransformsWhenItFills) {
    struct Case {
        const char* what;
        int bar, gained;
        bool godMode, transforming;
        int after;
        bool transforms;
        int energyGainedAfter;
    };
    for (const Case& k : {Case{"below full", 46, 11, false, false, 57, false, 11},
                          Case{"after a two-girl duel", 46, 22, false, false, 68, false, 11},
                          Case{"after a cancelled duel", 46, 0, false, false, 46, false, 11},
                          Case{"near full", 95, 11, false, false, 100, true, 11},
                          Case{"at full, transforming", 100, 11, false, true, 100, false, 11},
                          Case{"in god mode", 100, 22, true, false, 100, false, 22}}) {
        play(1);
        enter([&] {
            energy().gotoAndStop(k.bar);
            c().energyGained = k.gained;
            heroine().godMode = k.godMode;
            c().godModeAni = k.transforming;
            // The direction decides which transformation label is shown, so facing right makes
            // godright the one to look for.
            heroine().moveRight = true;
        });
        dropHeartOnHer();
        EXPECT_EQ(energy().currentFrame(), k.after) << k.what;
        EXPECT_EQ(heroine().currentLabel() == "godright", k.transforms) << k.what;
        EXPECT_EQ(c().energyGained, k.energyGainedAfter) << k.what;
        for (const auto& o : child("lane2").children()) EXPECT_EQ(dynamic_cast<GainHeart*>(o.get()), nullptr) << "picked up";
    }
}

TEST_F(PerkyHeartTest, TheTransformationEndsInGodModeAtItsFrameSixtyNineAndGodModeAtThreeSixty) {
    setEnergy(95);
    enter([&] { heroine().moveRight = true; });
    dropHeartOnHer();
    EXPECT_TRUE(ctl.godModeAni);
    EXPECT_FALSE(heroine().canMove);
    EXPECT_EQ(child("inst_mc").currentFrame(), 2) << "the god-mode hint";
    EXPECT_TRUE(child("inst_mc").visible());
    // One frame already passed in dropHeartOnHer, so 1 + 67 is still too early and the next, the
    // 69th, ends the transformation.
    frames(67);
    EXPECT_FALSE(heroine().godMode);
    frames(1);
    EXPECT_TRUE(heroine().godMode);
    EXPECT_FALSE(ctl.godModeAni);
    EXPECT_TRUE(heroine().canMove);
    EXPECT_EQ(energy().alpha(), 0);
    EXPECT_EQ(energy().currentFrame(), 100);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(heroine().childByName("mc_star"))->currentLabel(), "star");
    EXPECT_EQ(child("mc_hud.godemodebar").currentFrame(), 2);
    // The bar stands at frame 2, so 357 frames bring it to 359 and one more to 360, where god mode
    // ends and the energy returns to 46.
    frames(357);
    EXPECT_TRUE(heroine().godMode);
    frames(1);
    EXPECT_FALSE(heroine().godMode);
    EXPECT_EQ(energy().currentFrame(), 46);
    EXPECT_EQ(energy().alpha(), 1);
    EXPECT_EQ(child("mc_hud.godemodebar").currentFrame(), 1);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(heroine().childByName("mc_star"))->currentLabel(), "blank");
}

TEST_F(PerkyHeartTest, AHeartThatFillsTheBarDuringAFlirtDoesNotLeaveHerStuck) {
    Walker& him = placeAt(guy(1), 100);
    enter([&] { heroine().moveRight = true; });
    setEnergy(95);
    pressFlirt();
    dropHeartOnHer();
    EXPECT_EQ(heroine().currentLabel(), "godright");
    // Ending a flirt normally gives her label and movement back. Here it must not replace
    // godright, because the end of that animation is what sets canMove again.
    releaseFlirt();
    EXPECT_EQ(heroine().currentLabel(), "godright") << "the flirt's end leaves the transformation playing";
    EXPECT_FALSE(him.isAttacked);
    frames(68);
    EXPECT_TRUE(heroine().godMode);
    EXPECT_TRUE(heroine().canMove) << "she can move again";
}

TEST_F(PerkyHeartTest, ATransformationThatReplacesABumpClearsItsStun) {
    // Sets up a bump in progress. The transformation replaces its label, so the bump cannot play
    // to its end, and a crashed flag left set would refuse every later flirt.
    enter([&] {
        heroine().moveRight = true;
        heroine().canMove = true;
        heroine().crashed = true;
        heroine().gotoAndStop("bumpright");
    });
    setEnergy(95);
    dropHeartOnHer();
    EXPECT_EQ(heroine().currentLabel(), "godright");
    EXPECT_FALSE(heroine().crashed);
    frames(68);
    EXPECT_TRUE(heroine().canMove);
    placeAt(guy(1), 100);
    pressFlirt();
    EXPECT_TRUE(ctl.isAttacking) << "she can flirt again";
}

TEST_F(PerkyHeartTest, AHeartLiesOnTheFloorAndMovesOnlyWithTheHallway) {
    Walker& g = guy(0);
    enter([&] {
        // 300 px away she cannot pick it up, so the heart can be watched lying there.
        g.setX(heroine().x() + 300);
        ctl.createBonusHeart(g);
    });
    GainHeart* heart = nullptr;
    for (const auto& o : child("lane2").children())
        if (auto* h = dynamic_cast<GainHeart*>(o.get())) heart = h;
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->y(), 30.5);
    double x = heart->x();
    frames(3);
    EXPECT_EQ(heart->x(), x) << "the hallway stands";
    double school = child("mc_school").x();
    enter([&] { heroine().canMove = true; });
    frames(4);
    EXPECT_LT(child("mc_school").x(), school);
    // The heart shifts by exactly as much as the school does, so its place relative to the hallway
    // stays the same.
    EXPECT_EQ(heart->x(), x + (child("mc_school").x() - school)) << "it keeps its place on the floor";
    enter([&] { ctl.currentLevelTimeLeft = 0; });
    frames(1);
    EXPECT_EQ(heart->parent(), nullptr) << "once the time is up it goes";
    // The unchanged energy shows that the heart was removed and not picked up.
    EXPECT_EQ(energy().currentFrame(), 46);
}

}  // namespace
}  // namespace perky_pemma::test
