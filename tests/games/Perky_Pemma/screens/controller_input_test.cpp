/*
 * Drives a running level with presses, drags, swipes and taps and checks what they leave in the
 * controller: a wanted direction in refMouseX, 0 for left and 1024 for right, and a dodge, seen as
 * a change of the heroine's height. State is set up inside enter(), then input is sent, then
 * public fields are read. Because she is held still by the fixture, a test that needs her to act
 * sets canMove again first. The last test ends the level and repeats the input to show that
 * nothing reacts any more.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {
namespace {

// A level running with the heroine held still, so only input changes the wanted direction.
struct PerkyInputTest : PerkyFixture {
    // As a member initialiser this starts the level before SetUp runs, so SetUp can already step
    // frames and reach the heroine.
    Controller& ctl = level(1);
    rt::Point area{300, 600};  // on the drag area, clear of every character and HUD control

    void SetUp() override {
        // These frames let the steering set her running right before she is held.
        // TheWantedTurnWaitsUntilSheIsFree relies on moveRight being true by then.
        frames(2);
        enter([&] { heroine().canMove = false; });
    }
    // y grows downward, so a larger y than oriY means she stands lower on the screen.
    bool dodged() { return heroine().y() > heroine().oriY; }
};

TEST_F(PerkyInputTest, ADragTurnsOrDodgesFromSixteenPixelsOnePressOneAction) {
    struct Case {
        const char* what;
        double startRef;
        std::vector<rt::Point> moves;  // offsets from the press
        double refMouseX;
        bool dodge;
    };
    // The limit is inclusive: 15 px does nothing, 16 px acts. Distance is measured from the press,
    // not from the last move, so steps to 10 and then 20 px turn her although neither step reaches
    // 16. On the diagonal the dodge wins and refMouseX stays 0. In the last case the first 20 px
    // left use up the press, so the later moves down and right are ignored.
    for (const Case& c :
         {Case{"15 px right", 0, {{15, 0}}, 0, false}, Case{"16 px right", 0, {{16, 0}}, 1024, false},
          Case{"15 px left", 1024, {{-15, 0}}, 1024, false}, Case{"16 px left", 1024, {{-16, 0}}, 0, false},
          Case{"16 px down", 0, {{0, 16}}, 0, true}, Case{"a diagonal past both thresholds", 0, {{30, 30}}, 0, true},
          Case{"upward", 0, {{0, -80}, {5, -120}}, 0, false},
          Case{"in steps: the second counts", 0, {{10, 0}, {20, 0}}, 1024, false},
          Case{"one action per press", 1024, {{-20, 0}, {-20, 40}, {30, 40}}, 0, false}}) {
        // The cases share one level, so direction and height are put back first; a dodge from the
        // case before would otherwise still show in dodged().
        enter([&] {
            ctl.refMouseX = c.startRef;
            heroine().setY(heroine().oriY);
        });
        press(area);
        for (rt::Point m : c.moves) move({area.x + m.x, area.y + m.y});
        release({area.x + c.moves.back().x, area.y + c.moves.back().y});
        EXPECT_EQ(ctl.refMouseX, c.refMouseX) << c.what;
        EXPECT_EQ(dodged(), c.dodge) << c.what;
        EXPECT_FALSE(ctl.downPoint) << c.what;
    }
}

TEST_F(PerkyInputTest, ADragThatDoesNotStartOnTheDragAreaDoesNothing) {
    enter([&] { ctl.refMouseX = 0; });
    rt::Point flirt = centreOf("mc_hud.flirt_btn");
    press(flirt);
    move({flirt.x - 400, flirt.y - 100});  // across the drag area
    move({flirt.x - 400, flirt.y + 40});
    EXPECT_EQ(ctl.refMouseX, 0) << "pressed on a HUD control";
    release({flirt.x - 400, flirt.y + 40});

    rt::Point her = heroine().hitarea()->localToGlobal({15, 40});
    // Guards the premise of this part: if something else lay on top at this point, the checks
    // after the press would say nothing about her.
    ASSERT_EQ(runtime.stage().hitTarget(her)->parent(), &heroine()) << "she takes presses above the drag area";
    press(her);
    move({her.x + 60, her.y + 200});
    EXPECT_EQ(ctl.refMouseX, 0) << "pressed on the heroine";
    EXPECT_FALSE(dodged());
    release({her.x + 60, her.y + 200});

    press(area);
    move(her);  // the move's target is the heroine, not the drag area
    EXPECT_EQ(ctl.refMouseX, 0);
    // The ignored move did not end the drag. The press at area still counts, and 20 px to its
    // right is past the limit.
    move({area.x + 20, area.y});
    EXPECT_EQ(ctl.refMouseX, 1024) << "the next move over the drag area counts";
}

TEST_F(PerkyInputTest, ASwipeTurnsByItsSideAndDodgesDownward) {
    struct Case {
        int x, y;
        double startRef, refMouseX;
        bool dodge;
    };
    // Unlike a drag, one swipe can do both: {-1, 1} turns her left and makes her dodge. An upward
    // part is ignored.
    for (const Case& c : {Case{-1, 0, 1024, 0, false}, Case{1, 0, 0, 1024, false}, Case{0, 1, 0, 0, true},
                          Case{0, -1, 1024, 1024, false}, Case{-1, 1, 1024, 0, true}, Case{1, -1, 0, 1024, false}}) {
        enter([&] {
            ctl.refMouseX = c.startRef;
            heroine().setY(heroine().oriY);
        });
        // The press sets downPoint, so that the check after the swipe shows the swipe clearing it,
        // before any release.
        press(area);
        swipe(c.x, c.y, area);
        EXPECT_FALSE(ctl.downPoint) << "a swipe ends the drag";
        release(area);
        EXPECT_EQ(ctl.refMouseX, c.refMouseX) << c.x << "," << c.y;
        EXPECT_EQ(dodged(), c.dodge) << c.x << "," << c.y;
    }
}

TEST_F(PerkyInputTest, WhilePausedInputSetsTheDirectionButCannotDodge) {
    tap(centreOf("mc_hud.btn_pause.btn"));
    ASSERT_TRUE(ctl.gamePaused);
    enter([&] { ctl.refMouseX = 1024; });
    swipe(-1, 1, area);
    EXPECT_EQ(ctl.refMouseX, 0);
    EXPECT_FALSE(dodged());
    press(area);
    move({area.x, area.y + 40});
    release({area.x, area.y + 40});
    EXPECT_FALSE(dodged());
}

TEST_F(PerkyInputTest, TheWantedTurnWaitsUntilSheIsFree) {
    enter([&] { ctl.refMouseX = 0; });
    frames(3);
    EXPECT_TRUE(heroine().moveRight) << "she cannot move: the turn is only remembered";
    // refMouseX still holds 0, so the next frame turns her without new input.
    enter([&] { heroine().canMove = true; });
    frames(1);
    EXPECT_TRUE(heroine().moveLeft);
    EXPECT_FALSE(heroine().moveRight);
}

TEST_F(PerkyInputTest, AfterTheTeardownNoInputHasAnEffect) {
    // She is free again, so that her standing still at the end comes from the teardown and not
    // from the hold.
    enter([&] { heroine().canMove = true; });
    swipe(0, 1, area);  // dodged, her timer running
    ASSERT_TRUE(dodged());
    enter([&] {
        Walker& him = *ctl.hotGuysArray[0];  // within reach: a live flirt button would start a flirt on him
        him.setX(heroine().x() + 100);
        him.gotoAndStop("runright");
        ctl.removeAllListener();
    });
    EXPECT_FALSE(ctl.levelRunning);
    double hallway = child("mc_school").x(), her = heroine().x(), guy = ctl.hotGuysArray[0]->x();
    swipe(-1, 0, area);
    press(area);
    move({area.x - 40, area.y});
    release({area.x - 40, area.y});
    // A live listener would have set 0, since both the swipe and the 40 px drag went left.
    EXPECT_EQ(ctl.refMouseX, 1024);
    EXPECT_FALSE(ctl.downPoint);
    tap(centreOf("mc_hud.btn_pause.btn"));
    EXPECT_FALSE(ctl.gamePaused) << "the pause button stays wired but does nothing";
    press(centreOf("mc_hud.flirt_btn"));  // held: a flirt starts on the press and ends on the release
    frames(1);
    EXPECT_FALSE(ctl.isAttacking);
    EXPECT_FALSE(ctl.currentGuyTarget);
    release(centreOf("mc_hud.flirt_btn"));
    // Longer than the six one-second ticks of a dodge, so a timer still connected would have
    // brought her back up.
    wait(8000);
    EXPECT_EQ(child("mc_school").x(), hallway);
    EXPECT_EQ(heroine().x(), her);
    EXPECT_EQ(ctl.hotGuysArray[0]->x(), guy) << "the walkers stand";
    EXPECT_TRUE(dodged()) << "the dodge timer's handler is gone";
    EXPECT_EQ(ctl.dodgeCounter, 0);
    for (std::string_view type :
         {rt::events::kMouseDown, rt::events::kMouseMove, rt::events::kMouseUp, rt::events::kSwipe})
        EXPECT_FALSE(runtime.stage().hasEventListener(type)) << type;
    EXPECT_EQ(runtime.scheduler().enterFrameCount(), 0u) << "no per-frame step of the level is left";
}

}  // namespace
}  // namespace perky_pemma::test
