/*
 * Plays the real game screen headless and checks the board together with score, clock, sounds and
 * frame labels. A test usually lays a known board, swipes a piece and runs until the removal pass,
 * then looks at the root's fields and the display objects. Many checks depend on which frame or
 * timer tick comes first, so the waits are part of what is tested. enter() is used to change the
 * game's state directly, mostly to bring a level close to its end.
 */
#include <gtest/gtest.h>

#include "tests/games/sweetpair_2/sweet_fixture.h"

namespace sweetpair_2::test {
namespace {

using BoardTest = SweetFixture;

// On the base board: swiping (0, 3) up completes a run down column 0 and a run across row 2 that
// share (0, 2): an L of five.
const std::initializer_list<std::array<int, 3>> kLOfFive = {{0, 0, 6}, {0, 1, 6}, {2, 2, 6}, {3, 2, 1}, {0, 3, 6}};

TEST_F(BoardTest, TheFixtureBoardCommandRefusesWhatIsNotABoardOrComesBeforeALevel) {
    start();
    std::string error;
    std::string full = "fixture board";
    // A board is 8 columns by 9 rows, hence 72 types. The same line is refused before a level runs
    // and accepted at the end, so only the game's state decides there.
    for (int i = 0; i < 72; ++i) full += " 1";
    EXPECT_FALSE(driver->execute(full, error));
    EXPECT_NE(error.find("no level is running"), std::string::npos) << error;
    toLevel(0);
    // The last two lines keep all 72 entries and spoil just the final one, so it is the value that
    // is refused and not the count.
    for (auto [line, says] : {std::pair{std::string("fixture board 1 2 3"), "needs 72 piece types"},
                              {full.substr(0, full.size() - 1) + "0", "not a piece type from 1 to 9"},
                              {full.substr(0, full.size() - 1) + "x", "not a piece type from 1 to 9"}}) {
        EXPECT_FALSE(driver->execute(line, error)) << line;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
    EXPECT_TRUE(driver->execute(full, error)) << error;
}

TEST_F(BoardTest, AnLOfFiveScoresFiveOnceEachAndMakesOneWildcard) {
    start();
    toLevel(0);
    // The list leaves out (1, 2), so the base board itself has to supply the 6 there. Two runs of
    // three sharing a corner make 3 + 3 - 1 = 5 pieces.
    setBoard(kBaseBoard, kLOfFive);
    Piece* moved = &piece(0, 3);
    // A Ref reads as empty once the piece has left the board, which the last check needs; a plain
    // pointer could not tell.
    rt::Ref<Piece> corner(&piece(0, 0));
    swipe(0, 3, 0, -60);
    EXPECT_EQ(&piece(0, 2), moved) << "the swap exchanges cells at once";
    ASSERT_TRUE(untilPass());
    EXPECT_EQ(root().lovemeterpoint, 5);
    EXPECT_EQ(frame("lovemeter_mc"), 5);
    EXPECT_EQ(wildcards(), 1) << "the first new piece after a pass of five";
    EXPECT_GE(piece(0, 2).type, 8) << "column 0 is refilled from its lowest gap, row 2";
    EXPECT_EQ(count("sound", "link=\"click\" from="), 1u);
    EXPECT_EQ(listed("match"), 5u) << "every removed piece starts its own sound";
    EXPECT_EQ(frame("couple_mc"), 2) << "a longest run of 3 on the first level";
    EXPECT_EQ(root().kisstime, 0);
    ASSERT_TRUE(corner) << "fading out";
    EXPECT_FALSE(corner->mouseEnabled()) << "a removed piece takes no more presses";
    run("wait 450");
    EXPECT_EQ(listed("match"), 0u) << "the first to end unlists them all";
    run("wait 100");
    EXPECT_FALSE(corner) << "off the board once faded";
}

TEST_F(BoardTest, ACrossOfSevenScoresSevenMakesOneWildcardAndTheCouplesRunOfFive) {
    start();
    toLevel(0);
    // Swiping (2, 3) up makes five across row 2 and three down column 2, sharing (2, 2).
    setBoard(kBaseBoard, {{2, 0, 6}, {2, 1, 6}, {0, 2, 6}, {1, 2, 6}, {3, 2, 6}, {4, 2, 6}, {5, 2, 1}, {2, 3, 6}});
    // Five across and three down share one piece, so 5 + 3 - 1 = 7 points. The couple reacts to
    // the longest run, 5, and not to the number removed.
    swipe(2, 3, 0, -60);
    ASSERT_TRUE(untilPass());
    EXPECT_EQ(root().lovemeterpoint, 7);
    EXPECT_EQ(wildcards(), 1);
    EXPECT_EQ(frame("couple_mc"), 4);
}

TEST_F(BoardTest, WildcardsInARunAddTheirBonus) {
    struct Case {
        int wildcard, timeBefore, score, timeAfter;
    };
    start();
    toLevel(0);
    // Three removed pieces give 3 points. Wildcard 9 adds 5 more to the score; wildcard 8 adds 10
    // seconds instead, stopping at 120, so 115 becomes 120 and 50 becomes 60.
    for (const Case& c : {Case{9, 120, 8, 120}, Case{8, 115, 3, 120}, Case{8, 50, 3, 60}}) {
        enter([&] { root().startsweetpair(0); });  // a fresh board each time
        // Swiping (0, 7) up makes 1, wildcard, 1 across row 6.
        setBoard(kBaseBoard, {{0, 6, 3}, {1, 6, c.wildcard}, {2, 6, 1}, {0, 7, 1}});
        enter([&] { root().timeLeft = c.timeBefore; });
        swipe(0, 7, 10, -70);
        ASSERT_TRUE(untilPass()) << c.wildcard;
        EXPECT_EQ(root().lovemeterpoint, c.score) << c.wildcard;
        EXPECT_EQ(root().timeLeft, c.timeAfter) << c.wildcard;
    }
}

TEST_F(BoardTest, SwapsRefusedTooShortOrExchangedBack) {
    unlockAll();
    start();
    toLevel(1);
    setBoard(kBaseBoard, {{3, 4, 7}});
    Piece* left = &piece(2, 4);
    // 60 px is far enough for a swap, so only the block at (3, 4) can be the reason for the
    // refusal.
    swipe(2, 4, 60, 0);
    EXPECT_EQ(&piece(2, 4), left) << "a fixed block refuses the swap";
    swipe(3, 4, -60, 0);
    EXPECT_EQ(&piece(2, 4), left) << "from either side";
    // 20 / 40 = 0.5 is straight enough for a swipe, which leaves the distance as the only thing
    // that fails.
    swipe(2, 4, 40, 20);
    EXPECT_EQ(&piece(2, 4), left) << "nearer than 50 px";

    swipe(2, 4, 0, 70);  // no run: exchanged, then back 0.2 s later
    EXPECT_EQ(&piece(2, 5), left);
    // 150 ms lies before the swap-back at 200 ms, and the next wait, to 250 ms, lies after it.
    run("wait 150");
    EXPECT_EQ(&piece(2, 5), left);
    run("wait 100");
    EXPECT_EQ(&piece(2, 4), left);
    run("wait 400");
    EXPECT_EQ(piece(2, 4).y(), 4 * 69) << "settled back home";
    EXPECT_EQ(root().lovemeterpoint, 0);
}

TEST_F(BoardTest, ASwapBackPendingAtTheLevelsEndChangesNothingAfter) {
    start();
    toLevel(0);
    setBoard(kBaseBoard);
    swipe(2, 4, 0, 70);  // no run: its swap-back is due 0.2 s later
    enter([&] { root().timeLeft = 0; });
    run("frames 1");
    ASSERT_EQ(label(), "lose");
    tap("playAgain");
    ASSERT_EQ(label(), "runGame");
    setBoard(kBaseBoard);
    // Remembers which piece object sits in each cell, not its type: a late swap-back would
    // exchange two pointers even between pieces of the same type.
    std::vector<Piece*> before;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 9; ++row) before.push_back(&piece(col, row));
    // Longer than the 0.2 s after which the old swap-back was due.
    run("wait 400");
    std::vector<Piece*> after;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 9; ++row) after.push_back(&piece(col, row));
    EXPECT_EQ(after, before);
}

TEST_F(BoardTest, ARandomSourceThatRepeatsOneBoardEndsTheBuildingAfterATraceLine) {
    start();
    // Has to come before the level opens, because the board is built then. 0.5 gives type ceil(6 *
    // 0.5) = 3 for each piece, so no try can be free of runs and only the limit ends the search.
    run("random 0.5");  // every piece a heart: every board built holds runs
    toLevel(0);
    EXPECT_TRUE(traced("game", "board kept after 1000 tries"));
    EXPECT_EQ(piece(7, 8).type, 3);
    EXPECT_EQ(text("time_txt"), "120");
}

TEST_F(BoardTest, CountdownTextAndTheCouplesRest) {
    start();
    toLevel(0);
    double startedAt = runtime().now();
    EXPECT_EQ(text("time_txt"), "120");
    EXPECT_FALSE(root().kisstime) << "unset until the first touch";
    // A tick writes the text before it counts down, so the text runs one second behind timeLeft:
    // 120 on show while 119 are left.
    run("wait 1000");
    EXPECT_EQ(text("time_txt"), "120");
    EXPECT_EQ(root().timeLeft, 119);
    EXPECT_FALSE(root().kisstime) << "unset stays unset";

    rt::Point o = origin(4, 4);
    run("press " + point(o) + "\nrelease " + point(o));
    EXPECT_EQ(root().kisstime, 3);
    // Moves the couple off its resting frame, so that the return to frame 1 at the next tick can
    // be seen.
    enter([&] { dynamic_cast<rt::Clip*>(find("couple_mc"))->gotoAndStop(3); });
    run("wait 1000");
    EXPECT_EQ(frame("couple_mc"), 1) << "back to rest at the tick after a touch";
    EXPECT_EQ(root().kisstime, 4);
    EXPECT_EQ(text("time_txt"), "119");

    // Waits for what is left of the 120 seconds since the level began, less the time already spent
    // above. The tick only brings the count to 0; the lose frame opens on the frame after it.
    run("wait " + std::to_string(startedAt + 120000 - runtime().now()));
    EXPECT_EQ(text("time_txt"), "1") << "the tick that brings the count to 0";
    EXPECT_EQ(root().timeLeft, 0);
    EXPECT_EQ(label(), "runGame");
    run("frames 1");
    EXPECT_EQ(label(), "lose");
}

TEST_F(BoardTest, TheTimeOutComesBeforeThatFramesRemovalPass) {
    start();
    toLevel(0);
    setBoard(kBaseBoard, kLOfFive);
    // The five points due would make 104, enough for a win, so the outcome shows which check comes
    // first.
    enter([&] { root().lovemeterpoint = 99; });
    swipe(0, 3, 0, -60);
    // Frames until the moves have ended and the pass is due on the next frame.
    run("frames 1");
    ASSERT_TRUE(root().madeMove);
    // madeMove falls when the pieces have arrived while isSwapping still holds, and that is the
    // one gap between the end of the moves and the pass. The limit of 20 frames keeps a move that
    // never ends from hanging the test.
    for (int i = 0; i < 20 && root().madeMove; ++i) run("frames 1");
    ASSERT_TRUE(root().isSwapping);
    ASSERT_FALSE(root().madeMove);
    enter([&] { root().timeLeft = 0; });  // the last tick falls between the two frames
    run("frames 1");
    EXPECT_EQ(label(), "lose");
    EXPECT_EQ(root().lovemeterpoint, 99) << "the points of that frame come too late";
    EXPECT_EQ(count("sound", "link=\"match\" from="), 0u);
}

TEST_F(BoardTest, AWinEndsTheLevelTwentyFiveFramesLater) {
    start();
    toLevel(0);
    setBoard(kBaseBoard, kLOfFive);
    // 97 + 5 = 102 takes the meter past its goal within a single pass.
    enter([&] { root().lovemeterpoint = 97; });
    swipe(0, 3, 0, -60);
    ASSERT_TRUE(untilPass());
    EXPECT_EQ(root().lovemeterpoint, 102);
    EXPECT_TRUE(root().gameCompleteStatus);
    EXPECT_FALSE(root().countdownTimer->running());
    run("frames 24");
    EXPECT_EQ(label(), "runGame") << "settling goes on meanwhile";
    EXPECT_EQ(root().nextActionCounter, 24);
    run("frames 1");
    EXPECT_EQ(label(), "levelUp");
    EXPECT_EQ(frame("couple_mc"), 5);
    EXPECT_EQ(frame("nextlevel"), 1);
    EXPECT_FALSE(find("container_mc")) << "the board leaves with the play frame";
    // Well beyond the 72 frames after which the end timer would have silenced the music.
    run("frames 200");
    EXPECT_EQ(listed("WelcomeSound"), 1u) << "the level-up frame has no end timer";
}

TEST_F(BoardTest, TheEndTimerStopsTheMusicThreeSecondsAfterTheFrameOpened) {
    start();
    toLevel(0);
    enter([&] { root().timeLeft = 0; });
    run("frames 1");
    ASSERT_EQ(label(), "lose");
    EXPECT_EQ(frame("lose_mc.mc_couple"), 2);
    EXPECT_EQ(listed("GameOve"), 1u);
    EXPECT_FALSE(find("gamebg"));
    run("frames 30");
    tap("playAgain");  // within the 3 seconds
    ASSERT_EQ(label(), "runGame");
    EXPECT_TRUE(traced("analytics", "event name=\"SW - Replay (1)\""));
    EXPECT_EQ(listed("Ingame"), 1u);
    // 30 frames before the replay and 41 here make 71; the next one is the 72nd, 3 seconds at 24
    // frames a second. The replay does not restart the count, which goes on from the opening of
    // the lose frame.
    run("frames 41");
    EXPECT_EQ(listed("Ingame"), 1u);
    run("frames 1");
    EXPECT_EQ(listed("Ingame"), 0u) << "72 frames after the lose frame opened";
    EXPECT_EQ(label(), "runGame");
}

}  // namespace
}  // namespace sweetpair_2::test
