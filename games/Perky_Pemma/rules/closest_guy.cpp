/*
 * Picks the nearest living guy within flirting reach in one pass over the list.
 */
#include "games/Perky_Pemma/rules/closest_guy.h"

namespace perky_pemma::rules {

std::optional<size_t> closestGuy(double x, double y, const std::vector<GuyPlace>& guys) {
    double best = kNoGuyDistance;
    std::optional<size_t> found;
    for (size_t i = 0; i < guys.size(); ++i) {
        if (guys[i].isDead) continue;
        // Truncation makes 120.2 and 120.9 tie, so the earlier guy keeps his place; 499.9 is in
        // reach, 500 is not.
        double d = std::trunc(distanceTwoPoints(x, guys[i].x, y, guys[i].y));
        if (d < best) {
            best = d;
            found = i;
        }
    }
    if (best < kFlirtReach) return found;
    return std::nullopt;
}

}  // namespace perky_pemma::rules
