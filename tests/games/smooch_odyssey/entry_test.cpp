/*
 * Enters the module through the hub's own button, plays it, leaves it by the hub's home button or
 * the back key, and then checks what stays behind. toModule() opens every test here, and a test
 * that needs a given store writes it before that call. Results are read from the trace, the stage
 * and the tween count. Play times count from playStart, so a test that opens a level without
 * toLevel() sets it by hand.
 */
#include <gtest/gtest.h>

#include "runtime/sound/mixer.h"
#include "runtime/time/tweens.h"
#include "tests/games/smooch_odyssey/smooch_fixture.h"

namespace smooch_odyssey::test {
namespace {

struct EntryTest : SmoochFixture {
    void toModule() {
        start(true);
        run("random 0.9\nwait 5000\nreach 1 yes\ntap root.tap_click\ntap root.levelSelect.firstScreen.game4_btn\nwait 1");
    }
    /// No trace line of the module since line `from`: none of its callbacks has run.
    void expectQuietSince(size_t from) {
        // The unload line names the module too, so `from` has to be taken after the unload or this
        // loop would fail on it.
        const auto& all = runtime().trace().lines();
        for (size_t i = from; i < all.size(); ++i)
            EXPECT_EQ(rt::Trace::format(all[i]).find("smooch_odyssey"), std::string::npos) << rt::Trace::format(all[i]);
    }
    std::vector<std::string> unlocks() {
        std::vector<std::string> keys;
        // 24 is the length of `unlock-achievement key="`, so the key starts at at + 24 and runs to
        // the next quote. For ACH_8 that quote is at at + 29, which leaves 5 characters.
        for (const auto& line : runtime().trace().channelLines("hub"))
            if (auto at = line.find("unlock-achievement key=\""); at != std::string::npos)
                keys.push_back(line.substr(at + 24, line.find('"', at + 24) - at - 24));
        // Keys stay in trace order and repeats are kept, so the tests can check both order and
        // count.
        return keys;
    }
};

TEST_F(EntryTest, GameButtonFourPlaysALevelWonAndOneLostThenLeavesAndReloadsAfresh) {
    toModule();
    EXPECT_TRUE(traced("analytics", "event name=\"Select - SMO\""));
    EXPECT_EQ(count("hub", "set-package-class module=\"smooch_odyssey\""), 1u);
    ASSERT_EQ(screen(), "StartScreen");
    EXPECT_EQ(runtime().stage().scaleMode(), rt::ScaleMode::ShowAll);

    toLevel(0);
    popUntil(60000);
    ASSERT_EQ(screen(), "GameWinScreen");
    EXPECT_EQ(unlocks(), std::vector<std::string>{"ACH_8"});

    tap("GameWinScreen.ui.btns.next_btn");
    // The next button opens a level without toLevel(), and play begins two seconds after the
    // screen opens.
    playStart = runtime().now() + 2000;
    at(10000);  // left alone, the second level is lost
    ASSERT_EQ(screen(), "GameOverScreen");
    EXPECT_TRUE(traced("analytics", "event name=\"SMO - Lose (2)\""));
    EXPECT_EQ(unlocks(), std::vector<std::string>{"ACH_8"}) << "a loss sends no key";

    run("key back\nalert Yes");
    EXPECT_TRUE(traced("module", "unload name=\"smooch_odyssey\""));
    EXPECT_TRUE(runtime().mixer().playing().empty()) << "the module's music ends with it";
    run("tap root.levelSelect.firstScreen.game4_btn\nwait 1");
    ASSERT_EQ(screen(), "StartScreen") << "loaded again, it starts afresh";
    tap("StartScreen.ui.playBtn");
    EXPECT_EQ(frame("SelectionScreen.ui.level_0.starsClip"), 4);
    // Frame 1 is an open level and frame 2 a locked one: winning level 0 opens level 1 only, and
    // the loss there opens nothing.
    EXPECT_EQ(frame("SelectionScreen.ui.level_1"), 1) << "the won level opened the next";
    EXPECT_EQ(frame("SelectionScreen.ui.level_2"), 2);
}

TEST_F(EntryTest, TheLastLevelsWinSendsItsKeyAndThenTheGamesKey) {
    writeStore(R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1],"levelCompleted":[1,1,1,1,0],"stars":[0,0,0,0,0]})");
    toModule();
    toLevel(4);
    popUntil(120000);
    ASSERT_EQ(screen(), "GameWinScreen");
    // The level's own key comes first, then the one for the whole game.
    EXPECT_EQ(unlocks(), (std::vector<std::string>{"ACH_12", "ACH_7"}));
    tap("GameWinScreen.ui.btns.playAgain_btn");
    playStart = runtime().now() + 2000;
    popUntil(120000);
    EXPECT_EQ(unlocks(), (std::vector<std::string>{"ACH_12", "ACH_7", "ACH_12", "ACH_7"})) << "as often as it is won";
}

TEST_F(EntryTest, ClosedInItsFirstTwoSecondsThePlayScreenPlacesNothingAndNothingRunsAfterwards) {
    toModule();
    toLevel(0);
    // 1500 ms is inside the two seconds before play, so the delayed start is still pending when
    // the module closes.
    run("wait 1500\ntap root.btnHome\nalert Yes");
    ASSERT_TRUE(traced("module", "unload name=\"smooch_odyssey\""));
    size_t lines = runtime().trace().lines().size();
    // Ten seconds is far past the moment at which the pending start would have fired.
    run("wait 10000");
    expectQuietSince(lines);
    EXPECT_EQ(runtime().stage().find("root.gameContainer.loader"), nullptr);
}

TEST_F(EntryTest, LeftDuringAPowerAndBurstsNothingOfThePlayScreenRunsOn) {
    writeStore(R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1],"levelCompleted":[1,1,1,1,0],"stars":[0,0,0,0,0]})");
    toModule();
    toLevel(4);
    popUntil(12000);
    ASSERT_EQ(pop("purple"), 1);  // the power bar runs for 8 s
    run("wait 50");
    ASSERT_GT(pop(""), 0);  // and bursts run for half a second
    EXPECT_GE(runtime().tweens().count(), 2u);
    run("tap root.btnHome\nalert Yes");
    // Counted before any further wait: ten seconds later the bar and the bursts would have run out
    // by themselves, and zero would prove nothing.
    EXPECT_EQ(runtime().tweens().count(), 0u) << "the power bar's and the bursts' tweens end with the module";
    size_t lines = runtime().trace().lines().size();
    run("wait 10000");
    expectQuietSince(lines);
}

}  // namespace
}  // namespace smooch_odyssey::test
