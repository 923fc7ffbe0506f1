/*
 * Pure arithmetic for the hunk mini-game: it deals the items' start places afresh and gives each
 * item a constant-speed path.
 */
#include "games/mighty_beau/rules/hunk_rules.h"

#include <cmath>

namespace mighty_beau::rules {

std::vector<rt::Point> shuffledPositions(std::vector<rt::Point> placed, const Draw& draw) {
    std::vector<rt::Point> out;
    while (!placed.empty()) {
        int pick = randomInt(draw(), 0, static_cast<int>(placed.size()) - 1);
        out.push_back(placed[pick]);
        placed.erase(placed.begin() + pick);
    }
    return out;
}

// From (0, 0) to (30, 40) this gives (1.8, 2.4); two equal points give (3, 0).
rt::Point itemVelocity(rt::Point from, rt::Point to) {
    double a = std::atan2(to.y - from.y, to.x - from.x);
    return {kHunkItemSpeed * std::cos(a), kHunkItemSpeed * std::sin(a)};
}

}  // namespace mighty_beau::rules
