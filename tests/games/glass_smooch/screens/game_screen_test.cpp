/*
 * Plays the screen of a level through its three phases, which are the frames of GameScreen.ui: 1
 * the intro, 2 the shuffle, 3 the guess. Some tests watch the shuffle frame by frame, others fix
 * the random numbers so that the character under each box is known, then pick or let the clock run
 * out. The boxes seen shuffling are children of level_mc, while the buttons that take a pick, such
 * as a_mc, exist only in the guess. Times are exact to the millisecond or frame, so an extra wait
 * between steps can change a result.
 */
#include "games/glass_smooch/screens/game_screen.h"

#include <vector>

#include <gtest/gtest.h>

#include "runtime/sound/mixer.h"
#include "tests/games/glass_smooch/glass_fixture.h"

namespace glass_smooch::test {
namespace {

using GlassGameScreenTest = GlassFixture;

// Frames at which moves start and end, watched on the boxes of the shuffle layer.
struct MoveLog {
    std::vector<int> starts, ends;
    // The largest number of boxes found moving on a frame where a move begins.
    int movingAtStart = 0;
};

// Call it before the shuffle starts, or early moves are missed. A box is sliding while it stands
// on frame 2, and a start or end is logged when the boxes change between all at rest and some
// moving. Two moves therefore need at least one frame at rest between them to count as two. The
// loop gives up after 1440 frames, a minute at 24 a second.
MoveLog watchShuffle(GlassFixture& f, int boxes) {
    MoveLog log;
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    bool wasMoving = false;
    for (int frame = 0; frame < 24 * 60 && f.frame("GameScreen.ui") != 3; ++frame) {
        int moving = 0;
        for (int b = 0; b < boxes; ++b) moving += f.frame(std::string("GameScreen.ui.level_mc.") + names[b]) == 2 ? 1 : 0;
        if (moving && !wasMoving) {
            log.starts.push_back(frame);
            log.movingAtStart = std::max(log.movingAtStart, moving);
        }
        if (!moving && wasMoving) log.ends.push_back(frame);
        wasMoving = moving != 0;
        f.run("frames 1");
    }
    return log;
}

TEST_F(GlassGameScreenTest, EachLevelMakesItsMovesWithItsPauseAndSpeedInFrames) {
    struct Case {
        int level, moves, pause, slideFrames;  // a slide of 0.6 s lands on the 15th frame at 24 frames a second
        size_t sounds;                         // a move while the last 400 ms swipe still plays gets none
    };
    writeStarData(R"({"levels":[{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0}]})");
    // Level 1 starts a move every 10 + 15 = 25 frames, over a second, so all 12 get a swipe. Level
    // 4 starts one every 1 + 8 = 9 frames, 375 ms; the 400 ms swipe is then still playing at every
    // second move, which leaves 9 of 18.
    for (Case c : {Case{1, 12, 10, 15, 12}, Case{4, 18, 1, 8, 9}}) {
        SCOPED_TRACE(c.level);
        start();
        run("random 0.3 0.6");
        toLevel(c.level);
        MoveLog log = watchShuffle(*this, c.level + 2);
        ASSERT_EQ(log.starts.size(), static_cast<size_t>(c.moves));
        // The watch stops at the guess, so this also shows that the last slide lands before the
        // guess begins.
        ASSERT_EQ(log.ends.size(), static_cast<size_t>(c.moves));
        EXPECT_EQ(log.movingAtStart, 2) << "two boxes per move";
        for (int k = 0; k < c.moves; ++k) {
            EXPECT_EQ(log.ends[k] - log.starts[k], c.slideFrames) << "move " << k + 1;
            // The first move has no earlier end to measure from.
            if (k > 0) {
                EXPECT_EQ(log.starts[k] - log.ends[k - 1], c.pause) << "move " << k + 1;
            }
        }
        EXPECT_EQ(count("sound", "start movie=\"glass_smooch\" link=\"SwipeSnd\""), c.sounds);
    }
}

TEST_F(GlassGameScreenTest, APickReadsTheSlotModelNotTheBoxes) {
    start();
    // The first move exchanges slots 1 and 2, the other eleven slots 0 and 1: Rosa ends in slot 0.
    run("random 0.9 0.9 0.1");
    toLevel(1);
    awaitGuess();
    EXPECT_EQ(text("GameScreen.ui.hud_mc.levelTime_txt"), "0");
    EXPECT_EQ(text("GameScreen.ui.hud_mc.levelScore_txt"), "0");
    tap("GameScreen.ui.a_mc");
    ASSERT_EQ(screen(), "CharReaction");
    // The reaction's frame is the id of the picked character, 3 for Rosa.
    EXPECT_EQ(frame("CharReaction.ui"), 3);
    run("wait 1600");
    ASSERT_EQ(screen(), "GameWinScreen");
    EXPECT_EQ(frame("GameWinScreen.ui.girl_mc"), 3);

    tap("GameWinScreen.ui.mc.playAgain");
    // The first run used the list down to its repeating 0.1, so it is set again while the replay
    // has not yet drawn.
    run("random 0.9 0.9 0.1");
    awaitGuess();
    pick('c');  // Frog, by the same moves
    EXPECT_EQ(screen(), "GameOverScreen");
    EXPECT_EQ(frame("GameOverScreen.ui.girl_mc"), 1);
}

TEST_F(GlassGameScreenTest, BoxEOfTheLongerLevelsIsSlotFour) {
    writeStarData(R"({"levels":[{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0}]})");
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        start();
        run("random 0.1");  // every move exchanges slots 0 and 1, an even number of times
        toLevel(level);
        EXPECT_EQ(layoutFaults(), std::vector<std::string>{}) << "intro";
        awaitGuess();
        EXPECT_EQ(layoutFaults(), std::vector<std::string>{}) << "guess";
        // Slot 4 is the last of five at level 3 but only the fifth of six at level 4, so the same
        // box wins one and loses the other.
        tap("GameScreen.ui.e_mc");
        EXPECT_EQ(frame("CharReaction.ui"), level == 3 ? 5 : 7) << "Mia stays in slot 4 at level 3, Toad at level 4";
        run("wait 1600");
        EXPECT_EQ(screen(), level == 3 ? "GameWinScreen" : "GameOverScreen");
    }
}

TEST_F(GlassGameScreenTest, BoxesTakeTapsOnlyDuringTheGuess) {
    start();
    run("random 0.1");
    toLevel(1);
    EXPECT_FALSE(find("GameScreen.ui.a_mc")) << "no box buttons during the intro";
    run("wait 2500");
    ASSERT_EQ(frame("GameScreen.ui"), 2);
    tap("GameScreen.ui.level_mc.c");
    // The level 1 shuffle lasts 12 x 25 = 300 frames, 12.5 s, so 6.5 s after the level opened it
    // is still running.
    run("wait 4000");
    tap("GameScreen.ui.level_mc.c");
    EXPECT_EQ(screen(), "GameScreen");
    EXPECT_FALSE(find("GameScreen.ui.a_mc"));
    awaitGuess();
    pick('c');
    EXPECT_EQ(screen(), "GameWinScreen");
}

TEST_F(GlassGameScreenTest, PickTimesGiveStarsByWholeSecondsOnTheClock) {
    writeStarData(R"({"levels":[{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0},{"lock":false,"stars":0}]})");
    struct Case {
        int waitMs;
        const char* stars;
        unsigned seconds;
    };
    // The pairs sit on both sides of each limit: 2999 ms still reads second 2 and earns 3 stars,
    // 3000 ms reads 3 and earns 2.
    for (Case c : {Case{0, "3 Star", 0}, Case{999, "3 Star", 0}, Case{2999, "3 Star", 2}, Case{3000, "2 Star", 3},
                   Case{4999, "2 Star", 4}, Case{5000, "1 Star", 5}, Case{23999, "1 Star", 23}}) {
        SCOPED_TRACE(c.waitMs);
        start();
        run("random 0.1");
        toLevel(2);  // Lily stays in slot 3
        awaitGuess();
        if (c.waitMs) run("wait " + std::to_string(c.waitMs));
        // Read before the pick, which leaves the play screen.
        EXPECT_EQ(text("GameScreen.ui.hud_mc.levelTime_txt"), std::to_string(c.seconds));
        pick('d');
        EXPECT_TRUE(traced("analytics", std::string("event name=\"GS - Win (2)\" params={\"Property\":\"") + c.stars + "\"}"));
    }
}

TEST_F(GlassGameScreenTest, TheTwentyFourthTickLosesAndKeepsTheLastPick) {
    start();
    run("random 0.1");
    toLevel(1);
    awaitGuess();
    run("wait 23999");
    EXPECT_EQ(text("GameScreen.ui.hud_mc.levelTime_txt"), "23");
    EXPECT_EQ(screen(), "GameScreen");
    // One more millisecond completes the 24th second, and the loss needs no tap.
    run("wait 1");
    ASSERT_EQ(screen(), "GameOverScreen");
    EXPECT_EQ(frame("GameOverScreen.ui.girl_mc"), 1) << "no pick since the load: frame 1";
    EXPECT_TRUE(traced("analytics", "event name=\"GS - Lose (1)\""));
    EXPECT_FALSE(traced("analytics", "GS - Win"));
    EXPECT_EQ(starData()["lose"], true);

    tap("GameOverScreen.ui.mc.playAgain_btn");
    EXPECT_TRUE(traced("analytics", "event name=\"GS - Replay (1)\""));
    awaitGuess();
    pick('a');  // Toad
    ASSERT_EQ(screen(), "GameOverScreen");
    // Toad has id 7. The pick outlives the replay, so the time-out below shows 7 again and not
    // frame 1.
    EXPECT_EQ(frame("GameOverScreen.ui.girl_mc"), 7);
    tap("GameOverScreen.ui.mc.playAgain_btn");
    awaitGuess();
    run("wait 24000");
    ASSERT_EQ(screen(), "GameOverScreen");
    EXPECT_EQ(frame("GameOverScreen.ui.girl_mc"), 7) << "the time-out shows the last pick";
}

// Leaving from the hub while the screen has no guess clock: nothing of the module runs on.
TEST_F(GlassGameScreenTest, LeavingDuringTheIntroOrTheShuffleEndsEverything) {
    for (int leaveAt : {500, 2500, 4100}) {  // the intro; the shuffle before a move; a slide running
        SCOPED_TRACE(leaveAt);
        // A new directory gives each round first-run data.
        dir = test_support::freshDir("glass");
        start(true);
        openFromHub();
        run("random 0.3 0.6");
        toLevel(1);
        run("wait " + std::to_string(leaveAt));
        size_t linesBefore = runtime().trace().lines().size();
        // 40 s outlast the 12.5 s shuffle and the 24 s guess clock together, so a timer left
        // running would show up in the trace.
        run("key back\nalert Yes\nwait 40000");
        const auto& lines = runtime().trace().lines();
        ASSERT_TRUE(traced("module", "unload name=\"glass_smooch\""));
        // Only lines logged after leaving count, as the module had every right to play sounds
        // before. Its sound starts and analytics are forbidden from here on, and errors from any
        // source.
        for (size_t k = linesBefore; k < lines.size(); ++k) {
            const std::string l = rt::Trace::format(lines[k]);
            bool module = l.find("glass_smooch") != std::string::npos;
            EXPECT_FALSE(module && l.find(" sound start") != std::string::npos) << l;
            EXPECT_FALSE(module && l.find(" analytics ") != std::string::npos) << l;
            EXPECT_EQ(l.find(" error "), std::string::npos) << l;
        }
        EXPECT_TRUE(runtime().mixer().playing().empty());
    }
}

}  // namespace
}  // namespace glass_smooch::test
