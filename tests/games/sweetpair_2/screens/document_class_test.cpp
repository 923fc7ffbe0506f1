/*
 * Plays the sweetpair_2 module end to end through driver commands, alone or opened from the hub,
 * and checks the labels, frames, sounds, trace lines and progress file it produces. A test that
 * needs a given store writes it before start, because the module repairs and reads the file as it
 * opens. From there the fixture's helpers reach a level, lay out the board and swipe. The trace
 * and the file are cumulative within a test, so later checks still see the effects of earlier
 * steps.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/games/sweetpair_2/sweet_fixture.h"

namespace sweetpair_2::test {
namespace {

using RootTest = SweetFixture;

// With exceptions turned off, a missing or malformed file parses to a discarded value, which
// equals nothing. Comparing the whole document then fails the check instead of ending the test
// with an exception.
nlohmann::json onDisk(const std::filesystem::path& dir) {
    std::ifstream in(dir / "sweetpair_2" / "sweetWooer.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// The service events sent so far, in order.
std::vector<std::string> services(rt::Runtime& runtime) {
    std::vector<std::string> out;
    for (const auto& line : runtime.trace().channelLines("service")) {
        // The text searched for is six characters long, so the value starts at at + 6 and ends
        // before the next quote: type="HIDEYOYO" gives HIDEYOYO. Lines without a type are skipped.
        auto at = line.find("type=\"");
        if (at != std::string::npos) out.push_back(line.substr(at + 6, line.find('"', at + 6) - at - 6));
    }
    return out;
}

TEST_F(RootTest, FirstRunStoreTitleAndLevelSelect) {
    start();
    EXPECT_EQ(runtime().stage().inputMode, rt::InputMode::Gesture);
    // The whole document is compared, so an extra or missing key fails as well, while key order
    // and spacing do not matter.
    EXPECT_EQ(onDisk(dir), nlohmann::json::parse(R"({"previouslyViewed":true,"levelCompleted":[0,0,0],
                                                    "levelUnlocked":[1,0,0],"stars":[0,0,0]})"));
    EXPECT_EQ(label(), "intro");
    EXPECT_EQ(root().currentFrame(), 3);
    EXPECT_EQ(listed("WelcomeSound"), 1u);
    EXPECT_EQ(services(runtime()), (std::vector<std::string>{"HIDEYOYO"})) << "no banner before the continue button";

    tap("contBtn");
    EXPECT_EQ(label(), "selection");
    EXPECT_EQ(services(runtime()), (std::vector<std::string>{"HIDEYOYO", "SHOWTOPBANNER", "HIDEYOYO"}));
    EXPECT_TRUE(traced("analytics", "event name=\"SW - Start Game\""));
    // A tile on frame 1 is open and one on frame 2 is locked, so the stored [1,0,0] shows as 1, 2,
    // 2.
    EXPECT_EQ(frame("select_0"), 1);
    EXPECT_EQ(frame("select_1"), 2);
    EXPECT_EQ(frame("select_2"), 2);
    EXPECT_EQ(listed("WelcomeSound"), 1u) << "the intro's music plays on";
    tap("select_1");
    EXPECT_EQ(label(), "selection") << "a locked tile takes no click";
    tap("select_0");
    EXPECT_EQ(label(), "instruction");
    EXPECT_TRUE(traced("analytics", "event name=\"SW - Start (1)\" params={\"Source\":\"Level Selection Screen\"}"));
}

TEST_F(RootTest, AStoreOfTheWrongShapeIsRepairedOnOpen) {
    // Three kinds of damage at once: a string in place of a list, a list with one bad item, and no
    // stars at all. The first and the last become full default lists, while in the second just the
    // bad item turns into 0.
    writeStore(R"({"previouslyViewed":true,"levelCompleted":"all","levelUnlocked":[1,1,"x"]})");
    start();
    EXPECT_EQ(onDisk(dir), nlohmann::json::parse(R"({"previouslyViewed":true,"levelCompleted":[0,0,0],
                                                    "levelUnlocked":[1,1,0],"stars":[0,0,0]})"));
    tap("contBtn");
    EXPECT_EQ(frame("select_1"), 1) << "the valid unlock is kept";
    EXPECT_EQ(frame("select_2"), 2);
}

TEST_F(RootTest, TutorialPagesAndTheirButtons) {
    // Joins the names of the visible buttons in the order of this list, so the expected strings
    // must follow that order and not the one on the screen.
    auto shown = [&] {
        std::string s;
        for (const char* b : {"btn_back", "btn_next", "btn_skiptut", "btn_startflirt"})
            if (find(std::string("instruction.") + b)->visible()) s += std::string(s.empty() ? "" : " ") + b;
        return s;
    };
    start();
    tap("contBtn");
    tap("select_0");
    ASSERT_EQ(label(), "instruction");
    EXPECT_EQ(frame("instruction"), 1);
    EXPECT_EQ(shown(), "btn_next btn_skiptut");
    for (int page = 2; page <= 4; ++page) {
        tap("instruction.btn_next");
        EXPECT_EQ(frame("instruction"), page);
        EXPECT_EQ(shown(), "btn_back btn_next btn_skiptut") << page;
    }
    tap("instruction.btn_next");
    EXPECT_EQ(frame("instruction"), 5);
    EXPECT_EQ(shown(), "btn_back btn_startflirt");
    // Four taps, landing on pages 4, 3, 2 and 1; the loop variable only counts them.
    for (int page = 4; page >= 1; --page) tap("instruction.btn_back");
    EXPECT_EQ(frame("instruction"), 1);
    EXPECT_EQ(shown(), "btn_next btn_skiptut");
    tap("instruction.btn_next");
    tap("instruction.btn_next");
    tap("instruction.btn_skiptut");
    EXPECT_EQ(label(), "runGame") << "skip on page 3";
    EXPECT_EQ(listed("Ingame"), 1u);
    EXPECT_TRUE(traced("analytics", "event name=\"Start Screen\""));

    // Jumps back to the level select within the same session, since toLevel needs the title's
    // continue button. The four taps below then count from page 1 again.
    enter([&] { root().gotoAndStop("selection"); });
    tap("select_0");
    for (int page = 2; page <= 5; ++page) tap("instruction.btn_next");
    tap("instruction.btn_startflirt");
    EXPECT_EQ(label(), "runGame") << "start on page 5";
}

TEST_F(RootTest, WinningTheLastLevelAloneDropsItsKeyAndMarksItCompleted) {
    unlockAll();
    start();
    toLevel(2);
    EXPECT_EQ(frame("couple_mc"), 9);
    EXPECT_EQ(frame("bg_mc"), 3);
    // Changes are (column, row, type). Row 2 becomes 56615656 and the piece under its first cell
    // becomes a 6, so swiping that piece up makes 66615656, a run of three. The 1 in column 3 is
    // needed: the base board has a 6 there, which would complete a run before the swipe.
    setBoard(kBaseBoard, {{0, 0, 6}, {0, 1, 6}, {2, 2, 6}, {3, 2, 1}, {0, 3, 6}});
    // Puts the score just short of the goal, so the single run made by the swipe is enough to win.
    enter([&] { root().lovemeterpoint = 99; });
    swipe(0, 3, 0, -60);
    ASSERT_TRUE(root().isSwapping);
    run("frames 40");
    EXPECT_EQ(label(), "win");
    EXPECT_TRUE(traced("analytics", "event name=\"SW - Win (3)\""));
    EXPECT_FALSE(traced("hub", "unlock-achievement")) << "no host: the key is dropped";
    EXPECT_EQ(onDisk(dir)["levelCompleted"], nlohmann::json::parse("[0,0,1]"));
    EXPECT_EQ(listed("WelcomeSound"), 1u);
    run("frames 72");
    EXPECT_EQ(listed("WelcomeSound"), 0u) << "the end timer of the win frame";
    tap("levelselect");
    EXPECT_EQ(label(), "selection");
}

TEST_F(RootTest, FromTheHubByButtonTwoALevelWonAndOneLost) {
    start(true);
    EXPECT_TRUE(traced("analytics", "event name=\"Select - SW\""));
    EXPECT_EQ(count("hub", "set-package-class module=\"sweetpair_2\""), 1u);
    ASSERT_EQ(label(), "intro");
    EXPECT_EQ(runtime().stage().inputMode, rt::InputMode::Gesture);
    toLevel(0);
    setBoard(kBaseBoard, {{0, 0, 6}, {0, 1, 6}, {2, 2, 6}, {3, 2, 1}, {0, 3, 6}});
    enter([&] { root().lovemeterpoint = 95; });
    swipe(0, 3, 0, -60);
    run("frames 40");
    ASSERT_EQ(label(), "levelUp");
    EXPECT_TRUE(traced("hub", "unlock-achievement key=\"ACH_0\""));
    EXPECT_TRUE(traced("analytics", "event name=\"SW - Win (1)\""));
    // Winning level index 0 marks it completed and opens index 1, and both changes are already on
    // disk while the level-up screen shows.
    EXPECT_EQ(onDisk(dir)["levelUnlocked"], nlohmann::json::parse("[1,1,0]"));
    EXPECT_EQ(onDisk(dir)["levelCompleted"], nlohmann::json::parse("[1,0,0]"));

    tap("contBtn");
    ASSERT_EQ(label(), "runGame");
    EXPECT_TRUE(traced("analytics", "event name=\"SW - Start (2)\" params={\"Source\":\"Win Screen\"}"));
    EXPECT_EQ(frame("couple_mc"), 5);
    EXPECT_EQ(frame("bg_mc"), 2);
    // No move is made, so the level is lost by running out of time.
    run("wait 121000");
    ASSERT_EQ(label(), "lose");
    EXPECT_TRUE(traced("analytics", "event name=\"SW - Lose (2)\""));
    EXPECT_EQ(frame("lose_mc.mc_couple"), 1);
    EXPECT_EQ(count("hub", "unlock-achievement"), 1u);
    std::vector<std::string> sent = services(runtime());
    // Guards the end() - 5 below, which would point before the start of a shorter list. Only the
    // tail is compared, because the title and the first level have sent events of their own.
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(sent.end() - 5, sent.end()),
              (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "HIDEYOYO", "CHECKINTERSTITIAL", "SHOWYOYO"}))
        << "level-up screen, next level's play, lose screen";
    for (const char* button : {"moreGames_btn", "rateUs_btn", "ach_btn"}) tap(button);
    EXPECT_TRUE(traced("service", "event type=\"SHOWMOREGAMES\""));
    EXPECT_TRUE(traced("service", "event type=\"RATEUS\""));
    EXPECT_TRUE(traced("service", "event type=\"ACHIEVEMENTS\""));

    // The back key raises a question, and answering Yes unloads the module and leaves the hub's
    // level select showing, where the same button loads it again. root() looks its path up on each
    // call, so the checks that follow read the new instance.
    run("key back\nalert Yes");
    EXPECT_TRUE(traced("module", "unload name=\"sweetpair_2\""));
    run("tap root.levelSelect.firstScreen.game2_btn\nwait 1");
    ASSERT_EQ(label(), "intro") << "loaded again, it starts afresh";
    tap("contBtn");
    EXPECT_EQ(frame("select_1"), 1) << "the stored progress carries over";
}

}  // namespace
}  // namespace sweetpair_2::test
