/*
 * Plays levels through the real screens on a scripted clock and checks what the player sees:
 * bubbles, lives, score bar, power bars, end screens and the couple's kiss. play() fixes the
 * random draws and opens a level, after which at() moves to a time in ms counted from playStart,
 * the moment play begins. Updates come every 30 ms and growth goes in 40-ms steps, so an effect
 * shows at the first update after its step, and the times checked are chosen around that.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "tests/games/smooch_odyssey/smooch_fixture.h"

namespace smooch_odyssey::test {
namespace {

constexpr const char* kAllOpen =
    R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1],"levelCompleted":[1,1,1,1,0],"stars":[0,0,0,0,0]})";

struct GameScreenTest : SmoochFixture {
    // No black bubble (0.9 is above the chance), spots drawn from the top of the free ones.
    void play(int level) {
        // Level 0 is open on a first run; the higher ones need the store with every level open.
        if (level > 0) writeStore(kAllOpen);
        start();
        run("random 0.9");
        toLevel(level);
    }
    // Bubbles are followed by name, because colour and count cannot tell an old bubble from a new
    // one.
    bool has(const std::string& name) {
        auto all = bubbles();
        return std::any_of(all.begin(), all.end(), [&](const Shown& s) { return s.name == name; });
    }
    int scoreFrame() { return frame("GameScreen.ui._timerBar"); }
};

TEST_F(GameScreenTest, OpeningShowsTheLevelAndPlayStartsTwoSecondsLaterWithOnePinkBubble) {
    play(0);
    auto lines = runtime().trace().channelLines("service");
    EXPECT_NE(lines.back().find("HIDEYOYO"), std::string::npos);
    EXPECT_TRUE(traced("analytics", "event name=\"Start Screen\""));
    EXPECT_TRUE(traced("sound", "link=\"Level0\""));
    auto* gameScreen = dynamic_cast<rt::Container*>(find("GameScreen"));
    ASSERT_NE(gameScreen, nullptr);
    std::vector<std::string> layers;
    for (const auto& c : gameScreen->children()) layers.push_back(c->name());
    EXPECT_EQ(layers, (std::vector<std::string>{"levelUI", "bubbles", "ui"})) << "scene, bubbles, head-up display";
    EXPECT_EQ(find("GameScreen.levelUI")->className(), "LevelUI_0");
    EXPECT_EQ(lives(), "3");
    EXPECT_EQ(scoreFrame(), 1);
    EXPECT_EQ(frame("GameScreen.ui.power_red"), 1);
    EXPECT_EQ(frame("GameScreen.ui.power_purple"), 1);

    // One millisecond before play begins the field must still be empty.
    at(-1);
    EXPECT_TRUE(bubbles().empty());
    at(0);
    auto shown = bubbles();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].colour, "pink");
    EXPECT_DOUBLE_EQ(shown[0].width, 50);
    rt::DisplayObject* b = find("GameScreen.bubbles." + shown[0].name);
    EXPECT_EQ(b->x(), 705);  // 0.9 of the 18 free spots: spot 16
    EXPECT_EQ(b->y(), 540);
    at(999);
    EXPECT_EQ(bubbles().size(), 1u);
    at(1000);
    EXPECT_EQ(bubbles().size(), 2u) << "the spawn tick of level 1 comes every second";
}

TEST_F(GameScreenTest, APinkBubbleLeftAloneCostsALifeAfter2Point8Seconds) {
    play(0);
    at(0);
    std::string first = bubbles()[0].name;
    // Step 70 is reached at 2800 ms, between the updates of 2790 and 2820, so these two times
    // bracket the burst.
    at(2790);
    EXPECT_TRUE(has(first));
    EXPECT_EQ(lives(), "3");
    at(2820);
    EXPECT_FALSE(has(first));
    EXPECT_EQ(lives(), "2");
    EXPECT_NE(find("GameScreen.bubbles.burst_1"), nullptr) << "its burst shows where it stood";
    at(2820 + 600);
    EXPECT_EQ(find("GameScreen.bubbles.burst_1"), nullptr) << "and is gone after half a second";
}

TEST_F(GameScreenTest, LeftAloneTheLevelIsLostAtZeroLivesAndTheLoseScreenOpensTwoSecondsLater) {
    play(0);
    at(4760);  // the bubbles of 0 and 1 s have burst; the one of 2 s bursts in the update of 4770
    EXPECT_EQ(lives(), "1");
    // The update of 1980 had counted growth up to 1960, so the bubble placed at 2000 also gets the
    // step ending at 2000. Its 70th step falls at 1960 + 2800 = 4760 and is seen by the update of
    // 4770.
    at(4780);
    EXPECT_EQ(lives(), "0");
    ASSERT_EQ(screen(), "GameScreen");
    EXPECT_TRUE(bubbles().empty()) << "the level's end clears the bubbles";
    at(4780 + 1950);
    EXPECT_EQ(screen(), "GameScreen");
    EXPECT_EQ(lives(), "0") << "nothing changes after the end";
    at(4780 + 2050);  // the delayed call runs in the first frame after its two seconds
    ASSERT_EQ(screen(), "GameOverScreen");
    EXPECT_EQ(frame("GameOverScreen.ui"), 1);
    EXPECT_TRUE(traced("sound", "link=\"LoseSound\""));
    auto analytics = runtime().trace().channelLines("analytics");
    // The order matters: the screen's own event comes first and the loss is logged after it.
    EXPECT_NE(analytics[analytics.size() - 2].find("\"End Screen\""), std::string::npos);
    EXPECT_NE(analytics.back().find("\"SMO - Lose (1)\""), std::string::npos) << "logged last";
    auto services = runtime().trace().channelLines("service");
    EXPECT_NE(services[services.size() - 2].find("CHECKINTERSTITIAL"), std::string::npos);
    EXPECT_NE(services.back().find("SHOWYOYO"), std::string::npos);

    for (const char* b : {"moreGames_btn", "rateUS_btn", "ach_btn"}) tap(std::string("GameOverScreen.ui.") + b);
    for (const char* type : {"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"})
        EXPECT_EQ(count("service", std::string("unserved type=\"") + type + "\""), 1u) << type;
    tap("GameOverScreen.ui.btn_tryAgain");
    EXPECT_TRUE(traced("analytics", "event name=\"SMO - Replay (1)\""));
    ASSERT_EQ(screen(), "GameScreen");
    EXPECT_EQ(lives(), "3");
    tap("GameScreen.ui");  // the head-up display takes no part in play
    // Trying again opens the level without toLevel(), so playStart is set anew; the same times
    // then hold for the second loss.
    playStart = runtime().now() + 2000;
    at(4780 + 2050);
    ASSERT_EQ(screen(), "GameOverScreen");
    tap("GameOverScreen.ui.btn_levelSelect");
    EXPECT_EQ(screen(), "SelectionScreen");
}

TEST_F(GameScreenTest, AYellowBubbleGivesAFourthLifeAndAWinWithFourLivesHasThreeStars) {
    // At 8 points a bubble, 25 pink bubbles make 200 points.
    play(1);  // level 2: yellow at 18 s, red at 36 s; 25 pink bubbles win
    popUntil(17990);
    EXPECT_EQ(lives(), "3");
    at(18000);
    auto shown = bubbles();
    ASSERT_TRUE(std::any_of(shown.begin(), shown.end(), [](const Shown& s) { return s.colour == "yellow"; }));
    EXPECT_EQ(pop("yellow"), 1);
    // Lets one update pass, so that the head-up display can show the new life.
    run("wait 30");
    EXPECT_EQ(lives(), "4");
    popUntil(40000);
    ASSERT_EQ(screen(), "GameWinScreen");
    EXPECT_EQ(frame("GameWinScreen.ui"), 2);
    // The frame is the number of stars plus one. Four lives still give three stars, hence 4 and
    // not 5.
    EXPECT_EQ(frame("GameWinScreen.ui.stars_mc"), 4);
    EXPECT_TRUE(traced("analytics", "event name=\"SMO - Win (2)\" params={\"Property\":\"3 Stars\"}"));
}

TEST_F(GameScreenTest, TheRedPowerDoublesPinkPointsForEightSecondsThenEightAgain) {
    play(3);  // level 4: red at 14 s, target 350, a spawn every 700 ms
    at(3600);  // the bubbles of 0 and 0.7 s have burst: fewer points before the power, so it can end before the win
    ASSERT_EQ(lives(), "1");
    unsigned score = 0, doubled = 0, single = 0;
    double redAt = -1, redEnd = -1;
    bool barRan = false;
    while (screen() == "GameScreen" && runtime().now() < playStart + 30000) {
        int barFrame = frame("GameScreen.ui.power_red");
        // The bar rests at frame 1 both before and after the power. Without barRan the first pass
        // would already be taken for the power's end.
        barRan = barRan || barFrame > 1;
        if (barRan && barFrame == 1 && redEnd < 0) redEnd = runtime().now() - playStart;
        bool power = redAt >= 0 && redEnd < 0;
        // Pink bubbles are popped before the red one is looked for, so those of the pass that taps
        // red still count 8 each.
        int n = pop();
        score += static_cast<unsigned>(n) * (power ? 16 : 8);
        (power ? doubled : single) += static_cast<unsigned>(n);
        if (redAt < 0 && pop("red") == 1) redAt = runtime().now() - playStart;
        run("wait 30");
        // The winning update may already have changed the screen, and then there is no score bar
        // left to read.
        if (screen() != "GameScreen") break;
        // The share of the target is rounded up and capped at 100: 80 of 350 is 22.9 percent and
        // shows frame 23.
        EXPECT_EQ(scoreFrame(), std::min(100, static_cast<int>(std::ceil(score * 100.0 / 350)))) << score;
        run("wait 70");
    }
    EXPECT_EQ(screen(), "GameWinScreen");
    // A pass takes 30 + 70 = 100 ms, so the start and end of the power are known only to about one
    // pass, hence the tolerances.
    EXPECT_NEAR(redAt, 14000, 100);
    EXPECT_NEAR(redEnd - redAt, 8000, 150);
    // Eight seconds with a spawn every 700 ms bring about 11 bubbles, so at least 10 must have
    // counted double.
    EXPECT_GE(doubled, 10u);
    EXPECT_GE(single, 20u);
}

TEST_F(GameScreenTest, UnderThePurplePowerAPinkBubbleLastsFourSeconds) {
    play(4);  // level 5: purple at 12 s, yellow at 24 s; a spawn every 600 ms
    popUntil(11990);
    EXPECT_TRUE(bubbles().empty() || bubbles().size() == 1u);
    at(12000);
    ASSERT_EQ(pop("purple"), 1) << "the first special of level 5 at 12 s";
    run("wait 300");
    EXPECT_GT(frame("GameScreen.ui.power_purple"), 1);
    // Clearing the field just after the spawn of 12.6 s leaves the bubble of 13.2 s as the only
    // one shown.
    at(12600);
    pop();
    at(13200);  // the spawn tick of 13.2 s places the watched bubble
    auto shown = bubbles();
    ASSERT_EQ(shown.size(), 1u);
    std::string watched = shown[0].name;
    // Growth counts whole 40-ms steps of the clock, so a new bubble may ride up to one step that began before it.
    while (runtime().now() + 100 <= playStart + 13200 + 3930) {
        // The other pink bubbles are tapped away as they come, so only the watched one can cost a
        // life before the check below.
        run("wait 100");
        for (const Shown& s : bubbles())
            if (s.name != watched && s.colour == "pink") tap("GameScreen.bubbles." + s.name);
    }
    // Under the power a bubble needs 100 steps of 0.7 px, 4000 ms, or 3960 if it rides a step
    // already begun. At 3930 it must still stand, and by the update of 4020 it must be gone.
    at(13200 + 3930);
    EXPECT_TRUE(has(watched));
    at(13200 + 4020);
    EXPECT_FALSE(has(watched));
    // Exactly one life is lost, the one for the watched bubble.
    EXPECT_EQ(lives(), "2");
    popUntil(23990);
    at(24000);
    shown = bubbles();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const Shown& s) { return s.colour == "yellow"; }))
        << "the second special at 24 s";
}

TEST_F(GameScreenTest, ATappedPinkBubbleKissesTheCoupleFor1500Ms) {
    play(0);
    at(100);
    ASSERT_EQ(pop(), 1);
    EXPECT_EQ(frame("GameScreen.levelUI.couple_mc"), 2);
    at(1100);
    ASSERT_EQ(pop(), 1);  // the next tap restarts the wait
    // Counted from the first tap the kiss would have ended at 1600 ms. Still seeing frame 2 at
    // 2590 shows that the tap at 1100 moved the end to 2600.
    at(1100 + 1490);
    EXPECT_EQ(frame("GameScreen.levelUI.couple_mc"), 2);
    at(1100 + 1510);
    EXPECT_EQ(frame("GameScreen.levelUI.couple_mc"), 1);
}

}  // namespace
}  // namespace smooch_odyssey::test
