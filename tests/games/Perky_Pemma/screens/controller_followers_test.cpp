/*
 * Checks the line of won guys behind the heroine: where each one starts, which slot he gets and
 * how he moves when she turns, dodges or pauses. followerArray runs from oldest to newest while
 * slot 0 is the place nearest her, so each win moves the others one slot back. A slot lies 100 px
 * times slot + 1 from her, on the side she faces away from. Followers reach their places by tweens
 * of 0.8 s, separate for x and y, so tests call settle before they compare positions exactly.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {
namespace {

// A level with the heroine standing still facing right, and guys won on demand.
struct PerkyFollowerTest : PerkyFixture {
    Controller& ctl = level(1);

    // A fixed random value and a heroine who cannot move keep the positions repeatable; with her
    // standing still, a change in a follower's x comes from his own tween.
    void SetUp() override {
        random({0.5});
        frames(2);
        enter([&] { heroine().canMove = false; });
    }
    void settle() { frames(20); }  // 833 ms: every 0.8 s tween has landed
    // Attaching adds the follower at the end of the array and arranging hands out the slots, so
    // both are needed, in this order. The reference stays good after later wins because the array
    // holds pointers.
    Follower& win(Walker& guy) {
        enter([&] {
            ctl.attachGuyBehindPlayer(guy);
            ctl.arrangeFollowersArray(true);
        });
        return *ctl.followerArray.back();
    }
    std::vector<int> slots() {
        std::vector<int> out;
        for (auto& f : ctl.followerArray) out.push_back(f->currentSlot);
        return out;
    }
    std::vector<double> behind() {  // px behind her, positive on the side she has left
        std::vector<double> out;
        // The plain difference in x, so -100 is one slot to her left.
        for (auto& f : ctl.followerArray) out.push_back(f->x() - heroine().x());
        return out;
    }
};

// A lane is 61 px high here: 30.5 - 61 = -30.5 for lane 1 and 30.5 + 61 = 91.5 for lane 3.
TEST_F(PerkyFollowerTest, AWonGuyStartsWhereHeStoodOfHisKind) {
    Walker& far = *ctl.hotGuysArray[0];
    enter([&] { far.currentLane = rules::Lane::First; });
    Follower& f = win(far);
    EXPECT_EQ(f.y(), -30.5) << "a guy of lane 1 stood one lane height above her line";
    EXPECT_EQ(f.className(), "HotFollower" + std::to_string(far.typeGuy));
    EXPECT_EQ(f.type, far.typeGuy);
    EXPECT_EQ(f.parent(), &child("lane2"));
    EXPECT_EQ(f.currentLabel(), "right") << "the newest is sent behind her right-facing side";
    EXPECT_EQ(f.currentSlot, 0);
    Walker& near = *ctl.hotGuysArray[1];
    enter([&] { near.currentLane = rules::Lane::Third; });
    double startX = near.x();
    // This second win starts a new x tween for the first follower while his y tween is still under
    // way.
    Follower& g = win(near);
    EXPECT_EQ(g.x(), startX);
    EXPECT_EQ(g.y(), 91.5) << "a guy of lane 3 stood one lane height below her line";
    settle();
    EXPECT_EQ(f.y(), 30.5) << "the older one's x tween leaves the y tween of its own win running";
    EXPECT_EQ(g.y(), 30.5);
}

TEST_F(PerkyFollowerTest, AFourthWinMovesTheThreeOneSlotBackOverPointEightSeconds) {
    for (int i = 0; i < 3; ++i) win(*ctl.hotGuysArray[static_cast<size_t>(i)]);
    settle();
    EXPECT_EQ(slots(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(behind(), (std::vector<double>{-300, -200, -100}));
    win(*ctl.hotGuysArray[3]);
    EXPECT_EQ(slots(), (std::vector<int>{3, 2, 1, 0}));
    frames(12);  // 500 ms of 800: eased 1 - (3/8)^2 of the way
    Follower& oldest = *ctl.followerArray[0];
    EXPECT_NEAR(oldest.x() - heroine().x(), -300 - 100 * (1 - 0.375 * 0.375), 1e-6) << "quadratic ease-out";
    // 12 + 7 frames are about 792 ms, just short of the tween's end; the twentieth passes it.
    frames(7);
    EXPECT_GT(oldest.x() - heroine().x(), -400) << "not there before 0.8 s";
    frames(1);
    EXPECT_EQ(behind(), (std::vector<double>{-400, -300, -200, -100}));
    for (auto& f : ctl.followerArray) EXPECT_EQ(f->y(), heroine().y());
}

TEST_F(PerkyFollowerTest, ATurnSendsEveryFollowerToHerOtherSideKeepingItsSlot) {
    for (int i = 0; i < 3; ++i) win(*ctl.hotGuysArray[static_cast<size_t>(i)]);
    settle();
    double turnedAt = heroine().x();
    enter([&] {
        heroine().canMove = true;
        // A pointer at x 0 lies to her left, so she turns on the next frame once she may move.
        ctl.refMouseX = 0;
    });
    frames(1);
    EXPECT_TRUE(heroine().moveLeft);
    EXPECT_EQ(ctl.followerArray[0]->currentLabel(), "left");
    settle();
    EXPECT_EQ(slots(), (std::vector<int>{2, 1, 0}));
    // The oldest is in slot 2 and ends 300 px to the right of where she turned, then 200 and 100.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ctl.followerArray[i]->x(), turnedAt + 100.0 * (3 - i)) << i;
    EXPECT_EQ(ctl.followerArray[0]->currentLabel(), "lhalt") << "halted on her side each frame she runs";
}

TEST_F(PerkyFollowerTest, TheirYFollowsHerDodgeAndHerReturn) {
    for (int i = 0; i < 2; ++i) win(*ctl.hotGuysArray[static_cast<size_t>(i)]);
    settle();
    swipe(0, 1);
    frames(10);
    EXPECT_GT(ctl.followerArray[0]->y(), 30.5);
    EXPECT_LT(ctl.followerArray[0]->y(), 180.5);
    settle();
    for (auto& f : ctl.followerArray) EXPECT_EQ(f->y(), 180.5);
    // Long enough for the dodge to run out and take her back to her own line, which the followers
    // must then tween to again.
    wait(6000);
    EXPECT_EQ(heroine().y(), 30.5);
    settle();
    for (auto& f : ctl.followerArray) EXPECT_EQ(f->y(), 30.5);
}

TEST_F(PerkyFollowerTest, FollowersHaltOnHerSideAndStopWhilePaused) {
    Follower& f = win(*ctl.hotGuysArray[0]);
    frames(1);
    EXPECT_EQ(f.currentLabel(), "rhalt");
    EXPECT_TRUE(f.inner()->isPlaying());
    tap(centreOf("mc_hud.btn_pause.btn"));
    frames(1);
    EXPECT_FALSE(f.inner()->isPlaying());
    // The pause stops the walking animation inside the follower but not his slide to slot 0.
    settle();
    EXPECT_EQ(f.x(), heroine().x() - 100) << "their tweens run on while paused";
}

}  // namespace
}  // namespace perky_pemma::test
