/*
 * Plays the tug-of-war that a flirt becomes when a rival is on screen, from the first press to
 * either outcome. The bar starts at frame 50: a counted tap pulls it down by 10, a rivals' push
 * moves it up by 10, and the duel is won at the bottom or lost at 100. Ticks come every 1000 ms;
 * they decide when rivals push and allow two counted taps each, while each tap costs one energy
 * frame even if it is not counted. A test therefore opens the duel, lifts the pop-up's pause, and
 * then alternates ticks and taps.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/screens/minigame_bar.h"
#include "kit/host/host.h"
#include "tests/games/Perky_Pemma/screens/play_fixture.h"

namespace perky_pemma::test {
namespace {

// Stands in for the host and keeps the keys in the order they arrive, so a test can compare the
// whole list.
struct KeyHost : kit::Host {
    std::vector<std::string> keys;
    void unlockAchievement(const std::string& key) override { keys.push_back(key); }
};

// Level 2: a hot guy 100 px right of the heroine, a cheerleader on screen beside him.
struct PerkyDuelTest : PlayFixture {
    KeyHost host;
    // Members are initialised in the order they are declared, so the level must come before the
    // two walkers that are looked up in it.
    Controller& ctl = play(2);
    Walker& him = placeAt(guy(0), 100);
    Walker& cheer = placeAt(*ctl.cheerLeadersArray.at(0), 300, false);

    // The host is installed after the level has started but before the test body opens a duel,
    // early enough for a key sent by a win.
    void SetUp() override { root().setPackageClass(&host); }
    // Reads the guy's current bar on each call. Tests that look at the bar after a duel's end keep
    // the pointer from before the deciding tick or tap.
    rt::Clip* bar() { return him.minibar.get(); }
    void ticks(int n) {  // one duel tick each, in steps the timer's own sums land on
        for (int i = 0; i < n; ++i) wait(1000);
    }
    /// The first duel's pop-up opened and its pause lifted, as its own frame script does.
    void startDuel() {
        pressFlirt();
        releaseFlirt();
        enter([&] { ctl.gamePaused = ctl.pausedForMiniGame = false; });
    }
};

TEST_F(PerkyDuelTest, ACheerleaderOnScreenTurnsTheFlirtIntoADuel) {
    setEnergy(46);
    // The pause has to be read inside the same enter call, because by the time enter returns the
    // pop-up's script has already lifted it.
    bool pausedWhileOpening = false;
    enter([&] {
        ctl.attackHotGuy();
        pausedWhileOpening = ctl.gamePaused && ctl.pausedForMiniGame;
    });
    EXPECT_TRUE(pausedWhileOpening);
    EXPECT_FALSE(ctl.gamePaused) << "the pop-up's own script resumes once the opening is over";
    EXPECT_FALSE(ctl.pausedForMiniGame);
    EXPECT_TRUE(ctl.isMiniGameStarted);
    EXPECT_TRUE(cheer.isAttacking);
    EXPECT_EQ(cheer.preLabel, "runleft");
    EXPECT_EQ(cheer.currentLabel(), "lhalt") << "she faces the guy, who stands at her left";
    EXPECT_EQ(him.attackersArray.size(), 1u);
    EXPECT_FALSE(child("cheerlazerlane1").graphics().empty()) << "her red line";
    EXPECT_EQ(dynamic_cast<rt::Clip*>(him.childByName("mc_heart"))->currentLabel(), "blank");
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->currentFrame(), 50);
    EXPECT_EQ(bar()->parent(), &child("mc_miniholder"));
    EXPECT_TRUE(traced("sound", "Fight"));
    EXPECT_EQ(ctl.cheerMiniPopupCount, 1);
    EXPECT_EQ(child("mc_popup_minigame").currentLabel(), "popup");
    EXPECT_EQ(child("mc_popup_minigame.mc_text").currentLabel(), "cheer");
    // In a plain flirt 40 frames would be enough to drain six energy frames and win the guy, so an
    // unchanged 46 shows that the duel has taken over.
    frames(40);
    EXPECT_EQ(energy().currentFrame(), 46) << "the meter no longer drains";
}

TEST_F(PerkyDuelTest, RivalsOffScreenDoNotJoinAndTheFlirtStaysPlain) {
    // She stands at x 512, so 512 + 700 = 1212 puts the rival past the right edge.
    placeAt(cheer, 700);  // x 1212: beyond 1024
    pressFlirt();
    EXPECT_TRUE(ctl.isAttacking);
    EXPECT_FALSE(ctl.isMiniGameStarted);
    EXPECT_EQ(ctl.cheerMiniPopupCount, 0);
}

TEST_F(PerkyDuelTest, ADuelWonByCountedTaps) {
    setEnergy(46);
    startDuel();  // the release's click is the first tap: it costs energy, nothing is counted yet
    EXPECT_EQ(energy().currentFrame(), 45);
    EXPECT_EQ(bar()->currentFrame(), 50);
    // Six taps cost six energy frames, 45 to 39, but only two per tick count, so the bar goes 50,
    // 30, 10.
    for (int tick = 1; tick <= 2; ++tick) {
        wait(1000);
        tapFlirt();
        tapFlirt();
        tapFlirt();  // a third tap in one tick only costs energy
    }
    EXPECT_EQ(bar()->currentFrame(), 10) << "four counted pulls; no push before the fourth tick";
    EXPECT_EQ(energy().currentFrame(), 39);
    // This is the third tick, still one short of the cheerleader's first push, so a single counted
    // tap takes the bar from 10 to its end.
    ticks(1);
    rt::Clip* tug = bar();
    tapFlirt();
    EXPECT_EQ(tug->currentLabel(), "blank");
    EXPECT_TRUE(dynamic_cast<MinigameBar*>(tug)->removed);
    EXPECT_EQ(tug->parent(), nullptr);
    EXPECT_TRUE(him.isDead);
    EXPECT_TRUE(him.makeFollower);
    EXPECT_EQ(heroine().guysAttracted, 1);
    EXPECT_TRUE(cheer.thrown);
    EXPECT_EQ(cheer.currentLabel(), "throwleft");
    EXPECT_FALSE(ctl.isMiniGameStarted);
    EXPECT_FALSE(ctl.isAttacking);
    EXPECT_FALSE(ctl._canFlirt);
    EXPECT_EQ(ctl.energyGained, 11) << "the heart dropped is worth 11 per rival";
    EXPECT_TRUE(ctl.canCreateCheerLeader) << "a replacement is asked for";
    EXPECT_EQ(host.keys, std::vector<std::string>{"ACH_14"});
    EXPECT_TRUE(traced("sound", "Level1_3"));
    // The energy stood at 39 and the winning tap made it 38; this further tap must leave it there.
    tapFlirt();
    EXPECT_EQ(energy().currentFrame(), 38) << "one tap of the winning tick: the tap handler is gone after it";
    frames(8);
    EXPECT_EQ(cheer.parent(), nullptr) << "her throw takes her off her lane at its frame 8";
    wait(1400);
    EXPECT_TRUE(ctl._canFlirt) << "1400 ms after the win";
}

TEST_F(PerkyDuelTest, UntouchedTheCheerleaderWinsOnTheTwentiethTickAndTheGuyWalksOff) {
    startDuel();
    ticks(3);
    EXPECT_EQ(bar()->currentFrame(), 50);
    ticks(1);
    EXPECT_EQ(bar()->currentFrame(), 60) << "her first push, on the fourth tick";
    // A lone cheerleader pushes on every fourth tick. After 19 ticks she has pushed four times, at
    // 4, 8, 12 and 16, which gives 90; the push at tick 20 reaches 100.
    ticks(15);
    EXPECT_EQ(bar()->currentFrame(), 90);
    rt::Clip* tug = bar();
    ticks(1);  // the twentieth tick, and the frame that falls with it
    EXPECT_TRUE(dynamic_cast<MinigameBar*>(tug)->removed);
    EXPECT_EQ(tug->currentLabel(), "blank");
    EXPECT_TRUE(him.isDead);
    EXPECT_FALSE(him.makeFollower);
    EXPECT_EQ(heroine().guysAttracted, 0);
    EXPECT_TRUE(cheer.canVanish);
    EXPECT_EQ(cheer.currentLabel(), "runleft");
    EXPECT_TRUE(ctl.throwAni);
    EXPECT_EQ(heroine().currentLabel(), "throwright");
    EXPECT_EQ(heroine().preLabel, "rhalt");
    EXPECT_FALSE(ctl.isMiniGameStarted) << "his exit animation made the walk-off follower";
    EXPECT_EQ(him.parent(), nullptr);
    // The walk-off follower may be on either outer lane, so both are searched. He never enters
    // followerArray, which holds only guys she has won.
    Follower* off = nullptr;
    for (const auto& o : child("lane3").children())
        if (auto* f = dynamic_cast<Follower*>(o.get())) off = f;
    for (const auto& o : child("lane1").children())
        if (auto* f = dynamic_cast<Follower*>(o.get())) off = f;
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->currentLabel(), "left") << "he left by dieleft";
    EXPECT_TRUE(ctl.followerArray.empty());
    frames(19);
    EXPECT_NE(off->parent(), nullptr);
    frames(1);
    EXPECT_EQ(off->parent(), nullptr) << "100 px walked";
    // The throw is still running 83 frames after the losing tick and over at 84, counted as 19 + 1
    // + 63 and then 1.
    frames(63);
    EXPECT_TRUE(ctl.throwAni);
    frames(1);
    EXPECT_FALSE(ctl.throwAni) << "her thrown animation's frame 86";
    EXPECT_TRUE(heroine().canMove);
    EXPECT_NE(heroine().currentLabel(), "throwright");
}

TEST_F(PerkyDuelTest, ADuelLostDuringTheTransformationThrowsHerNot) {
    startDuel();
    // Nineteen ticks leave the bar at 90, one push from a loss, so the transformation can be
    // started just before the duel is decided.
    ticks(19);
    ASSERT_EQ(bar()->currentFrame(), 90);
    enter([&] {  // a heart fills the bar just before the rivals' last push
        // One frame below the last, so the gain of 11 is sure to fill the meter and start the
        // transformation.
        energy().gotoAndStop(energy().totalFrames() - 1);
        ctl.energyGained = 11;
        ctl.increaseEnergy();
    });
    ASSERT_TRUE(ctl.godModeAni);
    ASSERT_EQ(heroine().currentLabel(), "godright");
    ticks(1);
    EXPECT_TRUE(him.isDead) << "the duel is lost";
    EXPECT_FALSE(him.makeFollower);
    EXPECT_FALSE(ctl.throwAni) << "the transformation's own end gives control back";
    EXPECT_EQ(heroine().currentLabel(), "godright");
    EXPECT_FALSE(heroine().canMove);
    frames(69);
    EXPECT_FALSE(ctl.godModeAni);
    EXPECT_TRUE(heroine().godMode);
    EXPECT_TRUE(heroine().canMove);
    EXPECT_FALSE(ctl.throwAni);
}

// Labels for the left, running or halted, must give throwleft and those for the right throwright,
// so that the animation which later clears throwAni is found from each of them.
TEST_F(PerkyDuelTest, ThrownAfterALostDuelWhateverLabelSheShowsShePicksASide) {
    for (const char* label : {"fastleft", "rhalt", "fastright", "lhalt"}) {
        enter([&] {
            // Cleared in each round so that the check below proves this very call set it again.
            ctl.throwAni = false;
            heroine().gotoAndStop(label);
            ctl.throwPlayer();
        });
        std::string l = label;
        bool left = l == "fastleft" || l == "lhalt";
        EXPECT_EQ(heroine().currentLabel(), left ? "throwleft" : "throwright") << label;
        EXPECT_TRUE(ctl.throwAni);
    }
    frames(86);
    EXPECT_FALSE(ctl.throwAni) << "the animation that clears it plays";
}

// Taps in the first two ticks bring the bar to 10. Energy is cut to 3 only then, so that the
// earlier taps cannot end the level; the last tap makes it 2, the frame at which the level is
// lost, and also wins the duel.
TEST_F(PerkyDuelTest, AWinningTapThatEmptiesTheEnergyWinsTheDuelThenLosesTheLevel) {
    startDuel();
    ticks(1);
    tapFlirt();
    tapFlirt();
    ticks(1);
    tapFlirt();
    tapFlirt();
    ticks(1);
    setEnergy(3);
    tapFlirt();
    EXPECT_TRUE(him.isDead);
    EXPECT_EQ(heroine().guysAttracted, 1);
    EXPECT_EQ(ctl.lostBy, "energy");
    EXPECT_FALSE(ctl.levelRunning);
}

// A counted tap pulls 30 instead of 10 here: 50 to 20, and the second goes past the end.
TEST_F(PerkyDuelTest, InGodModeTwoCountedTapsWin) {
    enter([&] { heroine().godMode = true; });
    startDuel();
    ticks(1);
    tapFlirt();
    EXPECT_EQ(bar()->currentFrame(), 20);
    tapFlirt();
    EXPECT_TRUE(him.isDead);
}

// More or stronger rivals push sooner: one cheerleader on the fourth tick, two on the third, and
// the queen on the second with or without company.
TEST_F(PerkyDuelTest, TheCadenceByWhoJoined) {
    struct Case {
        const char* what;
        int queens, cheers;
        int firstPush;
    };
    for (const Case& k : {Case{"two cheerleaders", 0, 2, 3}, Case{"the queen", 1, 0, 2}, Case{"queen and one", 1, 1, 2}}) {
        // Each case starts the level anew, so the walkers are looked up again through guy and c;
        // him and cheer were bound to those of the first level.
        play(2);
        placeAt(guy(0), 100);
        for (int i = 0; i < k.cheers; ++i) placeAt(*c().cheerLeadersArray.at(static_cast<size_t>(i)), 200 + 50 * i);
        if (k.queens) placeAt(*c().promQueen, 150);
        // The pop-up comes only for the first duel. A count of 1 skips it, so there is no pause to
        // lift before ticking.
        enter([&] { c().cheerMiniPopupCount = 1; });  // no pop-up
        int counted = c().minigameCounter;
        enter([&] { c().attackHotGuy(); });
        rt::Clip* tug = guy(0).minibar.get();
        ASSERT_NE(tug, nullptr) << k.what;
        ticks(k.firstPush - 1);
        EXPECT_EQ(tug->currentFrame(), 50) << k.what;
        ticks(1);
        EXPECT_EQ(tug->currentFrame(), 60) << k.what;
        EXPECT_EQ(c().energyGained, 11 * (k.queens + k.cheers)) << k.what;
        EXPECT_EQ(counted, 0);
    }
}

TEST_F(PerkyDuelTest, TheSpecialBoysWholeGroupJoinsWhenOneGirlIsOnScreen) {
    Controller& c3 = play(3);
    Walker& boy = *c3.specialBoy;
    placeAt(boy, 100);
    // Only the first of the four is moved on screen; one is enough to bring in the whole group,
    // and 4 rivals at 11 each make the 44 below.
    placeAt(*c3.famousFourArray.at(0), 250);
    pressFlirt();
    releaseFlirt();
    EXPECT_EQ(boy.attackersArray.size(), 4u) << "off-screen girls included";
    EXPECT_EQ(c3.cheerMiniPopupCount, 0) << "no pop-up for the famous four";
    ticks(1);
    EXPECT_EQ(boy.minibar->currentFrame(), 60) << "they push on every tick";
    EXPECT_EQ(c3.energyGained, 44);
}

}  // namespace
}  // namespace perky_pemma::test
