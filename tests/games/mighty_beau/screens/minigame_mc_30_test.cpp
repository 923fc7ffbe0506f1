/*
 * Drives the duel from its start to a win or a loss and checks what each outcome does to the
 * runner. A duel begins when the runner is paused, given a kind in tk and told to playGeek(); the
 * two sides then approach, clash, and from there the power rises each frame and falls with each
 * tap. Reaching the top costs a life, reaching the bottom beats the geek. Afterwards a wait in
 * milliseconds, not in frames, hands play back to the runner or ends the level.
 */
#include "games/mighty_beau/screens/minigame_mc_30.h"

#include "tests/games/mighty_beau/mighty_fixture.h"

namespace mighty_beau::test {
namespace {

// Kept apart from the gtest fixture so that one test can build several modules, one for each case
// of a table.
struct DuelModule : MightyModule {
    using MightyModule::MightyModule;
    /// A duel against kind `kind` in level n, run up to its clash.
    game_mc_2& duelIn(int n, int kind) {
        unlockAll();
        game_mc_2& r = quietLevel(n);
        // The pause and the kind must be set before playGeek(), as a catch in the runner would
        // leave them.
        enter([&] {
            r.pauseGame = true;
            r.tk = kind;
            r.playGeek();
        });
        int approach = 0;
        while (!duel().duel()->clashed() && approach < 100) {
            frames(1);
            ++approach;
        }
        // The gap of 650 px closes by 20 px a frame: 32 frames leave 10 px, and the 33rd brings
        // the sides together.
        EXPECT_EQ(approach, 33);  // 10 px a frame from either side, from x 150 and 800
        return r;
    }
    void tapButton() {
        enter([&] { tap(*duel().find("tap_btn")); });
    }
};
struct Duel : ::testing::Test, DuelModule {};

// Frames after the clash until a loss takes a life or a win sends its achievement.
TEST_F(Duel, OutcomeByLevelKindAndTapPattern) {
    struct Case {
        int level, kind;
        bool tapEachFrame;
        bool won;
        int frame;
    };
    for (const Case& c : {Case{1, 2, false, false, 50}, Case{3, 4, false, false, 50}, Case{2, 1, false, false, 45},
                          Case{1, 2, true, true, 6}, Case{2, 3, true, true, 7}, Case{4, 5, true, true, 7},
                          Case{1, 1, true, true, 6}}) {
        // A module of its own keeps lives, store and trace from leaking between cases. The "t"
        // tells apart the two cases that share level 1 and kind 2.
        DuelModule d("table" + std::to_string(c.level) + std::to_string(c.kind) + (c.tapEachFrame ? "t" : ""));
        game_mc_2& r = d.duelIn(c.level, c.kind);
        int frame = 0;
        while (frame < 100) {
            // The tap comes before the frame, so each round lowers the power first and raises it
            // after.
            if (c.tapEachFrame) d.tapButton();
            d.frames(1);
            ++frame;
            if (r.lifes < 3 || d.count("host", "ACH_18")) break;
        }
        // In level 1 the power starts at 0.5 and gains 0.01 a frame, so it is full after 50
        // frames. With a 0.1 tap each frame it loses 0.09 a round: 0.05 remains after five rounds,
        // and the sixth tap takes it below zero. From level 2 on a tap is worth 0.09, which costs
        // one more round in the cases here.
        EXPECT_EQ(frame, c.frame) << "level " << c.level << " kind " << c.kind;
        EXPECT_EQ(r.lifes, c.won ? 3 : 2) << "level " << c.level << " kind " << c.kind;
        EXPECT_EQ(d.count("host", "ACH_18"), c.won ? 1u : 0u);
    }
}

TEST_F(Duel, ThePowerLineShowsThePowerAsTheScaleOfItsMask) {
    game_mc_2& r = duelIn(1, 3);
    auto* mask = duel().find("Powerline_mc.Mask_mc");
    EXPECT_EQ(duel().find("Powerline_mc.fill")->mask(), mask);  // the meter's fill shows P of its length
    EXPECT_DOUBLE_EQ(mask->scaleX(), 0.5);
    frames(10);
    // Ten frames add 0.01 each, and the single tap below takes all of it back.
    EXPECT_NEAR(mask->scaleX(), 0.6, 1e-9);
    tapButton();
    EXPECT_NEAR(mask->scaleX(), 0.5, 1e-9);
    EXPECT_NEAR(duel().find("Blast_mc")->x(), 760 - 610 * 0.5, 1e-9);  // C = L - |L - G| P with G = 150
    (void)r;
}

TEST_F(Duel, TapsBeforeTheClashOrOffTheButtonDoNothing) {
    unlockAll();
    game_mc_2& r = quietLevel(1);
    enter([&] {
        r.pauseGame = true;
        r.tk = 2;
        r.playGeek();
    });
    // Five frames are well inside the approach of 33, so this tap lands before the clash and must
    // leave the power at its starting 0.5.
    frames(5);
    tapButton();
    while (!duel().duel()->clashed()) frames(1);
    EXPECT_DOUBLE_EQ(duel().duel()->power(), 0.5);
    enter([&] {
        runtime.pointer().press({60, 700});
        runtime.pointer().release({60, 700});
    });
    EXPECT_DOUBLE_EQ(duel().duel()->power(), 0.5);
}

TEST_F(Duel, AWinCountsTowardTheAchievementsAndResumesTheRunnerASecondLater) {
    // The stored count starts at 1, so the two wins bring it to 2 and then 3, and ACH_19 is
    // expected at 3.
    writeStore(R"({"previouslyViewed":true,"levelScore":[0,0,0,0],"bestScore":[10000,10000,10000,10000],
                  "levelCompleted":[true,true,true,true],"geekAttacked":1})");
    game_mc_2& r = quietLevel(2);
    for (int won = 2; won <= 3; ++won) {
        enter([&] {
            r.pauseGame = true;
            r.tk = 3;
            r.playGeek();
        });
        while (!duel().duel() || !duel().duel()->clashed()) frames(1);
        // The trace keeps the first round's ACH_18, so in the second round only the lines after
        // this mark can tell that the new win has come.
        size_t from = mark();
        while (!count("host", "ACH_18") || lines({"host"}, from).empty()) {
            tapButton();
            frames(1);
        }
        EXPECT_EQ(movie->store("1343").onDisk()["geekAttacked"], won);
        std::vector<std::string> keys{"host unlock key=ACH_18"};
        if (won >= 3) keys.push_back("host unlock key=ACH_19");
        EXPECT_EQ(lines({"host"}, from), keys) << won;
        EXPECT_EQ(duel().child<rt::Clip>("geek_mc")->currentFrame(), 7);  // kind 3 beaten
        // The two waits bracket one second: at 990 ms the duel still shows, at 1010 ms the runner
        // plays again.
        wait(990);
        EXPECT_EQ(duel().currentFrame(), 2);
        EXPECT_TRUE(r.pauseGame);
        wait(20);
        EXPECT_EQ(duel().currentFrame(), 1);
        EXPECT_FALSE(r.pauseGame);
    }
}

TEST_F(Duel, TheThirdLifeLostEndsTheLevelAfterTheLossWait) {
    // The wait after a loss depends on the kind that won, 4 seconds for kind 2 and 7 seconds for
    // kind 5.
    for (auto [kind, waitMs] : {std::pair{2, 4000.0}, {5, 7000.0}}) {
        DuelModule d("lives" + std::to_string(kind));
        d.unlockAll();
        game_mc_2& r = d.quietLevel(4);
        for (int life = 3; life >= 1; --life) {
            d.enter([&] {
                r.pauseGame = true;
                r.kissflag = false;  // as a catch leaves it
                r.tk = kind;
                r.playGeek();
            });
            for (int f = 0; r.lifes == life && f < 200; ++f) d.frames(1);
            ASSERT_EQ(r.lifes, life - 1) << "kind " << kind << " duel frame " << d.duel().currentFrame()
                                         << " clashed " << (d.duel().duel() ? d.duel().duel()->clashed() : -1);
            EXPECT_TRUE(r.kissflag);
            EXPECT_EQ(r.childByName("life" + std::to_string(life))->alpha(), 0.5);
            // The label is built from the kind, not from the level, which is 4 throughout.
            EXPECT_EQ(d.duel().child<rt::Clip>("player1_mc")->currentLabel(), "level" + std::to_string(kind));
            // Checks 20 ms before the end of the wait and again 20 ms after it.
            d.wait(waitMs - 20);
            EXPECT_EQ(d.root().currentFrameLabel(), "lblgame") << kind << " " << life;
            d.wait(40);
            // After the last life the level ends instead of resuming, so these checks hold only
            // while lives remain.
            if (life > 1) {
                EXPECT_EQ(d.duel().currentFrame(), 1);
                EXPECT_FALSE(r.pauseGame);
            }
        }
        EXPECT_EQ(d.root().currentFrameLabel(), "game_over") << kind;
        EXPECT_TRUE(d.runtime.trace().contains("analytics", "MBU - Lose (4)"));
    }
}

}  // namespace
}  // namespace mighty_beau::test
