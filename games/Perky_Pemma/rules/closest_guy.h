#pragma once
#include <cmath>
#include <optional>
#include <vector>

namespace perky_pemma::rules {

inline constexpr double kFlirtReach = 500;  // px
inline constexpr double kNoGuyDistance = 10000;

/// The straight-line distance; both x values come first.
[[nodiscard]] inline double distanceTwoPoints(double x1, double x2, double y1, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

struct GuyPlace {
    double x, y;  // inside his own lane layer
    bool isDead;
};

/// The guy to flirt with from the heroine's (x, y): the first strictly closest living one by the
/// whole-pixel distance, when that is below 500 px. Callers list the hot guys first, then the
/// special boy, so he wins only when strictly closer.
[[nodiscard]] std::optional<size_t> closestGuy(double x, double y, const std::vector<GuyPlace>& guys);

}  // namespace perky_pemma::rules
