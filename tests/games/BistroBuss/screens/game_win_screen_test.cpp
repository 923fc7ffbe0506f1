/*
 * Wins levels through the running game and checks the win screen: score, stars, the saved record
 * and the buttons that lead on. The score is the target times the seconds used, and the stars are
 * the lives left. One test wins the first level with a single catch and goes on to the next, the
 * other wins the last level, which offers a replay in place of a next button.
 */
#include "games/BistroBuss/screens/game_win_screen.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/games/BistroBuss/bistro_fixture.h"

namespace bistrobuss::test {
namespace {

struct GameWinScreenTest : BistroFixture {
    // Reads the records from disk on each call, so the checks see what the win really saved.
    nlohmann::json levels() {
        std::ifstream in(dir / "BistroBuss" / "starData.json");
        return nlohmann::json::parse(in)["levels"];
    }
};

TEST_F(GameWinScreenTest, AWinShowsScoreAndStarsStoresItAndLeadsOnToTheNextLevel) {
    start();
    run("random 0.25");
    toLevel(0);
    pickAndServe();
    // 11 points, caught once at 12.5 s; cycles then start at 14.5 and 30.5 s: 10 points, then 9 by 40 s.
    at(500);
    press();
    at(11500);
    release();
    // The look began at 12 s, so this press is the one catch. It costs a heart and holds play
    // until 14.5 s.
    at(12500);
    press();
    release();
    // The first press lasts until 25.9 s, past the alert at 24.5 s but short of the look at 26.5
    // s: 11 + 10 = 21 points.
    for (double from : {15000.0, 31000.0}) {
        at(from);
        press();
        at(from + 10900);
        // The second press reaches 30 points at 40 s, before its release at 41.9 s. The play
        // screen is gone by then, so there is no button to let go.
        if (screen() == "GameScreen") release();
    }
    ASSERT_EQ(screen(), "GameWinScreen");
    EXPECT_TRUE(traced("analytics", "event name=\"BZ - Win (1)\" params={\"Property\":\"2 Star\"}"));
    EXPECT_EQ(frame("GameWinScreen.ui"), 1);
    EXPECT_EQ(frame("GameWinScreen.ui.passHeart"), 1);
    EXPECT_EQ(frame("GameWinScreen.ui.passHeart.stars_mc"), 3) << "two lives left: two stars";
    EXPECT_EQ(text("GameWinScreen.ui.passHeart.scoreTxt"), "1200") << "the target, 30, times the 40 seconds used";
    EXPECT_EQ(levels()[0]["stars"], 2);
    EXPECT_EQ(levels()[1]["lock"], false);
    EXPECT_EQ(levels()[2]["lock"], true);
    EXPECT_FALSE(traced("hub", "unlock")) << "alone, keys are dropped";

    for (const char* b : {"moreGames_btn", "rateUS_btn", "ach_btn"}) tap(std::string("GameWinScreen.ui.") + b);
    for (const char* type : {"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"})
        EXPECT_EQ(count("service", std::string("unserved type=\"") + type + "\""), 1u) << type;
    // Counted just before the tap, because entering the level has already sent some of these.
    size_t hides = count("service", "unserved type=\"HIDEYOYO\"");
    tap("GameWinScreen.ui.passHeart.next_btn");
    EXPECT_TRUE(traced("analytics", "event name=\"BZ - Start (2)\" params={\"Source\":\"Win Screen\"}"));
    EXPECT_EQ(count("service", "unserved type=\"HIDEYOYO\""), hides + 2) << "the next button's, then the play screen's";
    EXPECT_EQ(screen(), "GameScreen") << "straight to play, without the instructions";
    EXPECT_EQ(find("GameScreen.ui.holder_mc.level")->className(), "LevelUI_1");
}

TEST_F(GameWinScreenTest, TheLastLevelsWinHasNoNextButtonAndReplaysTheSameLevel) {
    writeStarData(R"({"levels":[{"lock":false,"stars":3},{"lock":false,"stars":3},{"lock":false,"stars":3},{"lock":false,"stars":1}]})");
    start();
    run("random 0.25");
    toLevel(3);
    pickAndServe();
    EXPECT_TRUE(find("GameScreen.ui.holder_mc.level.enemy_3")->visible()) << "the third figure walks from the pick";
    // This level asks for 60 points, twice the first level's target.
    earn(60);
    ASSERT_EQ(screen(), "GameWinScreen");
    EXPECT_EQ(frame("GameWinScreen.ui"), 4);
    // Frame 1 of the heart carries the next button, frame 2 does not.
    EXPECT_EQ(frame("GameWinScreen.ui.passHeart"), 2);
    EXPECT_FALSE(find("GameWinScreen.ui.passHeart.next_btn"));
    // The stored 1 star has been replaced by the 3 of this win.
    EXPECT_EQ(levels()[3]["stars"], 3);
    EXPECT_TRUE(traced("analytics", "event name=\"BZ - Win (4)\" params={\"Property\":\"3 Star\"}"));
    tap("GameWinScreen.ui.passHeart.playAgain_btn");
    EXPECT_TRUE(traced("analytics", "event name=\"BZ - Replay (4)\""));
    EXPECT_EQ(screen(), "GameScreen");
    EXPECT_EQ(find("GameScreen.ui.holder_mc.level")->className(), "LevelUI_3");
}

}  // namespace
}  // namespace bistrobuss::test
