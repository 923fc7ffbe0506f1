/*
 * Opens the game on different save files and checks what ends up on disk and what the level tiles
 * show. A store is loaded and, where needed, repaired during start(), so a test writes its file
 * first and reads the result straight after. On the selection screen a tile stands on frame 1 when
 * open and on 2 when locked, and its stars clip stands on the star count plus one.
 */
#include "games/BistroBuss/screens/main.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/games/BistroBuss/bistro_fixture.h"

namespace bistrobuss::test {
namespace {

struct MainTest : BistroFixture {
    nlohmann::json onDisk() {
        std::ifstream in(dir / "BistroBuss" / "starData.json");
        // Parsing without exceptions gives a discarded value for broken text, and a missing file
        // gives null. Either way the comparison fails with a message and the test does not stop on
        // an exception.
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    // The ASSERT leaves this helper only; the test that called it goes on.
    void toSelection() {
        tap("StartScreen.ui.start_btn");
        ASSERT_EQ(screen(), "SelectionScreen");
    }
    std::string tile(int n) { return "SelectionScreen.ui.t_" + std::to_string(n); }
};

// The records of a first run: the first level open, the other three locked, no stars.
const char* kFirstRun =
    R"({"levels":[{"lock":false,"stars":0},{"lock":true,"stars":0},{"lock":true,"stars":0},{"lock":true,"stars":0}]})";

TEST_F(MainTest, FirstRunOpensOnlyTheFirstTileAndFlushesTheFirstRunRecords) {
    start();
    EXPECT_EQ(screen(), "StartScreen");
    EXPECT_EQ(onDisk(), nlohmann::json::parse(kFirstRun));
    EXPECT_TRUE(traced("store", "write movie=\"BistroBuss\" name=\"starData\" flush=1"));
    toSelection();
    EXPECT_TRUE(traced("analytics", "event name=\"BZ - Start Game \"")) << "the title's text ends with a blank";
    EXPECT_EQ(count("service", "unserved type=\"SHOWTOPBANNER\""), 1u);
    EXPECT_EQ(count("sound", "start movie=\"BistroBuss\" link=\"BgSound\" from=0"), 2u) << "the music starts afresh";
    EXPECT_EQ(frame(tile(0)), 1);
    EXPECT_EQ(frame(tile(0) + ".stars_mc"), 1);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(frame(tile(n)), 2) << n;
        EXPECT_EQ(frame(tile(n) + ".stars_mc"), 1) << n;
    }
    run("press " + base + tile(1) + "\nrelease " + base + tile(1));
    EXPECT_EQ(screen(), "SelectionScreen") << "a locked tile takes no clicks";
    // The bracket matters: "BZ - Start Game " is already in the trace and would match a shorter
    // text.
    EXPECT_FALSE(traced("analytics", "BZ - Start ("));
    tap(tile(0));
    EXPECT_TRUE(traced("analytics", "event name=\"BZ - Start (1)\" params={\"Source\":\"Level Selection Screen\"}"));
    EXPECT_EQ(screen(), "InstructionScreen") << "before the first level only";
}

TEST_F(MainTest, StoredProgressShowsOnTheTilesAndAValidStoreStaysAsItIs) {
    const std::string stored =
        R"({"levels":[{"lock":false,"stars":3},{"lock":false,"stars":1},{"lock":false,"stars":0},{"lock":true,"stars":0}]})";
    writeStarData(stored);
    start();
    // Both sides are parsed and dumped, so a changed value or number type shows up while the
    // spacing in the file does not matter.
    EXPECT_EQ(onDisk().dump(), nlohmann::json::parse(stored).dump());
    toSelection();
    // The second level is open with 1 star, hence {1, 2}; the last is locked without stars, hence
    // {2, 1}.
    const int frames[][2] = {{1, 4}, {1, 2}, {1, 1}, {2, 1}};  // tile frame, stars frame
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(frame(tile(n)), frames[n][0]) << n;
        EXPECT_EQ(frame(tile(n) + ".stars_mc"), frames[n][1]) << n;
    }
    tap(tile(2));
    EXPECT_EQ(screen(), "GameScreen") << "later levels skip the instructions";
    EXPECT_TRUE(find("GameScreen.ui.holder_mc.level")) << "level index 2";
    EXPECT_EQ(find("GameScreen.ui.holder_mc.level")->className(), "LevelUI_2");
}

TEST_F(MainTest, AStoreOfTheWrongShapeIsRepairedOnOpenKeepingWhatIsValid) {
    writeStarData(R"({"levels":[{"lock":false,"stars":2},{"lock":false,"stars":"many"}]})");
    start();
    // The second record keeps its open lock and loses only the bad star value. The two records
    // that were absent are added as locked.
    EXPECT_EQ(onDisk(), nlohmann::json::parse(
                            R"({"levels":[{"lock":false,"stars":2},{"lock":false,"stars":0},{"lock":true,"stars":0},{"lock":true,"stars":0}]})"));
    toSelection();
    EXPECT_EQ(frame(tile(0) + ".stars_mc"), 3);
    EXPECT_EQ(frame(tile(1)), 1);
    EXPECT_EQ(frame(tile(2)), 2);
}

TEST_F(MainTest, ADamagedStoreFileOpensAsAFirstRun) {
    writeStarData("{not json");
    start();
    // Text that cannot be parsed leaves nothing to keep, so the file is replaced by the first-run
    // records and the game still opens.
    EXPECT_EQ(onDisk(), nlohmann::json::parse(kFirstRun));
    toSelection();
    EXPECT_EQ(frame(tile(0)), 1);
    EXPECT_EQ(frame(tile(1)), 2);
}

}  // namespace
}  // namespace bistrobuss::test
