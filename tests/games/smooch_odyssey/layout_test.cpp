/*
 * Walks the hosted module through its start, selection, instruction, play, win and lose screens
 * and checks on each that the hub's areas cover nothing the player needs. expectClear() judges
 * whatever screen is up, so each call follows the step that opens it.
 */
#include <gtest/gtest.h>

#include "tests/games/smooch_odyssey/smooch_fixture.h"
#include "tests/support/layout_check.h"

namespace smooch_odyssey::test {
namespace {

// The shared walk of the hub's layout covers one pass; this one sees every level's play and win screens.
struct LayoutTest : SmoochFixture {
    void expectClear() {
        const std::string hosted = "root.gameContainer.loader";
        rt::Stage& stage = runtime().stage();
        // The loader is dereferenced unchecked, so the module must already be on the stage.
        auto needed = test_support::neededOn(*stage.find(hosted), stage, hosted);
        // With nothing collected, the check for faults below would pass without having looked at
        // anything.
        EXPECT_FALSE(needed.empty()) << screen();
        auto faults = test_support::coveredThings(needed, test_support::hubCoverings(stage));
        EXPECT_TRUE(faults.empty()) << screen() << ": " << testing::PrintToString(faults);
    }
};

TEST_F(LayoutTest, NoScreenPutsAControlOrTextUnderTheHubsOwnAreas) {
    writeStore(R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1],"levelCompleted":[0,0,0,0,0],"stars":[0,0,0,0,0]})");
    start(true);
    run("random 0.9\nwait 5000\nreach 1 yes\ntap root.tap_click\ntap root.levelSelect.firstScreen.game4_btn\nwait 1");
    expectClear();
    tap("StartScreen.ui.playBtn");
    expectClear();
    tap("SelectionScreen.ui.level_0");
    expectClear();
    tap("InstructionScreen.ui.start_btn");
    for (int level = 0; level < 5; ++level) {
        playStart = runtime().now() + 2000;
        at(100);
        expectClear();
        popUntil(120000);
        ASSERT_EQ(screen(), "GameWinScreen");
        expectClear();
        if (level < 4) tap("GameWinScreen.ui.btns.next_btn");
    }
    tap("GameWinScreen.ui.btns.playAgain_btn");
    playStart = runtime().now() + 2000;
    // Left alone, the three lives go with the bubbles of 0, 0.6 and 1.2 s, by about 4 s, and the
    // lose screen follows two seconds later.
    at(12000);
    ASSERT_EQ(screen(), "GameOverScreen");
    expectClear();
}

}  // namespace
}  // namespace smooch_odyssey::test
