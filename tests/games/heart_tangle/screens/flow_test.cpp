// The game flow: store, level select, end screens with their events, keys and unlocks, one end a level.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/games/heart_tangle/heart_fixture.h"

namespace heart_tangle::test {
namespace {

// Adds a short way to the win screen and a view of the store file. onDisk() reads the file itself
// while g().sharedData holds the values in memory, so a test can tell a flushed change from one
// still pending.
struct HeartFlow : HeartFixture {
    /// The running level won at once: a full bar and the win animation played out.
    void win() {
        // One gain short of full: the half second of holding brings the count to 120 and starts
        // the win animation, which takes 23 frames, so the 25 below reach the win screen. The
        // press has to be accepted for this to work, so in level 1 the couple must not be
        // reacting.
        enter([&] { g().kissCnt = 119; });
        press();
        wait(500);
        release();
        run("frames 25");
        ASSERT_EQ(label(), "lvlcomplete");
    }
    nlohmann::json onDisk() {
        std::ifstream in(dir / "heart_tangle" / "heartTangle.json");
        return nlohmann::json::parse(in);
    }
    // Counts over the whole session so far, so the expected numbers grow through a test: one for
    // the store written on opening, then one more for each win that opens a level.
    int flushes() { return count("store", "name=\"heartTangle\" flush="); }
};

TEST_F(HeartFlow, AFirstRunOpensOnlyLevelOneAndWritesTheDefaults) {
    start("");
    EXPECT_TRUE(traced("analytics", "name=\"HT - Start Game\""));
    EXPECT_EQ(label(), "game");
    EXPECT_EQ(onDisk(), nlohmann::json::parse(R"({"previouslyViewed":true,"levelCompleted":[0,0,0],
        "levelUnlocked":[1,0,0],"stars":[0,0,0]})"));
    EXPECT_EQ(frameOf("btn_1"), 1);
    EXPECT_EQ(frameOf("btn_2"), 2);
    EXPECT_EQ(frameOf("btn_3"), 2);
    EXPECT_TRUE(traced("service", "unserved type=\"SHOWTOPBANNER\""));
    run("tap " + game + ".btn_2\ntap " + game + ".btn_3");
    EXPECT_EQ(label(), "game") << "locked buttons do nothing";
    run("tap " + game + ".btn_1");
    EXPECT_EQ(label(), "level1");
    EXPECT_TRUE(traced("analytics", "name=\"HT - Start (1)\" params={\"Source\":\"Level Selection Screen\"}"));
    EXPECT_TRUE(traced("sound", "start movie=\"heart_tangle\" link=\"Level1\""));
    // The clock starts after both instruction pages are tapped away, which is why
    // HeartFixture::level() notes its start time after those taps.
    EXPECT_FALSE(g().clockInterval.active()) << "level 1 waits on its instructions";
}

TEST_F(HeartFlow, AStoreOfTheWrongShapeIsRepairedOnOpenKeepingItsValidEntries) {
    // Level 1 is opened although stored as 0, level 2 keeps its valid 1, and the text entry for
    // level 3 becomes closed. The whole repair costs a single write.
    start(R"({"previouslyViewed":true,"levelCompleted":"x","levelUnlocked":[0,1,"open"],"stars":[0,0,0]})");
    EXPECT_EQ(onDisk()["levelUnlocked"], nlohmann::json({1, 1, 0}));
    EXPECT_EQ(onDisk()["levelCompleted"], nlohmann::json({0, 0, 0}));
    EXPECT_EQ(flushes(), 1);
    EXPECT_EQ(frameOf("btn_1"), 1);
    EXPECT_EQ(frameOf("btn_2"), 1);
    EXPECT_EQ(frameOf("btn_3"), 2);
}

TEST_F(HeartFlow, WinsOpenTheNextLevelFlushedButLevelThreesMarkIsWrittenOnlyWithTheStore) {
    start("");
    level(1);
    win();
    EXPECT_TRUE(traced("analytics", "name=\"HT - Win (1)\""));
    EXPECT_EQ(onDisk()["levelUnlocked"], nlohmann::json({1, 1, 0}));
    EXPECT_EQ(onDisk()["levelCompleted"], nlohmann::json({1, 0, 0}));
    EXPECT_EQ(flushes(), 2);
    EXPECT_EQ(host.keys, std::vector<std::string>{"ACH_4"}) << "level 1 won without a catch";
    EXPECT_EQ(frameOf("text_mc"), 1);
    EXPECT_TRUE(traced("sound", "start movie=\"heart_tangle\" link=\"introSound\""));
    EXPECT_EQ(count("service", "type=\"CHECKINTERSTITIAL\""), 1);
    EXPECT_EQ(count("service", "type=\"SHOWYOYO\""), 1);
    EXPECT_EQ(count("analytics", "name=\"End Screen\""), 1);

    run("tap " + game + ".text_mc.nextLevel_btn");
    EXPECT_TRUE(traced("analytics", "name=\"HT - Start (2)\" params={\"Source\":\"Win Screen\"}"));
    ASSERT_EQ(label(), "level2");
    quietWatchers();
    // This catch costs a life in level 2, yet the win in level 3 further down still earns its key.
    press();
    stare(1);
    run("frames 1");
    release();
    win();
    EXPECT_TRUE(traced("analytics", "name=\"HT - Win (2)\""));
    EXPECT_EQ(onDisk()["levelUnlocked"], nlohmann::json({1, 1, 1}));
    EXPECT_EQ(flushes(), 3);
    EXPECT_EQ(host.keys, std::vector<std::string>{"ACH_4"}) << "no key for level 2";

    run("tap " + game + ".text_mc.nextLevel_btn");
    ASSERT_EQ(label(), "level3");
    win();
    EXPECT_EQ(frameOf("text_mc"), 3);
    EXPECT_FALSE(has("text_mc.nextLevel_btn")) << "no next level after level 3";
    EXPECT_EQ((host.keys), (std::vector<std::string>{"ACH_4", "ACH_5"}));
    EXPECT_EQ(flushes(), 3);
    // Memory and file are compared side by side: the mark for level 3 is already set in the shared
    // data while the file keeps the state of the last flush.
    EXPECT_EQ(g().sharedData->data()["levelCompleted"], nlohmann::json({1, 1, 1}));
    EXPECT_EQ(onDisk()["levelCompleted"], nlohmann::json({1, 1, 0})) << "not flushed";

    run("tap " + game + ".text_mc.play_btn");
    EXPECT_TRUE(traced("analytics", "name=\"HT - Replay (3)\""));
    EXPECT_EQ(label(), "level3") << "the win screen replays the level just won";
    run("exit");
    EXPECT_EQ(onDisk()["levelCompleted"], nlohmann::json({1, 1, 1})) << "but it persists";
}

TEST_F(HeartFlow, ALevelOneWinAfterACatchEarnsNoKey) {
    start();
    level(1);
    quietWatchers();
    press();
    stare(1);
    run("frames 1");
    // life counts up from 1, so 2 means one catch has been taken.
    ASSERT_EQ(g().life, 2);
    release();
    win();
    EXPECT_TRUE(host.keys.empty());
}

TEST_F(HeartFlow, TheLoseScreenReplaysOrLeadsBackAndItsHubButtonsAskTheHub) {
    start();
    level(2);
    // Calling gameOver() directly jumps to the lose screen without playing the lose animation, so
    // no frames have to run first.
    enter([&] { g().gameOver(); });
    ASSERT_EQ(label(), "lvlover");
    EXPECT_TRUE(traced("analytics", "name=\"HT - Lose (2)\""));
    EXPECT_TRUE(traced("sound", "start movie=\"heart_tangle\" link=\"introSound\""));
    // Nothing serves these requests in this run, so the trace line is what shows that the button
    // asked.
    for (auto [button, type] : {std::pair{"moreGames_btn", "SHOWMOREGAMES"}, {"rateUS_btn", "RATEUS"}, {"ach_btn", "ACHIEVEMENTS"}}) {
        run("tap " + game + "." + button);
        EXPECT_TRUE(traced("service", std::string("unserved type=\"") + type + "\"")) << button;
    }
    run("tap " + game + ".play_btn");
    EXPECT_TRUE(traced("analytics", "name=\"HT - Replay (2)\""));
    EXPECT_EQ(label(), "level2");
    EXPECT_EQ(g().life, 1);
    enter([&] { g().gameOver(); });
    run("tap " + game + ".select_btn");
    EXPECT_EQ(label(), "game");
    EXPECT_FALSE(playing("introSound"));
}

TEST_F(HeartFlow, ALevelEndsOnceWithTheEndWhoseAnimationFinishesFirst) {
    // The win animation runs; a third catch then starts the lose animation too.
    start();
    level(2);
    quietWatchers();
    // Both ends are one step away: the next gain fills the bar, and with life at 3 the next catch
    // is the third.
    enter([&] {
        g().kissCnt = 119;
        g().life = 3;
    });
    press();
    wait(500);
    run("frames 5");
    stare(1);
    run("frames 1");
    EXPECT_TRUE(g().levelOver);
    EXPECT_EQ(frameOf("gameOver_mc"), 2);
    // The win animation is 6 frames in here. Started over, it would need 23 more and the 19 below
    // would not reach the win screen.
    enter([&] { g().bonusScore(); });  // a full bar again: the win animation does not start over
    run("frames 19");
    EXPECT_EQ(label(), "lvlcomplete");
    EXPECT_EQ(g().level, 3);
    // The lose animation takes 28 frames from the catch, so these 30 run past the point where it
    // would have ended and show that it no longer changes the screen.
    run("frames 30");
    EXPECT_EQ(label(), "lvlcomplete");
    EXPECT_EQ(count("analytics", "name=\"End Screen\""), 1);

    // The lose animation runs first; a full bar 10 frames later cannot overtake it.
    run("tap " + game + ".text_mc.play_btn");
    ASSERT_EQ(label(), "level2");
    quietWatchers();
    enter([&] { g().life = 3; });
    press();
    stare(1);
    run("frames 1");
    run("frames 10");
    // With 10 of its 28 frames gone, the lose animation has 18 left, fewer than the 23 a win
    // animation would need even if it began right now.
    enter([&] { g().kissCnt = 119; });
    wait(500);
    run("frames 30");
    EXPECT_EQ(label(), "lvlover");
    EXPECT_EQ(g().level, 2);
    // The single win event comes from the first half of the test; the second half adds none.
    EXPECT_EQ(count("analytics", "name=\"HT - Win (2)\""), 1);
}

TEST_F(HeartFlow, NothingOfALevelRunsAfterItsEndScreen) {
    start();
    level(2);
    // The finger is never lifted, so a bar timer that survived the end screen would go on counting
    // during the minute below.
    press();
    enter([&] { g().gameOver(); });
    ASSERT_EQ(label(), "lvlover");
    int kissCnt = g().kissCnt, showtime = g().showtime, bonusId = g().bonusId;
    // Lines traced before this moment belong to the running level and are left out of the sound
    // check.
    double since = runtime().now();
    // A minute is long enough for 120 bar gains and for the first passion window, due at 25 s, so
    // timers left running would show in the three values.
    wait(60000);
    EXPECT_EQ(g().kissCnt, kissCnt) << "the finger is down, but the bar timer is gone";
    EXPECT_EQ(g().showtime, showtime);
    EXPECT_EQ(g().bonusId, bonusId);
    for (const rt::Trace::Line& l : runtime().trace().lines())
        if (l.time > since) {
            EXPECT_EQ(l.details.find("Bleep2"), std::string::npos) << l.details;
        }

    // Lost while level 1's first hint shows, and replayed at once: its hiding does not reach the
    // new visit's instructions.
    run("tap " + game + ".select_btn");
    // A random value of 0 puts the first alert, and with it the hint on frame 3, at 14 s after the
    // second instruction page.
    run("random 0\ntap " + game + ".btn_1\ntap " + game + ".inst_mc\ntap " + game + ".inst_mc");
    wait(14000);
    ASSERT_EQ(frameOf("inst_mc"), 3);
    enter([&] { g().gameOver(); });
    run("tap " + game + ".play_btn");
    ASSERT_EQ(frameOf("inst_mc"), 1);
    // The old hint would be hidden 4 s after it appeared, so waiting 5 s passes the moment at
    // which a leftover timer would hide the new page.
    wait(5000);
    EXPECT_TRUE(clip("inst_mc").visible()) << "the new visit waits on its first page";
}

TEST_F(HeartFlow, TheShockedGirlAndTheCoupleComeBackToFrameOneSoTheGirlCanActAgain) {
    start();
    level(1);
    quietWatchers();
    // The clips are set by hand to a playing girl and a disturbed couple. The couple recovers
    // first; the girl moves on to frame 3 and needs more frames to come back.
    enter([&] {
        clip("girl_mc").gotoAndStop(2);
        clip("couple_mc").gotoAndStop("event_action");
    });
    run("frames 40");
    EXPECT_EQ(frameOf("girl_mc"), 3);
    EXPECT_EQ(frameOf("couple_mc"), 1);
    run("frames 24");
    EXPECT_EQ(frameOf("girl_mc"), 1);
    // The press proves the recovery: it can start the girl again because she is back on frame 1.
    press();
    EXPECT_EQ(frameOf("girl_mc"), 2);
}

}  // namespace
}  // namespace heart_tangle::test
