#pragma once
#include <vector>

#include "games/mighty_beau/rules/runner_rules.h"
#include "runtime/geom/geom.h"

namespace mighty_beau::rules {

inline constexpr int kHunkItems = 8;           // totItem
inline constexpr double kHunkItemSpeed = 3;    // px per frame, every level
inline constexpr double kHunkInfoMs = 3000;
inline constexpr const char* kHunkTimerText = "20";

/// The placed positions in a new order: while any remain, one of the rest is taken with equal chances.
std::vector<rt::Point> shuffledPositions(std::vector<rt::Point> placed, const Draw& draw);
/// 3 px per frame along the straight line from `from` to `to`.
rt::Point itemVelocity(rt::Point from, rt::Point to);

}  // namespace mighty_beau::rules
