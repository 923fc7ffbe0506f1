/*
 * Runs the module through GlassFixture: a stored starData is put on disk or left out, start()
 * opens the module, and waits and taps lead from StartScreen to SelectionScreen, where the tiles
 * show what was loaded. The store has to be in place before start(), because opening is when it is
 * read and repaired. The start button answers after the intro has ended, so the tests wait before
 * tapping it.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/games/glass_smooch/glass_fixture.h"

namespace glass_smooch::test {
namespace {

using GlassMainTest = GlassFixture;

TEST_F(GlassMainTest, AFirstRunOffersOnlyLevelOneAndNoStars) {
    start();
    EXPECT_TRUE(traced("store", "write movie=\"glass_smooch\" name=\"starData\" flush=1"));
    EXPECT_EQ(starData(), nlohmann::json::parse(R"({"levels":[{"lock":false,"stars":0},{"lock":true,"stars":0},
        {"lock":true,"stars":0},{"lock":true,"stars":0}],"lose":false})"));
    ASSERT_EQ(screen(), "StartScreen");
    EXPECT_TRUE(traced("sound", "start movie=\"glass_smooch\" link=\"BgSnd\""));
    EXPECT_EQ(runtime().stage().scaleMode(), rt::ScaleMode::NoScale) << "this main screen leaves the scale mode alone";
    run("wait 1250");
    // 1250 ms is still inside the intro and 1550 ms is past it, so the same tap is first ignored
    // and then accepted.
    tap("StartScreen.ui.start_btn");  // shown, but the intro is still playing
    EXPECT_EQ(screen(), "StartScreen");
    run("wait 300");
    EXPECT_FALSE(clip("StartScreen.ui")->isPlaying()) << "the intro holds on its last frame";
    tap("StartScreen.ui.start_btn");
    EXPECT_TRUE(traced("analytics", "event name=\"GS - Start Game\""));
    ASSERT_EQ(screen(), "SelectionScreen");
    std::vector<std::string> services = runtime().trace().channelLines("service");
    EXPECT_EQ(services, (std::vector<std::string>{"unserved type=\"SHOWTOPBANNER\"", "unserved type=\"HIDEYOYO\""}));
    for (int level = 1; level <= 4; ++level) {
        std::string tile = "SelectionScreen.ui.t_" + std::to_string(level);
        SCOPED_TRACE(tile);
        EXPECT_EQ(frame(tile), level) << "each tile shows its own level";
        // The frame is the star count plus one, so no stars is frame 1.
        EXPECT_EQ(frame(tile + ".stars_mc"), 1);
        EXPECT_EQ(find(tile + ".lock_mc")->visible(), level != 1);
        EXPECT_EQ(find(tile)->mouseEnabled(), level == 1);
    }
    // The tile's mouse handling is off, so the press goes to the stage point under (90, 120) of
    // the tile, as a finger would.
    rt::Point locked = find("SelectionScreen.ui.t_2")->localToGlobal({90, 120});
    run("press " + std::to_string(locked.x) + " " + std::to_string(locked.y) + "\nrelease " + std::to_string(locked.x) +
        " " + std::to_string(locked.y));
    EXPECT_EQ(screen(), "SelectionScreen");
    tap("SelectionScreen.ui.t_1");
    EXPECT_TRUE(traced("analytics", "event name=\"GS - Start (1)\" params={\"Source\":\"Level Selection Screen\"}"));
    EXPECT_EQ(screen(), "GameScreen");
}

TEST_F(GlassMainTest, AStoreOfTheWrongShapeIsRepairedKeepingValidEntries) {
    // Fields are repaired one by one: a text lock becomes closed while its 3 stars stay, 9 stars
    // become 0 while the open lock stays, the missing fourth entry is added closed, and a text
    // lose flag becomes false.
    writeStarData(R"({"levels":[{"lock":false,"stars":2},{"lock":"open","stars":3},{"lock":false,"stars":9}],"lose":"yes"})");
    start();
    EXPECT_EQ(starData(), nlohmann::json::parse(R"({"levels":[{"lock":false,"stars":2},{"lock":true,"stars":3},
        {"lock":false,"stars":0},{"lock":true,"stars":0}],"lose":false})"));
    run("wait 1600");
    tap("StartScreen.ui.start_btn");
    EXPECT_EQ(frame("SelectionScreen.ui.t_1.stars_mc"), 3);
    EXPECT_TRUE(find("SelectionScreen.ui.t_2.lock_mc")->visible());
    EXPECT_FALSE(find("SelectionScreen.ui.t_3.lock_mc")->visible());
}

TEST_F(GlassMainTest, TheSneakKissModulesStoreOfTheSameNameIsNotThisOne) {
    std::filesystem::create_directories(dir / "BistroBuss");
    // Were this store read, tile 1 would show frame 4 and tile 2 would have no lock.
    std::ofstream(dir / "BistroBuss" / "starData.json")
        << R"({"levels":[{"lock":false,"stars":3},{"lock":false,"stars":3},{"lock":false,"stars":3},{"lock":false,"stars":3}]})";
    start();
    run("wait 1600");
    tap("StartScreen.ui.start_btn");
    EXPECT_EQ(frame("SelectionScreen.ui.t_1.stars_mc"), 1);
    EXPECT_TRUE(find("SelectionScreen.ui.t_2.lock_mc")->visible());
}

}  // namespace
}  // namespace glass_smooch::test
