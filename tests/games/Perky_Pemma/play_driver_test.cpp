/*
 * Checks placed walkers, flirts and duels in a running level, with the player's input given as
 * driver commands. play starts the level, parks its walkers and halts the heroine, so each test
 * meets just the walkers it places. Energy is set after that and before the press, since the press
 * starts the flirt or duel. Outcomes are read from the controller, the walkers and the trace,
 * whose times show when the banner was hidden and shown.
 */
#include "tests/games/Perky_Pemma/play_driver_fixture.h"

#include "games/Perky_Pemma/screens/minigame_bar.h"

namespace perky_pemma::test {
namespace {

TEST_F(PerkyPlayDriverFixture, FixturePlacePutsAWalkerOfTheKindAtTheHallwayXAndItWalks) {
    play(1);  // no prom queen in level 1
    size_t geeks = c().geeksArray.size(), guys = c().hotGuysArray.size();
    // A walker's x is the hallway's x plus its place in the hallway. With schoolX at -100, say,
    // mid is 612, and a walker placed at mid + 200 = 812 stands at 712, which is 200 px right of
    // the centre.
    const double mid = 512 - c().schoolX();  // the hallway x at the screen's centre
    // The cast drops any fraction, and the checks below repeat it so that both sides agree to the
    // pixel.
    auto at = [&](double dx) { return std::to_string(static_cast<int>(mid + dx)); };
    run("fixture place geek " + at(200) + " second left\nfixture place hotguy2 " + at(300) +
        " third right\nfixture place queen " + at(-100) + " first right");
    // Placed walkers are appended to their kind's list, so back() is the new one once the size has
    // grown by one.
    ASSERT_EQ(c().geeksArray.size(), geeks + 1);
    ASSERT_EQ(c().hotGuysArray.size(), guys + 1);
    Walker& geek = *c().geeksArray.back().get();
    Walker& guy = *c().hotGuysArray.back().get();
    Walker& queen = *c().promQueen.get();
    EXPECT_EQ(geek.x(), c().schoolX() + static_cast<int>(mid + 200));
    EXPECT_EQ(geek.currentLane, rules::Lane::Second);
    EXPECT_EQ(geek.currentLabel(), "runleft");
    EXPECT_EQ(guy.typeGuy, 2);
    EXPECT_EQ(guy.currentLane, rules::Lane::Third);
    EXPECT_EQ(guy.currentLabel(), "runright");
    EXPECT_EQ(queen.type, rules::WalkerType::Queen);
    EXPECT_EQ(queen.x(), c().schoolX() + static_cast<int>(mid - 100));
    double before = geek.x();
    run("frames 1");
    EXPECT_EQ(geek.x(), before - 7) << "a geek's own step, to the left";
    // In turn: no arguments, an unknown kind, an x that is no number, an unknown lane, an unknown
    // direction, and a queen sent to the left.
    for (const char* bad : {"fixture place geek", "fixture place nerd 1 second left", "fixture place geek x second left",
                            "fixture place geek 1 fourth left", "fixture place geek 1 second up",
                            "fixture place queen 100 first left"}) {
        // Declared inside the loop, so a message left by one bad line cannot pass for the next
        // one's.
        std::string error;
        EXPECT_FALSE(driver->execute(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(PerkyPlayDriverFixture, AFlirtWithExactlyEnoughEnergyWinsTheGuyOneLessLosesTheLevel) {
    struct Case {
        int energy;
        bool won;
        int after;
    };
    // Both flirts cost 6 frames of the energy bar: 9 ends on 3 and wins, 8 ends on 2 and loses the
    // level.
    for (Case k : {Case{9, true, 3}, Case{8, false, 2}}) {
        // Has to precede play, which writes the store into dir and builds a new driver on it,
        // giving each case a run of its own.
        dir = test_support::freshDir("perky-play-driver-flirt" + std::to_string(k.energy));
        play(1);
        Walker& him = placeAt(guy(0), 100);
        setEnergy(k.energy);
        // The button stays down for the 36 frames, and is released only after the outcome has been
        // checked.
        run("press " + flirt + "\nframes 36");
        EXPECT_EQ(him.isDead, k.won) << k.energy;
        EXPECT_EQ(energy(), k.after) << k.energy;
        EXPECT_EQ(c().player->guysAttracted, k.won ? 1 : 0) << k.energy;
        run("release " + flirt + "\nframes 2");
        if (k.won) {
            EXPECT_TRUE(c().levelRunning);
            EXPECT_FALSE(c().isAttacking);
            EXPECT_EQ(c().followerArray.size(), 1u) << "his exit animation makes him a follower";
            run("expect-not sound LoseSound");
        } else {
            EXPECT_EQ(c().lostBy, "energy");
            EXPECT_FALSE(c().levelRunning);
            // Five frames on, the losing sound has started but the lose event has not been traced
            // yet.
            run("frames 5\nexpect sound LoseSound\nexpect-not analytics PK - Lose");
            EXPECT_FALSE(him.isDead) << "the teardown froze the meter: no flirt completes after it";
        }
    }
}

TEST_F(PerkyPlayDriverFixture, ADuelWonByCountedTapsOnTheFlirtButton) {
    play(2);
    Walker& him = placeAt(guy(0), 100);
    Walker& cheer = placeAt(*c().cheerLeadersArray.at(0), 300, false);
    setEnergy(46);
    // The service lines are filtered from this moment, which leaves out banner events from the
    // level's start.
    double t0 = runtime().now();
    run("press " + flirt + "\nrelease " + flirt);
    ASSERT_TRUE(c().isMiniGameStarted) << out.str();
    rt::Clip* tug = him.minibar.get();
    ASSERT_NE(tug, nullptr);
    EXPECT_EQ(tug->currentFrame(), 50);
    EXPECT_EQ(energy(), 45) << "the release's click is the first tap: energy, no pull";
    run("expect sound Fight\nexpect service unserved type=\"HIDEBANNER\"");
    // Each round makes three taps, of which two count as pulls. The four counted pulls bring the
    // bar from 50 down to 10, while all six taps cost energy: 45 - 6 = 39.
    for (int tick = 1; tick <= 2; ++tick) run("wait 1000\ntap " + flirt + "\ntap " + flirt + "\ntap " + flirt);
    EXPECT_EQ(tug->currentFrame(), 10) << "two counted pulls a tick, the third tap only costs energy";
    EXPECT_EQ(energy(), 39);
    EXPECT_FALSE(him.isDead);
    run("wait 1000\ntap " + flirt);
    EXPECT_TRUE(dynamic_cast<MinigameBar*>(tug)->removed);
    EXPECT_TRUE(him.isDead);
    EXPECT_TRUE(him.makeFollower);
    EXPECT_EQ(c().player->guysAttracted, 1);
    EXPECT_TRUE(cheer.thrown);
    EXPECT_EQ(cheer.currentLabel(), "throwleft");
    EXPECT_FALSE(c().isMiniGameStarted);
    run("expect sound Level1_3\ntap " + flirt);
    EXPECT_EQ(energy(), 38) << "after the win the button's clicks are no duel taps";
    // Runs to 8000 ms after t0, well past the pop-up's closing at 3000, so a second banner event
    // would show up in the counts.
    run("wait 5000");
    auto shows = timesOf("service", "unserved type=\"SHOWTOPBANNER\"", t0);
    auto hides = timesOf("service", "unserved type=\"HIDEBANNER\"", t0);
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_NEAR(hides[0], t0, 0.05);
    ASSERT_EQ(shows.size(), 1u) << "the duel pop-up gives the banner back when it closes";
    EXPECT_NEAR(shows[0], t0 + 3000, 0.05);
}

TEST_F(PerkyPlayDriverFixture, ABumpCancelsTheDuelAndTheCaughtPopUpHandsTheBannerBack) {
    // The geek has to keep his step, because the step is what finds the heroine; the parked
    // walkers have lost theirs.
    play(2, [](Controller& ctl) { return ctl.geeksArray.at(0).get(); });
    Walker& him = placeAt(guy(0), 100);
    Walker& cheer = placeAt(*c().cheerLeadersArray.at(0), 300, false);
    Walker& geek = *c().geeksArray.at(0);
    double standing = geek.x();
    setEnergy(46);
    double t0 = runtime().now();
    run("press " + flirt + "\nrelease " + flirt);
    enter([&] { geek.speed = 0; });  // the duel's start gives every geek his level's speed again
    run("wait 1000\nwait 1000");
    EXPECT_EQ(geek.x(), standing) << "the geek kept his step but stood still";
    // Held from before the bump, so that the bar's removal from the stage can be checked
    // afterwards whatever him.minibar holds by then.
    rt::Clip* tug = him.minibar.get();
    ASSERT_NE(tug, nullptr);
    ASSERT_EQ(c().minigameCounter, 2);
    ASSERT_TRUE(c().isMiniGameStarted);
    // The geek is put on her exact x, so even at speed 0 his next step meets her.
    enter([&] {
        c().player->canMove = true;
        geek.setX(c().player->x());
    });
    run("frames 1");  // his own step finds her
    // Read after the frame, since the frame moves the clock. It is one frame past t0 + 2000.
    double bumpedAt = runtime().now();
    EXPECT_TRUE(c().hasCrashed);
    EXPECT_EQ(c().player->currentLabel(), "bumpright");
    EXPECT_FALSE(c().isMiniGameStarted);
    EXPECT_FALSE(c().isAttacking);
    EXPECT_EQ(c().minigameCounter, 0);
    EXPECT_EQ(c().energyGained, 0) << "the next heart adds nothing";
    EXPECT_FALSE(cheer.isAttacking);
    EXPECT_EQ(cheer.currentLabel(), "runleft");
    EXPECT_EQ(tug->parent(), nullptr);
    EXPECT_FALSE(him.isAttacked);
    int energyNow = energy();
    run("wait 1000\ntap " + flirt);
    EXPECT_EQ(c().minigameCounter, 0) << "the duel's timer is unhooked";
    EXPECT_EQ(energy(), energyNow) << "the flirt button's clicks are no duel taps any more";
    // Waits out the rest of 3500 ms since the bump, half a second more than the caught pop-up
    // lasts. The duel pop-up's own end, at t0 + 3000, has passed by then, so a banner shown there
    // would be counted as well.
    run("wait " + std::to_string(bumpedAt + 3500 - runtime().now()));
    auto hides = timesOf("service", "unserved type=\"HIDEBANNER\"", t0);
    auto shows = timesOf("service", "unserved type=\"SHOWTOPBANNER\"", t0);
    ASSERT_EQ(hides.size(), 2u) << out.str();
    EXPECT_NEAR(hides[0], t0, 0.05) << "the duel pop-up";
    EXPECT_NEAR(hides[1], bumpedAt, 0.05) << "the caught pop-up";
    ASSERT_EQ(shows.size(), 1u) << "the duel pop-up's closing leaves the banner to the caught pop-up's";
    EXPECT_NEAR(shows[0], bumpedAt + 3000, 0.05);
}

}  // namespace
}  // namespace perky_pemma::test
