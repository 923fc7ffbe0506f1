/*
 * Plays the first level to a loss through the running game, then checks what the lose screen
 * reports, when its buttons begin to answer and where they lead. The fixture sends scripted input,
 * and the tests read the runtime's trace and the clips on the stage. Times given to at() count
 * from the start of kissing, so 100000 is the end of the level's 100 seconds.
 */
#include "games/BistroBuss/screens/game_over_screen.h"

#include <gtest/gtest.h>

#include "tests/games/BistroBuss/bistro_fixture.h"

namespace bistrobuss::test {
namespace {

using GameOverScreenTest = BistroFixture;

TEST_F(GameOverScreenTest, ButtonsAnswerOnlyOnceTheFailHeartStandsOnItsLastFrame) {
    start();
    run("random 0.25");
    toLevel(0);
    pickAndServe();
    at(100000);  // nobody kissed: out of time
    ASSERT_EQ(screen(), "GameOverScreen");
    EXPECT_EQ(frame("GameOverScreen.ui"), 1) << "one frame per level";
    const char* order[] = {"End Screen", "BZ - Lose (1)"};
    size_t seen = 0;
    // seen moves on only when the expected name turns up, so 2 proves the order as well as the
    // presence. The test for seen < 2 comes first to keep the index inside the array.
    for (const auto& line : runtime().trace().channelLines("analytics"))
        if (seen < 2 && line.find(std::string("name=\"") + order[seen] + "\"") != std::string::npos) ++seen;
    EXPECT_EQ(seen, 2u) << "End Screen, then the lose event";
    EXPECT_EQ(count("service", "unserved type=\"CHECKINTERSTITIAL\""), 1u);
    EXPECT_EQ(count("service", "unserved type=\"SHOWYOYO\""), 1u);

    const std::string heart = "GameOverScreen.ui.failHeart.";
    rt::Clip* failHeart = clip("GameOverScreen.ui.failHeart");
    ASSERT_TRUE(failHeart);
    auto tapAll = [&] {
        for (const char* b : {"mc.playAgain_btn", "mc.select_btn", "moreGames_btn", "rateUS_btn", "ach_btn"}) tap(heart + b);
    };
    tapAll();
    while (failHeart->currentFrame() < failHeart->totalFrames() - 1) run("frames 1");
    // The heart is now one frame short of its end. Play again is among the buttons tapped, so an
    // early answer would also change the screen.
    tapAll();
    EXPECT_FALSE(traced("analytics", "BZ - Replay"));
    EXPECT_FALSE(traced("service", "SHOWMOREGAMES"));
    EXPECT_EQ(screen(), "GameOverScreen");

    run("frames 1");
    EXPECT_EQ(failHeart->currentFrame(), failHeart->totalFrames());
    run("frames 30");
    EXPECT_EQ(failHeart->currentFrame(), failHeart->totalFrames()) << "it stops there";
    for (const char* b : {"moreGames_btn", "rateUS_btn", "ach_btn"}) tap(heart + b);
    // A count of one shows that the two early rounds of taps were dropped and not answered late.
    for (const char* type : {"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"})
        EXPECT_EQ(count("service", std::string("unserved type=\"") + type + "\""), 1u) << type;
    // Tapped last because it leaves the screen that holds the other buttons.
    tap(heart + "mc.playAgain_btn");
    EXPECT_TRUE(traced("analytics", "event name=\"BZ - Replay (1)\""));
    EXPECT_EQ(screen(), "GameScreen");
    EXPECT_EQ(count("analytics", "event name=\"Start Screen\""), 2u);
}

TEST_F(GameOverScreenTest, ThreeCatchesLoseTwoSecondsAfterTheLastAndLeadBackToTheTables) {
    start();
    run("random 0.25");
    toLevel(0);
    pickAndServe();
    // With 10-second delays the looks begin at 12, 26.5 and 41 s, since each catch restarts the
    // cycle after a two-second pause. The last pause ends at 43.5 s, between the two checks below.
    for (double ms : {12500.0, 27000.0, 41500.0}) {  // one press in each look
        at(ms);
        press();
        release();
    }
    at(43400);
    EXPECT_EQ(screen(), "GameScreen");
    at(43600);
    EXPECT_EQ(screen(), "GameOverScreen");
    EXPECT_EQ(count("sound", "start movie=\"BistroBuss\" link=\"male_"), 3u) << "a voice at every catch";
    // Gives the heart time to reach its last frame, before which the button would not answer.
    run("frames 30");
    tap("GameOverScreen.ui.failHeart.mc.select_btn");
    EXPECT_EQ(screen(), "SelectionScreen");
    EXPECT_EQ(frame("SelectionScreen.ui.t_1"), 2) << "a loss opens nothing";
}

}  // namespace
}  // namespace bistrobuss::test
