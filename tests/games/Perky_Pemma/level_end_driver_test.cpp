/*
 * Plays the module alone to its lose and win screens and checks the events traced on the way. Taps
 * lead through the level select and the tutorial into level 1, then runOut shortens the clock and
 * sets the follower count that decides the outcome. inOrder reads the trace afterwards, and
 * further taps try the buttons of the end screen. The second test goes on into level 2 and then
 * restarts to see what was kept.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"
#include "tests/support/driver_lines.h"
#include "tests/support/temp_dir.h"

namespace perky_pemma::test {
namespace {

// The module file run alone by the driver, played to its end screens by script lines.
struct PerkyLevelEndDriverTest : ::testing::Test {
    std::ostringstream out;
    std::filesystem::path dir = test_support::freshDir("perky-end-driver");
    std::unique_ptr<app::Driver> driver;
    const std::string game = "loader.root.game_mc";

    void start() {
        app::SessionOptions o{.dataDir = dir, .modulesDir = KISSHUB_MODULES_DIR, .module = "Perky_Pemma"};
        driver = std::make_unique<app::Driver>(o, [](rt::Movie& m) { return hub::makeHub(m); }, out);
    }
    void run(const std::string& lines) { test_support::runLines(*driver, lines, &out); }
    // Needs the game clip on the stage with its class object already made, so call it after the
    // challenge button has been tapped. It looks the controller up anew each time, so no reference
    // outlives a restart.
    Controller& controller() {
        return *dynamic_cast<mc_game_1*>(driver->session().runtime().stage().find(game))->classObject();
    }
    /// The clock's last second with this many followers; then the judgement and the 4000 ms intro.
    void runOut(int followers) {
        // One second is left on the clock, and the 1050 ms wait below just passes the tick that
        // uses it up. With 0 followers the level is lost, with the level's target it is won.
        driver->session().runtime().enter([&] {
            controller().currentLevelTimeLeft = 1;
            controller().player->guysAttracted = followers;
        });
        run("wait 1050\nframes 1\nwait 4000\nframes 2");
    }
    std::vector<std::string> lines(const std::string& channel) {
        return driver->session().runtime().trace().channelLines(channel);
    }
    /// The positions of these texts among the channel's lines, each searched after the one before.
    bool inOrder(const std::string& channel, std::vector<std::string> texts) {
        // The search starts at the channel's first line on every call, so two separate calls prove
        // nothing about the order between their texts. Other lines may lie between the matches.
        auto all = lines(channel);
        size_t at = 0;
        for (const auto& t : texts) {
            while (at < all.size() && all[at].find(t) == std::string::npos) ++at;
            // Stepping past the match makes a repeated text need a second line: for {A, A} on the
            // lines A, B the second search runs off the end and gives false. An empty list gives
            // true.
            if (at++ >= all.size()) return false;
        }
        return true;
    }
};

TEST_F(PerkyLevelEndDriverTest, ALevelLostByTimeShowsTheLoseScreenWithItsEventsInOrder) {
    start();
    run("wait 1\nframes 3\ntap " + game + ".btn_challenge\nframes 2\ntap " + game + ".levelSelection.t_0\ntap " +
        game + ".tutorial.btn_next\ntap " + game + ".tutorial.btn_skiptut\nframes 2");
    runOut(0);
    EXPECT_TRUE(inOrder("analytics", {"\"PK - Start (1)\" params={\"Source\":\"Level Selection Screen\"}",
                                      "\"Start Screen\"", "\"PK - Lose (1)\"", "\"End Screen\""}));
    EXPECT_TRUE(inOrder("service", {"HIDEYOYO", "CHECKINTERSTITIAL", "SHOWYOYO"}));
    EXPECT_TRUE(inOrder("sound", {"link=\"LoseSound\"", "stop"}));
    run("tap " + game + ".mc_loose.ach_btn\ntap " + game + ".mc_loose.moreGames_btn");
    EXPECT_TRUE(inOrder("service", {"ACHIEVEMENTS", "SHOWMOREGAMES"}));
    run("tap " + game + ".mc_loose.btn_tryAgain");
    EXPECT_TRUE(inOrder("analytics", {"\"PK - Replay (1)\""}));
}

TEST_F(PerkyLevelEndDriverTest, AWonLevelsUnlockSurvivesAReloadAndNextLevelGoesThroughTheTutorial) {
    start();
    run("wait 1\nframes 3\ntap " + game + ".btn_challenge\nframes 2\ntap " + game + ".levelSelection.t_0\ntap " +
        game + ".tutorial.btn_skiptut\nframes 2");
    // The target is read from the running level before runOut changes anything. Having exactly
    // that many followers is enough to win.
    runOut(controller().target);
    EXPECT_TRUE(inOrder("analytics", {"\"PK - Win (1)\"", "\"End Screen\""}));
    EXPECT_TRUE(inOrder("service", {"CHECKINTERSTITIAL", "SHOWYOYO"}));
    run("tap " + game + ".mc_levelwin.btn_nextlevel\nframes 1");
    EXPECT_TRUE(inOrder("analytics", {"\"PK - Start (2)\" params={\"Source\":\"Win Screen\"}"}));
    auto* tutorial = dynamic_cast<rt::Clip*>(driver->session().runtime().stage().find(game + ".tutorial"));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->currentFrame(), 4) << "level 2's first page";
    run("tap " + game + ".tutorial.btn_next\ntap " + game + ".tutorial.btn_startflirt\nframes 2");
    EXPECT_TRUE(controller().levelRunning);
    EXPECT_EQ(controller().currentLevel, 2);

    // The new run has only the store on disk to learn of the win from. Clips found before the
    // restart are gone with the old session, so the tile is looked up again.
    run("restart\nwait 1\nframes 3\ntap " + game + ".btn_challenge\nframes 2");
    // Tiles count from 0, so t_1 belongs to level 2.
    auto* tile = dynamic_cast<rt::Clip*>(driver->session().runtime().stage().find(game + ".levelSelection.t_1"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->currentFrame(), 1) << "level 2 stays playable in a later run";
}

}  // namespace
}  // namespace perky_pemma::test
