#pragma once
#include <optional>

#include "games/sweetpair_2/rules/runs.h"
#include "runtime/geom/geom.h"

namespace sweetpair_2::rules {

inline constexpr double kSwipeDistance = 50;  // px from the piece's origin
inline constexpr double kSwipeRatio = 0.6;    // the shorter side must stay below this share of the longer

/// The cell a touch at `p` sends the piece of `from` to, its origin at `start`; none while the
/// pointer is too near, too diagonal, or the neighbour would lie off the board.
[[nodiscard]] std::optional<Cell> swipeTarget(Cell from, rt::Point start, rt::Point p);

/// Couple frames: the level's resting frame, and the reaction to a longest run (none for a longest
/// run of 0 or of 6 and more, which leave the couple as it is).
[[nodiscard]] int restingFrame(int level);
[[nodiscard]] std::optional<int> reactionFrame(int level, int longest);

/// A time bonus adds 10 seconds, never past the level time.
[[nodiscard]] int withTimeBonus(int timeLeft);

}  // namespace sweetpair_2::rules
