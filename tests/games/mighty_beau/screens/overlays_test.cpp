/*
 * Follows a level past its end, through the win, game over and hunk loss screens and back into
 * play. Each check starts a level, sends the root to an end frame, and then taps the overlay's
 * buttons or reads what was sent and stored. A mark in the trace separates the events of one step
 * from those before it. The order of events is part of what is checked, not just their presence.
 */
#include "games/mighty_beau/screens/overlays.h"

#include "tests/games/mighty_beau/mighty_fixture.h"

namespace mighty_beau::test {
namespace {

using Overlays = MightyFixture;

// Each end path from the runner, with what it sends, in order.
TEST_F(Overlays, EndScreensSendTheirEventsInOrder) {
    struct Case {
        const char* frame;
        int level;
        std::vector<std::string> events;
    };
    // The paths differ in order as well as content. A win logs its result before the end screen,
    // the two losses log it after, and the hunk loss asks for an interstitial before anything
    // else. Level 1 unlocks ACH_20 and level 4 unlocks ACH_17.
    const std::vector<Case> cases{
        {"levelcomplete", 1,
         {"analytics event name=\"MBU - Win (1)\"", "analytics event name=\"End Screen\"", "host unlock key=ACH_20",
          "service CHECKINTERSTITIAL", "service SHOWYOYO", "service CHECKINTERSTITIAL"}},
        {"levelcomplete", 4,
         {"analytics event name=\"MBU - Win (4)\"", "analytics event name=\"End Screen\"", "host unlock key=ACH_17",
          "service CHECKINTERSTITIAL", "service SHOWYOYO", "service CHECKINTERSTITIAL"}},
        {"game_over", 2,
         {"analytics event name=\"End Screen\"", "analytics event name=\"MBU - Lose (2)\"", "service CHECKINTERSTITIAL",
          "service SHOWYOYO", "service CHECKINTERSTITIAL"}},
        {"hunkLose", 3,
         {"service CHECKINTERSTITIAL", "analytics event name=\"End Screen\"", "analytics event name=\"MBU - Lose (3)\"",
          "service CHECKINTERSTITIAL", "service SHOWYOYO"}},
    };
    for (const Case& c : cases) {
        MightyModule m(c.frame + std::to_string(c.level));
        m.unlockAll();
        m.level(c.level);
        // Taken once the level runs, so its start events stay out of the comparison.
        size_t from = m.mark();
        m.enter([&] { m.root().gotoAndStop(c.frame); });
        // The three sources are read as one sequence, and the whole list is compared, so an extra
        // or misplaced line fails too.
        EXPECT_EQ(m.lines({"analytics", "service", "host"}, from), c.events) << c.frame << " " << c.level;
    }
}

TEST_F(Overlays, WinningOpensTheNextLevelAndAlwaysFlushes) {
    startModule();
    rt::LocalStore& store = movie->store("1343");
    level(1);
    enter([&] { root().gotoAndStop("levelcomplete"); });
    // The first flush wrote the defaults when the module opened, the second belongs to the win.
    EXPECT_EQ(store.flushCount(), 2);
    // Winning level n opens the entry at index n, here index 1 for level 2.
    EXPECT_EQ(store.onDisk()["levelCompleted"], nlohmann::json::parse("[true,true,false,false]"));
    // Level 1 again: its successor is open already; the store is flushed all the same.
    enter([&] { tap(*root().find("customLevelWin.btn_playAgain")); });
    EXPECT_EQ(root().level, 1);
    EXPECT_TRUE(runtime.trace().contains("analytics", "name=\"MBU - Replay (1)\""));
    EXPECT_TRUE(runtime.trace().contains("service", "HIDEYOYO"));
    enter([&] { root().gotoAndStop("levelcomplete"); });
    EXPECT_EQ(store.flushCount(), 3);
    EXPECT_EQ(store.onDisk()["levelCompleted"], nlohmann::json::parse("[true,true,false,false]"));
    // A new level select shows the unlock.
    enter([&] { tap(*root().find("customLevelWin.btn_levelSelect")); });
    EXPECT_TRUE(root().find("customLevelSelect.level_2")->mouseEnabled());
    // Leaving through a button takes the overlay away with it.
    EXPECT_EQ(root().find("customLevelWin"), nullptr);
}

TEST_F(Overlays, NextLevelFromTheWinOverlayAndNoneAfterTheLast) {
    unlockAll();
    level(2);
    enter([&] { root().gotoAndStop("levelcomplete"); });
    ASSERT_NE(root().find("customLevelWin.btn_nextLevel"), nullptr);
    enter([&] { tap(*root().find("customLevelWin.btn_nextLevel")); });
    EXPECT_EQ(root().level, 3);
    EXPECT_EQ(root().currentFrameLabel(), "lblgame");
    EXPECT_TRUE(runtime.trace().contains("analytics", R"x(name="MBU - Start (3)" params={"Source":"Win Screen"})x"));
    // Sets the last level directly instead of playing there, which is enough for the overlay to
    // choose its frame.
    enter([&] { root().level = 4; });
    enter([&] { root().gotoAndStop("levelcomplete"); });
    auto* win = root().child<rt::Clip>("customLevelWin");
    // Frame 2 is the layout without a next button, so the player cannot leave past level 4.
    EXPECT_EQ(win->currentFrame(), 2);
    EXPECT_EQ(win->childByName("btn_nextLevel"), nullptr);
    ASSERT_NE(win->childByName("btn_levelSelect"), nullptr);
}

TEST_F(Overlays, GameOverButtonsAndTheHubButtons) {
    unlockAll();
    level(3);
    enter([&] { root().gotoAndStop("game_over"); });
    for (auto [button, event] : {std::pair{"moreGames_btn", "SHOWMOREGAMES"}, {"rateUs_btn", "RATEUS"}, {"ach_btn", "ACHIEVEMENTS"}}) {
        // A new mark for each button proves that one tap sends exactly one service event.
        size_t from = mark();
        enter([&] { tap(*root().find(std::string("customGameOver.") + button)); });
        EXPECT_EQ(lines({"service"}, from), std::vector<std::string>{std::string("service ") + event}) << button;
    }
    size_t from = mark();
    enter([&] { tap(*root().find("customGameOver.btn_tryAgain")); });
    // The parentheses around the expected list keep the preprocessor from splitting the macro's
    // arguments at its commas.
    EXPECT_EQ(lines({"analytics", "service"}, from),
              (std::vector<std::string>{"analytics event name=\"MBU - Replay (3)\"", "service HIDEYOYO",
                                        "analytics event name=\"Start Screen\""}));
    // Trying again replays the same level.
    EXPECT_EQ(root().level, 3);
    EXPECT_EQ(root().find("customGameOver"), nullptr);
}

}  // namespace
}  // namespace mighty_beau::test
