#pragma once
#include <cmath>
#include <vector>

namespace perky_pemma::rules {

inline constexpr double kDodgeDepth = 150;  // px below her lane line
inline constexpr int kDodgeTicks = 6;       // unpaused 1000 ms ticks out of the lane at least
inline constexpr double kClearDistance = 200;

/// She steps out only while play runs and she stands on her lane line.
[[nodiscard]] inline bool canDodge(double y, double oriY, bool paused) { return !paused && y <= oriY; }

/// No teacher or geek within 200 px horizontally, wherever they are.
[[nodiscard]] inline bool awayFromCrowd(double playerX, const std::vector<double>& crowdX) {
    for (double x : crowdX)
        if (std::fabs(x - playerX) < kClearDistance) return false;
    return true;
}

/// One tick of the dodge timer: a paused tick counts nothing. True when she comes back, which
/// sets the count to 0 again.
[[nodiscard]] inline bool dodgeReturnTick(int& dodgeCounter, bool paused, bool away) {
    if (paused) return false;
    ++dodgeCounter;
    if (dodgeCounter < kDodgeTicks || !away) return false;
    dodgeCounter = 0;
    return true;
}

}  // namespace perky_pemma::rules
