/*
 * Plays levels to their end by tapping the pink bubbles, then checks what the win screen shows,
 * which events it traces and when progress reaches the store file. The tests reach that screen
 * through win(), which has to seed the store before the module starts and fix the random source
 * before a level opens. Progress is held both in memory and on disk, so onDisk() is compared
 * before and after exit to tell a flushed value from one merely set.
 */
#include <gtest/gtest.h>

#include "tests/games/smooch_odyssey/smooch_fixture.h"

namespace smooch_odyssey::test {
namespace {

using nlohmann::json;

struct GameWinScreenTest : SmoochFixture {
    /// Plays a level from the store given: `burstFirst` bubbles are left to burst, every other pink one is tapped.
    void win(const char* store, int level, int burstFirst = 0) {
        // A null store leaves no file at all, so the module goes through its first run and flushes
        // its default lists.
        if (store) writeStore(store);
        start();
        run("random 0.9");
        toLevel(level);
        // With 1 the clock goes to 2830 ms of play and with 2 to 3530 ms; nothing is tapped on the
        // way, as popUntil() starts only afterwards.
        if (burstFirst > 0) at(2830 + (burstFirst - 1) * 700.0);  // the first bubbles burst untouched
        popUntil(120000);
        ASSERT_EQ(screen(), "GameWinScreen");
    }
    // Gives the newest `n` lines, oldest of them first; a shorter channel gives all it has, since
    // min() keeps the start from falling before begin(). Callers index the result directly, so
    // they rely on that many lines being there.
    std::vector<std::string> last(const std::string& channel, size_t n) {
        auto lines = runtime().trace().channelLines(channel);
        return {lines.end() - static_cast<long>(std::min(n, lines.size())), lines.end()};
    }
};

TEST_F(GameWinScreenTest, AWinOpensTheNextLevelFlushedAndItsStarsPersistWithoutAFlushOfTheirOwn) {
    win(nullptr, 0);
    EXPECT_EQ(frame("GameWinScreen.ui"), 1);
    // The clip's frame is the star count plus one: 3 stars show frame 4.
    EXPECT_EQ(frame("GameWinScreen.ui.stars_mc"), 4);
    EXPECT_EQ(frame("GameWinScreen.ui.btns"), 1);
    EXPECT_TRUE(traced("sound", "link=\"WinSound\""));
    auto analytics = last("analytics", 2);
    EXPECT_NE(analytics[0].find("name=\"End Screen\""), std::string::npos);
    EXPECT_NE(analytics[1].find("name=\"SMO - Win (1)\" params={\"Property\":\"3 Stars\"}"), std::string::npos);
    auto services = last("service", 2);
    EXPECT_NE(services[0].find("CHECKINTERSTITIAL"), std::string::npos);
    EXPECT_NE(services[1].find("SHOWYOYO"), std::string::npos);
    EXPECT_FALSE(traced("hub", "unlock")) << "alone, keys are dropped";

    EXPECT_EQ(count("store", "name=\"gameId\" flush="), 2u) << "the first run's and the win's";
    json disk = onDisk();
    EXPECT_EQ(disk["levelUnlocked"], json::parse("[1,1,0,0,0]"));
    EXPECT_EQ(disk["levelCompleted"], json::parse("[1,0,0,0,0]"));
    EXPECT_EQ(disk["stars"], json::parse("[0,0,0,0,0]")) << "set after the flush, so not yet written";

    tap("GameWinScreen.ui.btns.btn_levelSelect");
    EXPECT_EQ(frame("SelectionScreen.ui.level_0.starsClip"), 4) << "the level select reads the store's own lists";
    EXPECT_EQ(frame("SelectionScreen.ui.level_1"), 1);
    EXPECT_EQ(text("SelectionScreen.ui.star_txt"), "3/15");
    run("exit");
    EXPECT_EQ(onDisk()["stars"], json::parse("[3,0,0,0,0]")) << "written when the app exits";
}

TEST_F(GameWinScreenTest, TheNextButtonPlaysTheNextLevelAndPlayAgainTheSame) {
    win(nullptr, 0);
    tap("GameWinScreen.ui.btns.next_btn");
    EXPECT_TRUE(traced("analytics", "event name=\"SMO - Start (2)\" params={\"Source\":\"Win Screen\"}"));
    ASSERT_EQ(screen(), "GameScreen");
    EXPECT_EQ(find("GameScreen.levelUI")->className(), "LevelUI_1");
    // The next button bypasses toLevel(), which otherwise sets playStart; left at the first
    // level's value, popUntil() would count its 120 seconds from the wrong moment.
    playStart = runtime().now() + 2000;
    popUntil(120000);
    ASSERT_EQ(screen(), "GameWinScreen");
    EXPECT_EQ(frame("GameWinScreen.ui"), 2);
    tap("GameWinScreen.ui.btns.playAgain_btn");
    EXPECT_TRUE(traced("analytics", "event name=\"SMO - Replay (2)\""));
    ASSERT_EQ(screen(), "GameScreen");
    EXPECT_EQ(find("GameScreen.levelUI")->className(), "LevelUI_1");
}

TEST_F(GameWinScreenTest, AWorseWinKeepsTheBetterStarsButStillOpensTheNextLevel) {
    // Level index 2 must already be open in the store for its tile to take the tap. One burst
    // bubble costs a life, so this win is worth 2 stars against the 3 stored.
    win(R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,0,0],"levelCompleted":[1,1,1,0,0],"stars":[3,3,3,0,0]})", 2,
        1);
    EXPECT_EQ(frame("GameWinScreen.ui"), 3);
    EXPECT_EQ(frame("GameWinScreen.ui.stars_mc"), 3) << "two lives left";
    EXPECT_TRUE(traced("analytics", "event name=\"SMO - Win (3)\" params={\"Property\":\"2 Stars\"}"));
    EXPECT_EQ(onDisk()["levelUnlocked"], json::parse("[1,1,1,1,0]"));
    run("exit");
    EXPECT_EQ(onDisk()["stars"], json::parse("[3,3,3,0,0]"));
}

TEST_F(GameWinScreenTest, TheLastLevelsWinHasNoNextButtonAndFlushesNothing) {
    win(R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1],"levelCompleted":[1,1,1,1,0],"stars":[3,3,3,3,0]})", 4);
    EXPECT_EQ(frame("GameWinScreen.ui"), 5);
    EXPECT_EQ(frame("GameWinScreen.ui.btns"), 2);
    EXPECT_EQ(find("GameWinScreen.ui.btns.next_btn"), nullptr);
    // Counts over the whole run: the stored previouslyViewed spares the flush on opening, and this
    // win adds none.
    EXPECT_EQ(count("store", "flush="), 0u);
    EXPECT_TRUE(traced("analytics", "event name=\"SMO - Win (5)\" params={\"Property\":\"3 Stars\"}"));
    run("exit");
    json disk = onDisk();
    EXPECT_EQ(disk["levelCompleted"], json::parse("[1,1,1,1,0]"));
    EXPECT_EQ(disk["stars"], json::parse("[3,3,3,3,3]"));
}

}  // namespace
}  // namespace smooch_odyssey::test
