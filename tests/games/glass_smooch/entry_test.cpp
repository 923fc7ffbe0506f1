/*
 * Plays the module from the hub in one run: it wins level 1, loses level 2, leaves with the back
 * key and loads the module again. Trace checks look at everything logged so far, so moving a step
 * changes what the counts and order lists after it must hold. The random value 0.1 fixes the
 * shuffle and with it who sits under which box.
 */
#include <gtest/gtest.h>

#include "runtime/sound/mixer.h"
#include "tests/games/glass_smooch/glass_fixture.h"

namespace glass_smooch::test {
namespace {

using GlassEntryTest = GlassFixture;

TEST_F(GlassEntryTest, GameButtonOnePlaysALevelWonAndOneLostThenLeavesAndReloadsAfresh) {
    start(true);
    run("random 0.1");
    openFromHub();
    EXPECT_TRUE(traced("analytics", "event name=\"Select - GS\""));
    EXPECT_EQ(count("hub", "set-package-class module=\"glass_smooch\""), 1u);
    ASSERT_EQ(screen(), "StartScreen");
    std::vector<std::string> seen;
    // For GameScreen the frame of its ui is added (1 intro, 2 shuffle, 3 guess), so the list
    // compared near the end proves that each phase had its layout checked.
    auto layout = [&] {
        seen.push_back(screen() + (screen() == "GameScreen" ? std::to_string(frame("GameScreen.ui")) : ""));
        EXPECT_EQ(layoutFaults(), std::vector<std::string>{}) << seen.back();
    };
    run("wait 1600");
    layout();
    tap("StartScreen.ui.start_btn");
    layout();
    tap("SelectionScreen.ui.t_1");
    layout();
    run("wait 3000");
    layout();
    awaitGuess();
    layout();
    // 1200 ms into the guess is whole second 1, still worth 3 stars.
    run("wait 1200");
    tap("GameScreen.ui.c_mc");
    layout();
    run("wait 1600");
    ASSERT_EQ(screen(), "GameWinScreen");
    layout();
    EXPECT_EQ(inOrder("analytics",
                      {"\"GS - Start Game\"", "\"GS - Start (1)\"", "\"Start Screen\"", "\"End Screen\"",
                       "\"GS - Win (1)\" params={\"Property\":\"3 Star\"}"}),
              (std::vector<std::string>{"\"GS - Start Game\"", "\"GS - Start (1)\"", "\"Start Screen\"", "\"End Screen\"",
                                        "\"GS - Win (1)\" params={\"Property\":\"3 Star\"}"}));
    EXPECT_EQ(count("hub", "unlock-achievement"), 0u);

    tap("GameWinScreen.ui.mc.next_btn");
    awaitGuess();
    // Frog starts level 2 in slot 0; 14 exchanges of slots 0 and 1, an even number, bring it back
    // there.
    pick('a');  // Frog
    ASSERT_EQ(screen(), "GameOverScreen");
    layout();
    EXPECT_EQ(seen, (std::vector<std::string>{"StartScreen", "SelectionScreen", "GameScreen1", "GameScreen2", "GameScreen3",
                                              "CharReaction", "GameWinScreen", "GameOverScreen"}));
    EXPECT_TRUE(traced("analytics", "event name=\"GS - Lose (2)\""));
    EXPECT_EQ(inOrder("service", {"SHOWTOPBANNER", "HIDEYOYO", "CHECKINTERSTITIAL", "SHOWYOYO"}),
              (std::vector<std::string>{"SHOWTOPBANNER", "HIDEYOYO", "HIDEYOYO", "CHECKINTERSTITIAL", "SHOWYOYO", "HIDEYOYO",
                                        "CHECKINTERSTITIAL", "SHOWYOYO"}))
        << "level select, play, win screen, play, lose screen";

    run("key back\nalert Yes");
    EXPECT_TRUE(traced("module", "unload name=\"glass_smooch\""));
    EXPECT_TRUE(runtime().mixer().playing().empty()) << "the module's music ends with it";
    run("tap root.levelSelect.firstScreen.game1_btn\nwait 1");
    ASSERT_EQ(screen(), "StartScreen") << "loaded again, it starts afresh";
    run("wait 1600");
    tap("StartScreen.ui.start_btn");
    // The stars clip stands on frame stars + 1, so 3 stars give frame 4; they must come from the
    // store, as the module was unloaded in between.
    EXPECT_EQ(frame("SelectionScreen.ui.t_1.stars_mc"), 4);
    EXPECT_FALSE(find("SelectionScreen.ui.t_2.lock_mc")->visible()) << "the won level opened the next";
    EXPECT_TRUE(find("SelectionScreen.ui.t_3.lock_mc")->visible());
}

}  // namespace
}  // namespace glass_smooch::test
