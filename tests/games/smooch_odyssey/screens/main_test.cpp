/*
 * Opens the module on a missing, a valid and a misshapen store, and follows the result from the
 * start screen to the level tiles. The store file has to be written before start(), as the lists
 * are read and repaired on opening. What the tiles and the star total show comes from those lists,
 * and the file is read back to see what was saved.
 */
#include <gtest/gtest.h>

#include "tests/games/smooch_odyssey/smooch_fixture.h"

namespace smooch_odyssey::test {
namespace {

struct MainTest : SmoochFixture {
    // Both lists need five entries, one for each tile. Frame 1 is an open level and 2 a locked
    // one, whose picture is dimmed to 0.6; stars are given as a count and compared with frame
    // count + 1, so 3 stars expect frame 4.
    void expectTiles(const std::vector<int>& frames, const std::vector<int>& stars) {
        for (int i = 0; i < 5; ++i) {
            std::string tile = "SelectionScreen.ui.level_" + std::to_string(i);
            EXPECT_EQ(frame(tile), frames[i]) << tile;
            EXPECT_EQ(frame(tile + ".starsClip"), stars[i] + 1) << tile;
            EXPECT_EQ(frame(tile + "._levelpng"), i + 1) << tile;
            EXPECT_DOUBLE_EQ(find(tile + "._levelpng")->alpha(), frames[i] == 2 ? 0.6 : 1.0) << tile;
        }
    }
};

TEST_F(MainTest, AFirstRunFlushesTheFirstListsAndOpensOnlyLevelOne) {
    start();
    EXPECT_EQ(onDisk(), nlohmann::json::parse(R"({"previouslyViewed":true,"levelUnlocked":[1,0,0,0,0],
                                                  "levelCompleted":[0,0,0,0,0],"stars":[0,0,0,0,0]})"));
    EXPECT_EQ(count("store", "name=\"gameId\" flush=1"), 1u);
    ASSERT_EQ(screen(), "StartScreen");
    EXPECT_EQ(runtime().stage().scaleMode(), rt::ScaleMode::ShowAll);
    EXPECT_TRUE(traced("sound", "link=\"IntroSound\""));
    EXPECT_FALSE(traced("service", "")) << "the start screen sends no service event";

    tap("StartScreen.ui.playBtn");
    EXPECT_TRUE(traced("analytics", "event name=\"SMO - Start Game\""));
    ASSERT_EQ(screen(), "SelectionScreen");
    expectTiles({1, 2, 2, 2, 2}, {0, 0, 0, 0, 0});
    EXPECT_EQ(text("SelectionScreen.ui.star_txt"), "0/15");
    // The start screen sent nothing on this channel, so both lines come from opening the level
    // selection, in this order.
    auto lines = runtime().trace().channelLines("service");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("SHOWTOPBANNER"), std::string::npos);
    EXPECT_NE(lines[1].find("HIDEYOYO"), std::string::npos);

    // A locked tile takes no tap: a press and release on it change nothing.
    rt::Rect locked = find("SelectionScreen.ui.level_3")->bounds();
    // Presses the middle of the tile's bounds by coordinates, as a player would, instead of naming
    // the tile to tap().
    std::string at = std::to_string(locked.x + locked.width / 2) + " " + std::to_string(locked.y + locked.height / 2);
    run("press " + at + "\nrelease " + at);
    EXPECT_EQ(screen(), "SelectionScreen");
    EXPECT_FALSE(traced("analytics", "SMO - Start ("));
}

TEST_F(MainTest, StoredProgressShowsOnTheTilesAndAnOpenLevelPlaysAtOnce) {
    writeStore(R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,0,0],"levelCompleted":[1,1,0,0,0],
                   "stars":[3,2,0,0,0]})");
    start();
    EXPECT_EQ(count("store", "flush="), 0u) << "a store seen before is not flushed on open";
    tap("StartScreen.ui.playBtn");
    // Level index 2 is open with neither a completion nor stars: the tile's frame follows
    // levelUnlocked alone. The total is 3 + 2 out of 5 levels times 3 stars.
    expectTiles({1, 1, 1, 2, 2}, {3, 2, 0, 0, 0});
    EXPECT_EQ(text("SelectionScreen.ui.star_txt"), "5/15");
    tap("SelectionScreen.ui.level_2");
    EXPECT_TRUE(traced("analytics", "event name=\"SMO - Start (3)\" params={\"Source\":\"Level Selection Screen\"}"));
    ASSERT_EQ(screen(), "GameScreen") << "no how-to-play but before level 1";
    EXPECT_EQ(find("GameScreen.levelUI")->className(), "LevelUI_2");
}

TEST_F(MainTest, AStoreOfTheWrongShapeIsRepairedOnOpenKeepingWhatIsValid) {
    // Entries are judged one by one: "x", the string "3" and the out-of-range 9 become 0 (9 is not
    // cut down to 3), missing entries are filled with 0, and a value that is no list gives five
    // zeros. The stars left are 2 + 1 = 3.
    writeStore(R"({"previouslyViewed":true,"levelUnlocked":[1,1,"x"],"levelCompleted":7,"stars":[2,"3",9,1,0]})");
    start();
    tap("StartScreen.ui.playBtn");
    expectTiles({1, 1, 2, 2, 2}, {2, 0, 0, 1, 0});
    EXPECT_EQ(text("SelectionScreen.ui.star_txt"), "3/15");
    run("exit");
    EXPECT_EQ(onDisk(), nlohmann::json::parse(R"({"previouslyViewed":true,"levelUnlocked":[1,1,0,0,0],
                                                  "levelCompleted":[0,0,0,0,0],"stars":[2,0,0,1,0]})"));
}

}  // namespace
}  // namespace smooch_odyssey::test
