/*
 * Plays through to the win and lose panels and checks what they show, what reaches the store and
 * where their buttons lead. The helpers rely on random 0.1 being set before the shuffle, because
 * that keeps the sweetheart in the last slot. toLevel() or a replay button opens the play screen,
 * then win() or loseOnTime() waits for the guess and ends it. Writes are counted from the module's
 * start, which makes one itself.
 */
#include <gtest/gtest.h>

#include "tests/games/glass_smooch/glass_fixture.h"

namespace glass_smooch::test {
namespace {

struct GlassEndScreensTest : GlassFixture {
    // It has no lose field; the start completes it. It must be written before start(), which reads
    // the store.
    static constexpr const char* kAllOpen =
        R"({"levels":[{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0}]})";
    /// Slot of the level's sweetheart when every move exchanges slots 0 and 1 (random 0.1): its last.
    static char sweetheartBox(int level) { return static_cast<char>('a' + level + 1); }

    // afterMs runs on the guess clock and so sets the stars: 0 gives 3, 3500 gives 2 and 6000
    // gives 1.
    void win(int level, int afterMs = 0) {
        awaitGuess();
        if (afterMs) run("wait " + std::to_string(afterMs));
        pick(sweetheartBox(level));
        ASSERT_EQ(screen(), "GameWinScreen");
    }
    // The clock loses on its 24th one-second tick, so nothing is picked here.
    void loseOnTime() {
        awaitGuess();
        run("wait 24000");
        ASSERT_EQ(screen(), "GameOverScreen");
    }
    size_t flushes() { return count("store", "write movie=\"glass_smooch\" name=\"starData\" flush="); }
};

TEST_F(GlassEndScreensTest, AWinShowsItsStarsOpensTheNextLevelAndLeadsOn) {
    start();
    run("random 0.1");
    EXPECT_EQ(flushes(), 1u) << "the start writes the store";
    toLevel(1);
    win(1, 3500);
    EXPECT_EQ(frame("GameWinScreen.ui.mc"), 1);
    EXPECT_EQ(frame("GameWinScreen.ui.mc.stars_mc"), 3) << "two stars";
    // The girl's frame is the id of the picked character; level 1's sweetheart has id 3.
    EXPECT_EQ(frame("GameWinScreen.ui.girl_mc"), 3);
    EXPECT_EQ(flushes(), 2u);
    nlohmann::json stored = starData();
    EXPECT_EQ(stored["levels"][0]["stars"], 2);
    EXPECT_EQ(stored["levels"][1]["lock"], false);
    EXPECT_EQ(stored["levels"][2]["lock"], true);
    EXPECT_FALSE(traced("hub", "unlock")) << "alone, keys are dropped";

    // The panel must stay open after each of these taps, since the next one looks for its button
    // there, and next_btn follows.
    for (const char* b : {"moreGames_btn", "rateUS_btn", "ach_btn"}) tap(std::string("GameWinScreen.ui.mc.") + b);
    for (const char* type : {"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"})
        EXPECT_EQ(count("service", std::string("unserved type=\"") + type + "\""), 1u) << type;
    tap("GameWinScreen.ui.mc.next_btn");
    EXPECT_TRUE(traced("analytics", "event name=\"GS - Start (2)\" params={\"Source\":\"Win Screen\"}"));
    ASSERT_EQ(screen(), "GameScreen");
    EXPECT_EQ(find("GameScreen.ui")->className(), "LevelUI_2");
    win(2);
    tap("GameWinScreen.ui.mc.select_btn");
    ASSERT_EQ(screen(), "SelectionScreen");
    // Frames are stars + 1: level 1 was won with 2 stars, level 2 at once with 3.
    EXPECT_EQ(frame("SelectionScreen.ui.t_1.stars_mc"), 3);
    EXPECT_EQ(frame("SelectionScreen.ui.t_2.stars_mc"), 4);
    EXPECT_FALSE(find("SelectionScreen.ui.t_3.lock_mc")->visible());
    EXPECT_TRUE(find("SelectionScreen.ui.t_4.lock_mc")->visible());
}

TEST_F(GlassEndScreensTest, AReplayWithFewerStarsKeepsTheBestAndWritesNothing) {
    start();
    run("random 0.1");
    toLevel(1);
    win(1);
    EXPECT_EQ(flushes(), 2u);
    tap("GameWinScreen.ui.mc.playAgain");
    EXPECT_TRUE(traced("analytics", "event name=\"GS - Replay (1)\""));
    // Six whole seconds are worth 1 star, below the 3 already stored, so the panel and the store
    // must differ from here on.
    win(1, 6000);
    EXPECT_TRUE(traced("analytics", "event name=\"GS - Win (1)\" params={\"Property\":\"1 Star\"}"));
    EXPECT_EQ(frame("GameWinScreen.ui.mc.stars_mc"), 2) << "the panel shows this win's stars";
    EXPECT_EQ(flushes(), 2u) << "no write for a replay below the best";
    EXPECT_EQ(starData()["levels"][0]["stars"], 3);
    tap("GameWinScreen.ui.mc.playAgain");
    win(1);
    EXPECT_EQ(flushes(), 2u) << "nor for one that equals it";
}

TEST_F(GlassEndScreensTest, TheLastLevelsPanelOffersReplayAndLevelSelectOnly) {
    // Level 4 is locked on a first run, so toLevel(4) needs the store opened up beforehand.
    writeStarData(kAllOpen);
    start();
    run("random 0.1");
    toLevel(4);
    win(4);
    // Frame 2 is the panel without next_btn; the earlier levels show frame 1.
    EXPECT_EQ(frame("GameWinScreen.ui.mc"), 2);
    EXPECT_EQ(layoutFaults(), std::vector<std::string>{});
    EXPECT_FALSE(find("GameWinScreen.ui.mc.next_btn"));
    EXPECT_TRUE(find("GameWinScreen.ui.mc.playAgain"));
    EXPECT_TRUE(find("GameWinScreen.ui.mc.select_btn"));
    EXPECT_EQ(frame("GameWinScreen.ui.mc.stars_mc"), 4);
    EXPECT_EQ(starData()["levels"][3]["stars"], 3);
    tap("GameWinScreen.ui.mc.playAgain");
    EXPECT_TRUE(traced("analytics", "event name=\"GS - Replay (4)\""));
    EXPECT_EQ(find("GameScreen.ui")->className(), "LevelUI_4");
}

TEST_F(GlassEndScreensTest, Ach3NeedsLevelFourWonAndNoLossSinceTheModuleWasLoaded) {
    writeStarData(kAllOpen);
    start(true);
    openFromHub();
    run("random 0.1");
    auto keys = [this] { return runtime().trace().channelLines("hub"); };
    auto unlocks = [&] {
        std::vector<std::string> out;
        // Keeps the lines that begin with the command and cuts each from its first quote, so a key
        // is compared with its quotes on.
        for (const std::string& l : keys())
            if (l.rfind("unlock-achievement", 0) == 0) out.push_back(l.substr(l.find('"')));
        return out;
    };
    toLevel(4);
    win(4);
    EXPECT_EQ(unlocks(), (std::vector<std::string>{"\"ACH_2\"", "\"ACH_3\""}));
    tap("GameWinScreen.ui.mc.select_btn");
    tap("SelectionScreen.ui.t_1");
    // Level 1 earns ACH_3 because level 4 already has stars and nothing has been lost.
    win(1);
    EXPECT_EQ(unlocks(), (std::vector<std::string>{"\"ACH_2\"", "\"ACH_3\"", "\"ACH_3\""}));
    tap("GameWinScreen.ui.mc.playAgain");
    loseOnTime();
    EXPECT_EQ(starData()["lose"], true);
    // This button is selectBtn here but select_btn on the win panel.
    tap("GameOverScreen.ui.mc.selectBtn");
    tap("SelectionScreen.ui.t_4");
    win(4);
    // Three keys came before the loss; this win adds ACH_2 alone.
    EXPECT_EQ(unlocks().size(), 4u);
    EXPECT_EQ(unlocks().back(), "\"ACH_2\"") << "no ACH_3 after a loss";

    // Leaving and loading again clears the lose flag but keeps the stars, so level 4 still counts
    // as won and a win at level 2 is enough for ACH_3.
    run("key back\nalert Yes\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
    EXPECT_EQ(count("hub", "set-package-class module=\"glass_smooch\""), 2u);
    EXPECT_EQ(starData()["lose"], false) << "the load starts the flag afresh";
    toLevel(2);
    win(2);
    EXPECT_EQ(unlocks().size(), 5u);
    EXPECT_EQ(unlocks().back(), "\"ACH_3\"");
}

}  // namespace
}  // namespace glass_smooch::test
