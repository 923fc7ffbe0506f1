/*
 * Pure helpers for a level's pacing and display frames; randomness comes in as a fraction the
 * caller supplies.
 */
#include "games/heart_tangle/rules/play_rules.h"

#include <algorithm>
#include <cmath>

namespace heart_tangle::rules {

namespace {
constexpr int kWindowTicks = 80;
}

int randRange(int min, int max, double fraction) {
    // The + 1 makes max reachable: for 3 to 5, a fraction of 0.99 gives floor(2.97) + 3 = 5.
    return static_cast<int>(std::floor(fraction * (max - min + 1))) + min;
}

std::vector<int> alertTimes(int min, int max, const std::function<double()>& fraction) {
    std::vector<int> times;
    int sum = 0;
    for (int i = 0; i < kAlertCount; ++i) {
        sum += randRange(min, max, fraction());
        times.push_back(sum);
    }
    return times;
}

int barFrame(int kissCnt) { return std::clamp(kissCnt, 1, kBarFrames); }

bool inCatchWindow(double x) { return x > kCatchLeft && x < kCatchRight; }

int countdownFrame(int ticks, int frames) {
    // Rounding up means tick 1 of a 60-frame countdown already shows frame 1 (0.75 rounded up);
    // only zero ticks give 0.
    return static_cast<int>(std::ceil(static_cast<double>(ticks) * frames / kWindowTicks));
}

}  // namespace heart_tangle::rules
