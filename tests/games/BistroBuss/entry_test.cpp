/*
 * Plays the module from the hub's level select through a won level, a lost one, leaving and
 * loading again. The steps form one long session, each relying on the screen the last one left.
 * Analytics, hub calls and service calls are compared along the way, and the reload shows that
 * progress survives while the screens start over.
 */
#include <gtest/gtest.h>

#include "runtime/sound/mixer.h"
#include "tests/games/BistroBuss/bistro_fixture.h"

namespace bistrobuss::test {
namespace {

using EntryTest = BistroFixture;

TEST_F(EntryTest, GameButtonSevenPlaysOneLevelWonAndOneLostThenLeavesAndReloadsAfresh) {
    start(true);
    // The fixed random value gives the 10 s watcher delay that earn() counts on.
    run("random 0.25\nwait 5000\nreach 1 yes\ntap root.tap_click\ntap root.levelSelect.firstScreen.game7_btn\nwait 1");
    EXPECT_TRUE(traced("analytics", "event name=\"Select - BZ\""));
    EXPECT_EQ(count("hub", "set-package-class module=\"BistroBuss\""), 1u);
    ASSERT_EQ(screen(), "StartScreen");
    EXPECT_EQ(runtime().stage().scaleMode(), rt::ScaleMode::ShowAll);

    toLevel(0);
    pickAndServe();
    // Taken as 11, 11 and 8 points over three cycles, the last ending 2 * 16000 + 8 * 1000 + 500 =
    // 40500 ms into the kissing phase.
    earn(30);
    ASSERT_EQ(screen(), "GameWinScreen");
    EXPECT_TRUE(traced("hub", "unlock-achievement key=\"ACH_22\""));
    EXPECT_EQ(count("hub", "unlock-achievement"), 1u);
    EXPECT_EQ(inOrder("analytics", {"\"BZ - Start Game \"", "\"BZ - Start (1)\"", "\"Start Screen\"", "\"End Screen\"",
                                               "\"BZ - Win (1)\" params={\"Property\":\"3 Star\"}"}),
              (std::vector<std::string>{"\"BZ - Start Game \"", "\"BZ - Start (1)\"", "\"Start Screen\"", "\"End Screen\"",
                                        "\"BZ - Win (1)\" params={\"Property\":\"3 Star\"}"}));

    tap("GameWinScreen.ui.passHeart.next_btn");
    pickAndServe(4);
    // Counted from this level's kissing phase, since pickAndServe() has set kissStart anew.
    at(100000);  // the second level runs out of time
    ASSERT_EQ(screen(), "GameOverScreen");
    EXPECT_TRUE(traced("analytics", "event name=\"BZ - Lose (2)\""));
    // Every line with one of the four names is returned, so the expected list is longer than the
    // filter.
    EXPECT_EQ(inOrder("service", {"SHOWTOPBANNER", "HIDEYOYO", "CHECKINTERSTITIAL", "SHOWYOYO"}),
              (std::vector<std::string>{"SHOWTOPBANNER", "HIDEYOYO", "HIDEYOYO", "CHECKINTERSTITIAL", "SHOWYOYO",
                                        "HIDEYOYO", "HIDEYOYO", "CHECKINTERSTITIAL", "SHOWYOYO"}))
        << "level select, play, win screen, next button, play, lose screen";

    run("key back\nalert Yes");
    EXPECT_TRUE(traced("hub", "content-event type=\"gameClosed\""));
    EXPECT_TRUE(traced("module", "unload name=\"BistroBuss\""));
    EXPECT_TRUE(runtime().mixer().playing().empty()) << "the module's music ends with it";
    run("tap root.levelSelect.firstScreen.game7_btn\nwait 1");
    ASSERT_EQ(screen(), "StartScreen") << "loaded again, it starts afresh";
    tap("StartScreen.ui.start_btn");
    EXPECT_EQ(frame("SelectionScreen.ui.t_0.stars_mc"), 4);
    EXPECT_EQ(frame("SelectionScreen.ui.t_1"), 1) << "the won level opened the next";
    // Still on the other frame, because the second level was lost.
    EXPECT_EQ(frame("SelectionScreen.ui.t_2"), 2);
}

}  // namespace
}  // namespace bistrobuss::test
