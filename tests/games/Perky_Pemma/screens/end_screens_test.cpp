/*
 * Plays levels to the end of their clock and checks the win, game-win and loss panels: texts,
 * buttons, events, score and the way back into play. Each round sets the follower count through
 * runOut, then waits 4000 ms for the panel's intro before touching buttons. State carries over
 * between rounds, namely the running score, the host's keys and the stacked overlays, so later
 * expectations build on the earlier ones.
 */
#include "tests/games/Perky_Pemma/screens/level_end_fixture.h"

namespace perky_pemma::test {
namespace {

struct PerkyEndScreensTest : LevelEndFixture {
    /// Skip where the page offers it, else start flirting.
    void skipTutorial() {
        // The page shown decides which button can be tapped, so visibility is read first; both
        // ways end with the level running.
        bool skip = game().find("tutorial.btn_skiptut")->visible();
        tap(centreOf(skip ? "tutorial.btn_skiptut" : "tutorial.btn_startflirt"));
    }
};

TEST_F(PerkyEndScreensTest, TheWinScreenAddsTheScoreOverReplaysAndWiresItsPanel) {
    listen({"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"});
    unlockAll();
    hosted(3);
    runOut(7);
    EXPECT_TRUE(traced("sound", "link=\"Level_win\""));
    // Seven followers at 200 each make 1400, and the bonus of 2000 brings the total to 3400.
    EXPECT_EQ(text("mc_levelwin.txt_target"), "7 x 200");
    EXPECT_EQ(text("mc_levelwin.txt_bonus"), "2000");
    EXPECT_EQ(text("mc_levelwin.txt_score"), "3400");
    EXPECT_EQ(child("mc_levelwin.mc_car").currentLabel(), "car3");
    EXPECT_EQ(game().find("mc_levelwin.btn_playagain"), nullptr) << "no buttons during the intro";
    wait(4000);
    EXPECT_EQ(child("mc_levelwin").currentLabel(), "win");
    EXPECT_EQ(child("mc_levelwin.mctext").currentLabel(), "l3");
    // The array counts from 0, so index 3 is level 4, opened by winning level 3.
    EXPECT_EQ(c().SOData->data()["levelUnlocked"][3], 1);
    EXPECT_EQ(c().SOData->flushCount(), 0) << "the unlock is left to the platform's write";
    for (const char* hub : {"moreGames_btn", "rateUs_btn", "ach_btn"}) tap(centreOf(std::string("mc_levelwin.") + hub));
    // Needs at least five recorded events. Only the last five are compared, and the leading time
    // is cut off at the first space, so "5050 SHOWYOYO" becomes "SHOWYOYO".
    auto tail = std::vector<std::string>(services.end() - 5, services.end());
    for (std::string& s : tail) s = s.substr(s.find(' ') + 1);
    EXPECT_EQ(tail, (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWMOREGAMES", "RATEUS",
                                              "ACHIEVEMENTS"}));

    tap(centreOf("mc_levelwin.btn_playagain"));
    EXPECT_GE(indexOf("name=\"PK - Replay (3)\""), 0);
    EXPECT_EQ(child("tutorial").currentFrame(), 6) << "level 3's one page";
    skipTutorial();
    EXPECT_TRUE(c().levelRunning);
    EXPECT_EQ(child("mc_levelwin").currentLabel(), "blank");
    runOut(7, true);
    EXPECT_EQ(text("mc_levelwin.txt_bonus"), "0") << "a bump in the level loses the bonus";
    // The replay earns 7 x 200 = 1400 with no bonus and is added to the earlier 3400, giving 4800;
    // replaying does not reset the score.
    EXPECT_EQ(c().score, 3400 + 1400);
    EXPECT_EQ(host.keys, (std::vector<std::string>{"ACH_15", "ACH_15"})) << "again at every win";
}

TEST_F(PerkyEndScreensTest, NextLevelFromLevelFourStartsFiveWhoseGameWinOffersOnlyReplay) {
    unlockAll();
    hosted(4);
    // Exactly the target number of followers is enough to win.
    runOut(c().target);
    wait(4000);
    tap(centreOf("mc_levelwin.btn_nextlevel"));
    EXPECT_TRUE(c().levelRunning) << "level 5 has no tutorial";
    EXPECT_EQ(c().currentLevel, 5);
    EXPECT_TRUE(traced("analytics", "name=\"PK - Start (5)\" params={\"Source\":\"Win Screen\"}"));
    runOut(c().target);
    wait(4000);
    EXPECT_EQ(child("mc_gamewin").currentLabel(), "win");
    EXPECT_EQ(game().find("mc_gamewin.btn_nextlevel"), nullptr);
    // The panel has no next button here, so the method is called directly to show that it guards
    // the last level itself.
    enter([&] { c().playNextLevel(); });
    EXPECT_EQ(c().currentLevel, 5) << "no level after the last";
    tap(centreOf("mc_gamewin.btn_playagain"));
    EXPECT_TRUE(c().levelRunning);
    EXPECT_EQ(c().currentLevel, 5);
}

TEST_F(PerkyEndScreensTest, EachLossLaysOneOverlayAndTheButtonsBelowStillWork) {
    listen({"CHECKINTERSTITIAL", "SHOWYOYO"});
    hosted(1);
    // Each round leaves a level running, which the next runOut needs. The overlays of earlier
    // rounds stay, so the root has 2 children after the first loss and 3 after the second.
    for (int loss = 1; loss <= 2; ++loss) {
        runOut(0);
        frames(1);
        EXPECT_EQ(child("mc_loose").currentFrame(), 3) << "the intro plays on from \"screen\"";
        EXPECT_TRUE(traced("sound", "link=\"LoseSound\""));
        wait(4000);
        EXPECT_EQ(child("mc_loose.mctext").currentLabel(), "time");
        frames(2);
        EXPECT_EQ(root().numChildren(), 1 + loss) << "one overlay per loss";
        std::vector<std::string> calls = runtime.trace().channelLines("game");
        // The game channel gets one line per loss as well, so its length has to match the round.
        ASSERT_EQ(calls.size(), static_cast<size_t>(loss));
        EXPECT_NE(calls.back().find(R"( type="gameOver" currentlvlscore=0 currentlvl=1 t=3 opt=true)"), std::string::npos)
            << calls.back();
        tap(centreOf("mc_loose.btn_tryAgain"));
        ASSERT_NE(game().childByName("tutorial"), nullptr) << loss;
        skipTutorial();
        ASSERT_TRUE(c().levelRunning) << loss;
    }
    runOut(0);
    frames(1);
    wait(4000);
    tap(centreOf("mc_loose.btn_selectLevel"));
    ASSERT_NE(game().childByName("levelSelection"), nullptr);
    EXPECT_TRUE(topmostIs("mc_loose.btn_tryAgain", "levelSelection")) << "the select covers the panel";
    // Counted before the covered button is tapped, as the two rounds above have already logged
    // replays.
    size_t replays = count("analytics", "PK - Replay");
    tap(centreOf("mc_loose.btn_tryAgain"));
    EXPECT_EQ(count("analytics", "PK - Replay"), replays) << "not pressed through the select";
    // Called directly, since taps cannot reach the panel: the methods themselves have to refuse
    // while the select is open.
    enter([&] {
        c().restartLevel();
        c().showLevelSelection();
    });
    EXPECT_EQ(count("analytics", "PK - Replay"), replays) << "navigation waits while the select is open";
    tap(centreOf("levelSelection.t_0"));
    // The tile has already opened a tutorial, so this call must leave the existing one alone.
    enter([&] { c().showTutorial(); });
    int tutorials = 0;
    for (const auto& child : game().children()) tutorials += child->name() == "tutorial";
    EXPECT_EQ(tutorials, 1) << "a second tutorial is not stacked";
}

}  // namespace
}  // namespace perky_pemma::test
