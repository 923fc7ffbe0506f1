/*
 * Plays bumps in a running game: a walker is put on the heroine, checkCollisionWithPlayer runs,
 * and the followers, labels, counters and pop-ups are read afterwards. The first fixture shows who
 * can be bumped and what it costs, the second how a bump breaks off a duel. Changes to clips are
 * made inside enter, and frames or wait let the game go on. A bump takes her control away until
 * her own clip reaches the end of the stun.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "tests/games/Perky_Pemma/screens/play_fixture.h"

namespace perky_pemma::test {
namespace {

// Level 4 (a teacher and two geeks); the walker is put on the heroine and its bump test run at once.
struct PerkyBumpTest : PlayFixture {
    Controller& ctl = play(4);

    // Looked up at each call, so a test that plays the level again reads the array as it is then.
    Walker& teacher() { return *ctl.teachersArray.at(0); }
    Walker& geek() { return *ctl.geeksArray.at(0); }
    // The offset 0 puts the walker where she stands; right is its direction, which decides between
    // expright and expleft.
    void bump(Walker& w, bool right = true) {
        placeAt(w, 0, right);
        enter([&] { ctl.checkCollisionWithPlayer(w); });
    }
    // Gives her followers without playing the flirts. guysAttracted is raised by hand because
    // attaching does not count it, and it has to match the array, as a bump lowers both.
    void follow(int n) {
        for (int i = 0; i < n; ++i)
            enter([&] {
                ctl.attachGuyBehindPlayer(guy(static_cast<size_t>(i)));
                ctl.arrangeFollowersArray(true);
                ++heroine().guysAttracted;
            });
    }
    void free() {
        // She has control before the bump, so finding canMove false afterwards is the bump's
        // doing.
        enter([&] { heroine().canMove = true; });
    }
};

TEST_F(PerkyBumpTest, AGeekTakesTheOldestFollowerATeacherTheTwoOldest) {
    struct Case {
        bool teacher;
        int followers, left;
    };
    // The loss stops at zero: a teacher takes two of three, but only the one there is from a
    // single follower.
    for (Case k : {Case{false, 0, 0}, Case{false, 1, 0}, Case{false, 2, 1}, Case{false, 3, 2}, Case{true, 0, 0},
                   Case{true, 1, 0}, Case{true, 2, 0}, Case{true, 3, 1}}) {
        play(4);
        follow(k.followers);
        // Kept to compare identity, not just the count: followers leave from the front of the
        // array, so the same object must still be at the back.
        Follower* newest = k.followers ? c().followerArray.back().get() : nullptr;
        free();
        Walker& w = k.teacher ? teacher() : geek();
        bump(w);
        std::string what = std::string(k.teacher ? "teacher" : "geek") + " with " + std::to_string(k.followers);
        EXPECT_EQ(c().followerArray.size(), static_cast<size_t>(k.left)) << what;
        EXPECT_EQ(heroine().guysAttracted, k.left) << what;
        EXPECT_EQ(text("mc_hud.txt_target"), std::to_string(k.left) + "/10") << what;
        if (k.left) {
            EXPECT_EQ(c().followerArray.back().get(), newest) << what << ": the newest stays";
        }
        EXPECT_TRUE(c().hasCrashed) << what << ": the bonus is lost all the same";
        EXPECT_TRUE(heroine().crashed) << what;
        EXPECT_FALSE(heroine().canMove) << what;
        EXPECT_EQ(heroine().currentLabel(), "bumpright") << what;
        EXPECT_EQ(w.currentLabel(), "expright") << what;
        EXPECT_EQ(child("mc_popup_caught").currentFrame(), 2) << what;
        EXPECT_EQ(child("mc_popup_caught.mc_text").currentLabel(), k.teacher ? "teacher" : "geek") << what;
    }
}

TEST_F(PerkyBumpTest, WhoCanBeBumped) {
    struct Case {
        const char* label;
        bool bumped;
    };
    // She has control in each row, so the label alone decides whether the bump counts.
    for (Case k : {Case{"rhalt", true}, Case{"lhalt", true}, Case{"fastright", true}, Case{"fastleft", true},
                   Case{"rightattack", true}, Case{"leftattack", true}, Case{"bumpright", false},
                   Case{"godright", false}, Case{"godleft", false}, Case{"throwright", false},
                   Case{"throwleft", false}, Case{"blank", false}}) {
        play(4);
        free();
        enter([&] { heroine().gotoAndStop(k.label); });
        bump(geek());
        EXPECT_EQ(c().hasCrashed, k.bumped) << k.label;
    }
}

TEST_F(PerkyBumpTest, AStunnedHeroineAWalkerInItsReactionAndADodgeLetWalkersPass) {
    free();
    bump(geek());
    ASSERT_TRUE(heroine().crashed);
    // The follower joins after the first bump, so a second bump would show as a loss in
    // guysAttracted.
    follow(1);
    bump(teacher());
    EXPECT_EQ(heroine().guysAttracted, 1) << "stunned, she cannot be bumped again";

    play(4);
    free();
    enter([&] { geek().gotoAndStop("expright"); });
    enter([&] { ctl.checkCollisionWithPlayer(geek()); });
    EXPECT_FALSE(c().hasCrashed) << "a walker in its reaction bumps nobody";

    play(4);
    free();
    // Only her height changes and her label stays one that can be bumped, so it is the missing
    // overlap that lets the geek pass.
    enter([&] { heroine().setY(heroine().y() + 150); });
    bump(geek());
    EXPECT_FALSE(c().hasCrashed) << "dodged, the hit areas do not overlap";
}

TEST_F(PerkyBumpTest, SheGetsControlBackAtFrameSixtyAndTheWalkerWalksOnAfterItsReaction) {
    free();
    // Her label gives the side: lhalt leads to bumpleft and, after the stun, back to lhalt.
    enter([&] { heroine().gotoAndStop("lhalt"); });
    bump(teacher(), false);
    bump(geek());
    EXPECT_EQ(heroine().currentLabel(), "bumpleft");
    EXPECT_EQ(teacher().currentLabel(), "expleft");
    frames(8);
    EXPECT_EQ(teacher().currentLabel(), "expleft");
    frames(1);
    EXPECT_EQ(teacher().currentLabel(), "runleft") << "the teacher's reaction ends at its frame 10";
    // The steps add up to 8 + 1 + 49 + 1 = 59, which takes her clip from frame 1 to frame 60; the
    // geek's touch during the stun must not start it over.
    frames(49);
    EXPECT_TRUE(heroine().crashed);
    frames(1);
    EXPECT_FALSE(heroine().crashed);
    EXPECT_TRUE(heroine().canMove);
    EXPECT_EQ(heroine().currentLabel(), "lhalt");
}

TEST_F(PerkyBumpTest, ABumpDuringAFlirtEndsItAndKeepsTheMeterProgress) {
    Walker& him = placeAt(guy(0), 100);
    pressFlirt();
    // The meter starts at 1, so 15 frames bring it to 16, the progress kept in damageDone for the
    // next flirt.
    frames(15);
    free();
    bump(geek());
    EXPECT_FALSE(ctl.isAttacking);
    EXPECT_EQ(him.damageDone, 16);
    EXPECT_FALSE(him.isAttacked);
    EXPECT_EQ(heroine().currentLabel(), "bumpright");
    // From 16 these frames would carry a running meter past its win at 37.
    frames(30);
    EXPECT_FALSE(him.isDead) << "the meter no longer runs";
}

// Level 2: a duel with a cheerleader cut short by a geek.
struct PerkyBumpDuelTest : PlayFixture {
    // Members are initialised in the order they are declared, so the level runs before the guy and
    // the cheerleader are fetched and placed.
    Controller& ctl = play(2);
    Walker& him = placeAt(guy(0), 100);
    Walker& cheer = placeAt(*ctl.cheerLeadersArray.at(0), 300, false);
    // Banner events as time and type in one string, so a single comparison checks their order and
    // their moments.
    std::vector<std::string> services;

    void SetUp() override {
        // The listeners are added once the level has been started, so events sent during that call
        // are not recorded.
        enter([&] {
            for (const char* type : {"HIDEBANNER", "SHOWTOPBANNER"})
                runtime.stage().addEventListener(
                    type, rt::Handler::fn(runtime.systemMovie(), type, [this](rt::Event& e) {
                        services.push_back(std::to_string(static_cast<long>(runtime.now())) + " " +
                                           std::string(e.type()));
                    }));
        });
    }
    std::string at(double t, const char* type) { return std::to_string(static_cast<long>(t)) + " " + type; }
};

TEST_F(PerkyBumpDuelTest, ABumpCancelsTheDuelAndTheLaterPopUpBringsTheBannerBack) {
    double t0 = runtime.now();
    setEnergy(46);
    pressFlirt();
    releaseFlirt();
    // The duel's timer ticks once in each of these seconds, which brings minigameCounter to 2.
    for (int i = 0; i < 2; ++i) wait(1000);
    // Kept so that this bar can still be examined after the bump has detached it, and told apart
    // from the next one.
    rt::Clip* tug = him.minibar.get();
    ASSERT_EQ(ctl.minigameCounter, 2);
    enter([&] {
        heroine().canMove = true;
        heroine().setX(heroine().x());
    });
    Walker& geek = *ctl.geeksArray.at(0);
    placeAt(geek, 0);
    enter([&] { ctl.checkCollisionWithPlayer(geek); });
    EXPECT_FALSE(ctl.isMiniGameStarted);
    EXPECT_FALSE(ctl.isAttacking);
    EXPECT_EQ(ctl.minigameCounter, 0);
    // With zero gained, a heart at 46 leaves the bar at 46, so a broken-off duel pays nothing.
    EXPECT_EQ(ctl.energyGained, 0) << "the next heart adds nothing";
    EXPECT_FALSE(cheer.isAttacking);
    EXPECT_EQ(cheer.currentLabel(), "runleft") << "back to her label from before";
    EXPECT_EQ(tug->currentLabel(), "blank");
    EXPECT_EQ(tug->parent(), nullptr);
    EXPECT_FALSE(him.minibarCreated);
    EXPECT_FALSE(him.isAttacked);
    EXPECT_EQ(him.currentLabel(), "runright");
    EXPECT_TRUE(child("cheerlazerlane1").graphics().empty());
    EXPECT_TRUE(heroineSteps());
    EXPECT_EQ(heroine().currentLabel(), "bumpright");
    // One whole timer period; a timer still hooked up would raise the counter to 1.
    wait(1000);
    EXPECT_EQ(ctl.minigameCounter, 0) << "the duel's timer is unhooked";
    int energyNow = energy().currentFrame();
    tapFlirt();
    EXPECT_EQ(energy().currentFrame(), energyNow) << "the flirt button's clicks are no duel taps any more";
    // Waits until exactly 5000 after the start. The duel's pop-up hid the banner at 0 and the
    // caught pop-up hid it again at 2000, and only the end of the second may show it.
    wait(t0 + 5000 - runtime.now());
    EXPECT_EQ(services, (std::vector<std::string>{at(t0, "HIDEBANNER"), at(t0 + 2000, "HIDEBANNER"),
                                                  at(t0 + 5000, "SHOWTOPBANNER")}))
        << "the duel pop-up's closing leaves the banner to the caught pop-up's";
    // Sixty frames cover the whole stun, so she can flirt again.
    frames(60);
    placeAt(him, 100);
    pressFlirt();
    ASSERT_NE(him.minibar.get(), nullptr);
    EXPECT_NE(him.minibar.get(), tug) << "a new bar";
    EXPECT_EQ(him.minibar->currentFrame(), 50);
}

}  // namespace
}  // namespace perky_pemma::test
