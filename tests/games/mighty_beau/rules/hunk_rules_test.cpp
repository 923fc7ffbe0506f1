#include "games/mighty_beau/rules/hunk_rules.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace mighty_beau::rules {
namespace {

TEST(HunkRules, PositionsAreTakenFromTheRestWithEqualChances) {
    std::vector<rt::Point> placed{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    std::vector<double> draws{0.99, 0.0, 0.5, 0.0};
    size_t at = 0;
    auto got = shuffledPositions(placed, [&] { return draws[at++]; });
    // 0.99 of four takes the last; 0.0 of three the first; 0.5 of two the second; the one left.
    EXPECT_EQ(got, (std::vector<rt::Point>{{4, 0}, {1, 0}, {3, 0}, {2, 0}}));
    EXPECT_EQ(at, 4u);
}

TEST(HunkRules, ItemsFlyThreePixelsAFrameStraightAtTheTarget) {
    for (auto [from, to] : {std::pair{rt::Point{0, 0}, rt::Point{300, 400}}, {rt::Point{900, 100}, rt::Point{512, 430}}}) {
        rt::Point v = itemVelocity(from, to);
        EXPECT_NEAR(std::hypot(v.x, v.y), 3, 1e-9);
        EXPECT_NEAR(v.x * (to.y - from.y), v.y * (to.x - from.x), 1e-6);  // along the line
        EXPECT_GT(v.x * (to.x - from.x) + v.y * (to.y - from.y), 0);       // toward it
    }
}

}  // namespace
}  // namespace mighty_beau::rules
