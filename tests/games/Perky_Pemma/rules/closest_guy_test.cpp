#include "games/Perky_Pemma/rules/closest_guy.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

TEST(PerkyClosestGuy, TheFirstStrictlyClosestLivingGuyWithinFiveHundred) {
    struct Case {
        const char* what;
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
