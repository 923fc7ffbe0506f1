/*
 * Checks one frame of running, in which she moves on the screen, the hallway slides under her, or
 * both stay put. scrollStep decides which, and its shift is what walkerStep adds to a walker's own
 * pace so that the walker keeps its speed on the floor.
 */
#include "games/Perky_Pemma/rules/hallway.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

TEST(PerkyHallway, OneFrameOfRunningMovesHerOrTheHallwayOrNeither) {
    constexpr double W = kHallwayWidth;
    struct Case {
        const char* what;
        double H, screenX;
        rules::Run run;
        double H2, screenX2;
        WalkerSteps walkers;
        double shift;
    };
    // A step is 12 pixels. Running right she goes from 512 to 524, and from there the hallway
    // moves by -12 in her place; running left she crosses back to 500 before it scrolls. The right
    // edge is the hallway's x plus W, which is why those rows are written as an edge minus W.
    for (const Case& c : {
             Case{"centred start, right: she steps first", -2560, 512, Run::Right, -2560, 524, WalkerSteps::Keep, 0},
             Case{"right of centre: the hallway scrolls", -2560, 524, Run::Right, -2572, 524, WalkerSteps::Scrolled,
                  -12},
             Case{"right edge 1245 still scrolls", 1245 - W, 524, Run::Right, 1233 - W, 524, WalkerSteps::Scrolled,
                  -12},
             Case{"right edge 1244: the end", 1244 - W, 524, Run::Right, 1244 - W, 524, WalkerSteps::Own, 0},
             Case{"at the end she never steps", 1232 - W, 400, Run::Right, 1232 - W, 400, WalkerSteps::Own, 0},
             Case{"turned left at 524: first step", -3000, 524, Run::Left, -3000, 512, WalkerSteps::Keep, 0},
             Case{"turned left at 512: second step", -3000, 512, Run::Left, -3000, 500, WalkerSteps::Keep, 0},
             Case{"left of centre: the hallway scrolls back", -3000, 500, Run::Left, -2988, 500, WalkerSteps::Scrolled,
                  12},
             Case{"x -221 still scrolls", -221, 500, Run::Left, -209, 500, WalkerSteps::Scrolled, 12},
             Case{"x -220: the left end", -220, 500, Run::Left, -220, 500, WalkerSteps::Own, 0},
         }) {
        ScrollStep s = scrollStep(c.H, W, c.screenX, c.run);
        EXPECT_EQ(s.schoolX, c.H2) << c.what;
        EXPECT_EQ(s.screenX, c.screenX2) << c.what;
        EXPECT_EQ(s.walkers, c.walkers) << c.what;
        EXPECT_EQ(s.shift, c.shift) << c.what;
    }
}

TEST(PerkyHallway, WalkersKeepTheirPaceOnTheFloorWhileItScrolls) {
    struct Case {
        double own;
        bool right;
        double shift, step;
    };
    // The direction gives the sign of the walker's own pace: 7 to the left under a shift of 12 is
    // -7 + 12 = 5, so on the screen it drifts right.
    for (const Case& c : {Case{2, true, -12, -10}, Case{2, false, -12, -14}, Case{7, true, 12, 19},
                          Case{7, false, 12, 5}, Case{3, true, 0, 3}, Case{3, false, 0, -3}})
        EXPECT_EQ(walkerStep(c.own, c.right, c.shift), c.step) << c.own << " " << c.right << " " << c.shift;
    EXPECT_EQ(centredSchoolX(kHallwayWidth), -2560);
}

}  // namespace
}  // namespace perky_pemma::rules
