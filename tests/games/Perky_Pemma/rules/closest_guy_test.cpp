/*
 * Checks the choice of the guy nearest to the heroine, given her position and a list of places.
 * The answer is an index into that list, or nothing when no living guy is near enough. Distances
 * lose their fraction before they are compared, which decides both the limit and the ties.
 */
#include "games/Perky_Pemma/rules/closest_guy.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

TEST(PerkyClosestGuy, TheFirstStrictlyClosestLivingGuyWithinFiveHundred) {
    struct Case {
        const char* what;
        // Each place holds x, y and whether the guy is dead.
        std::vector<GuyPlace> guys;
        std::optional<size_t> chosen;
    };
    for (const Case& c : {Case{"none near", {{1100, 30.5, false}}, std::nullopt},
                          Case{"499.9 truncates to 499", {{500 + 499.9, 30.5, false}}, 0},
                          Case{"500 is too far", {{1000, 30.5, false}}, std::nullopt},
                          Case{"a tie goes to the earlier", {{700, 30.5, false}, {300, 30.5, false}}, 0},
                          Case{"the dead are skipped", {{510, 30.5, true}, {800, 30.5, false}}, 1},
                          Case{"strictly closer wins", {{800, 30.5, false}, {799, 30.5, false}}, 1}})
        EXPECT_EQ(closestGuy(500, 30.5, c.guys), c.chosen) << c.what;
}

}  // namespace
}  // namespace perky_pemma::rules

namespace perky_pemma::rules {
namespace {

TEST(PerkyClosestGuy, ADodgedHeroineCountsHerHundredFiftyPixelsDown) {
    // The distance runs along the diagonal: 476 across and 150 down give the root of 249076, about
    // 499.07, while 477 across gives the root of 250029, just over 500.
    constexpr double kDodgedY = 30.5 + 150;
    EXPECT_EQ(closestGuy(500, kDodgedY, {{500 + 476, 30.5, false}}), 0u) << "499.07 truncates to 499";
    EXPECT_EQ(closestGuy(500, kDodgedY, {{500 + 477, 30.5, false}}), std::nullopt) << "500.03 truncates to 500";
    EXPECT_EQ(closestGuy(500, kDodgedY, {{500 - 476, 30.5, false}}), 0u) << "either side";
}

TEST(PerkyClosestGuy, TheSpecialBoyListedLastWinsOnlyWhenStrictlyCloser) {
    // The hot guys come first, the special boy last, as the controller lists them.
    EXPECT_EQ(closestGuy(500, 30.5, {{700, 30.5, false}, {300, 30.5, false}}), 0u) << "a tie keeps the hot guy";
    EXPECT_EQ(closestGuy(500, 30.5, {{700, 30.5, false}, {301, 30.5, false}}), 1u) << "199 beats 200";
    // The second guy is nearer by 0.9 px, yet both count as 200, so the earlier index stands.
    EXPECT_EQ(closestGuy(500, 30.5, {{700.9, 30.5, false}, {300, 30.5, false}}), 0u) << "200.9 and 200 tie once truncated";
}

}  // namespace
}  // namespace perky_pemma::rules
