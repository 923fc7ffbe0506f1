/*
 * Checks how pointer input turns into movement. A drag yields one action, so its directions
 * compete, while a swipe can turn her and make her dodge at once.
 */
#include "games/Perky_Pemma/rules/steering.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

TEST(PerkySteering, ADragCountsFromSixteenWholePixelsDownwardFirst) {
    struct Case {
        double dx, dy;  // pointer now minus where the press began
        DragAction action;
    };
    // The downward test comes first, so -40, 20 dodges although its sideways part is larger, and
    // 40, -16 runs right because upward movement is no dodge.
    for (const Case& c :
         {Case{15, 0, DragAction::None}, Case{16, 0, DragAction::RunRight}, Case{-15, 0, DragAction::None},
          Case{-16, 0, DragAction::RunLeft}, Case{0, 15, DragAction::None}, Case{0, 16, DragAction::Dodge},
          Case{15.9, 15.9, DragAction::None},  // truncated toward zero: 15 and 15
          Case{-15.9, 0, DragAction::None},
          Case{30, 30, DragAction::Dodge},  // past both thresholds at once: dodges, no turn
          Case{-40, 20, DragAction::Dodge}, Case{40, -16, DragAction::RunRight},
          Case{0, -200, DragAction::None},  // upward does nothing
          Case{5, -50, DragAction::None}}) {
        EXPECT_EQ(readDrag(400, 400, 400 + c.dx, 400 + c.dy), c.action) << c.dx << "," << c.dy;
    }
}

TEST(PerkySteering, ASwipeTurnsByItsHorizontalPartAndDodgesDownward) {
    struct Case {
        int x, y;
        // Empty when the swipe has no horizontal part, so her direction stays as it was; otherwise
        // it holds the value for running left or right.
        std::optional<double> refMouseX;
        bool dodge;
    };
    for (const Case& c : {Case{1, 0, kRunRight, false}, Case{-1, 0, kRunLeft, false}, Case{0, 1, std::nullopt, true},
                          Case{0, -1, std::nullopt, false}, Case{-1, 1, kRunLeft, true}, Case{1, -1, kRunRight, false},
                          Case{0, 0, std::nullopt, false}}) {
        SwipeAction a = readSwipe(c.x, c.y);
        EXPECT_EQ(a.refMouseX, c.refMouseX) << c.x << "," << c.y;
        EXPECT_EQ(a.dodge, c.dodge) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace perky_pemma::rules
