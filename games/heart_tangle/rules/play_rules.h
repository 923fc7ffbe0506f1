#pragma once
#include <array>
#include <functional>
#include <vector>

namespace heart_tangle::rules {

inline constexpr int kAlertCount = 13;
inline constexpr int kBarFrames = 120;
inline constexpr int kTimeLimitWinFrame = 60;
inline constexpr int kBonusGain = 20;
inline constexpr double kCatchLeft = 50, kCatchRight = 1000;

/// Time limit in seconds by level, read from index 1.
inline const std::vector<int> kTimeLimits{0, 150, 150, 150, 150};

/// A whole number from min to max, both possible, from a uniform fraction in [0, 1).
[[nodiscard]] int randRange(int min, int max, double fraction);

/// The level's alert times: running sums of kAlertCount gaps drawn from min to max seconds.
[[nodiscard]] std::vector<int> alertTimes(int min, int max, const std::function<double()>& fraction);

/// The bar frame a count shows: clamped to 1 .. kBarFrames.
[[nodiscard]] int barFrame(int kissCnt);

/// Whether a watcher at x can see the girl: strictly inside the catch window.
[[nodiscard]] bool inCatchWindow(double x);

/// The frame a countdown of `frames` frames shows after `ticks` of the 80 ticks of a window.
[[nodiscard]] int countdownFrame(int ticks, int frames);

}  // namespace heart_tangle::rules
