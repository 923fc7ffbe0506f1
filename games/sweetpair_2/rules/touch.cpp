/*
 * Turns a drag into a neighbouring cell and computes the couple's frames and the bonus time, all
 * without stored state.
 */
#include "games/sweetpair_2/rules/touch.h"

#include <algorithm>
#include <cmath>

#include "games/sweetpair_2/rules/board_constants.h"

namespace sweetpair_2::rules {

std::optional<Cell> swipeTarget(Cell from, rt::Point start, rt::Point p) {
    double ddx = p.x - start.x, ddy = p.y - start.y;
    if (std::hypot(ddx, ddy) < kSwipeDistance) return std::nullopt;
    double dx = std::abs(ddx), dy = std::abs(ddy);
    // 60 px across and 30 down gives 0.5 and moves one column; 60 and 40 gives 0.67 and moves
    // nothing.
    Cell to = from;
    if (dx > dy && dy / dx < kSwipeRatio)
        to.col += p.x > start.x ? 1 : -1;
    else if (dy >= dx && dx / dy < kSwipeRatio)
        to.row += p.y > start.y ? 1 : -1;
    else
        return std::nullopt;
    if (!onBoard(to)) return std::nullopt;
    return to;
}

int restingFrame(int level) { return level * 4 + 1; }

std::optional<int> reactionFrame(int level, int longest) {
    if (longest < 3 || longest > 5) return std::nullopt;
    // Level index 1 rests on frame 5 and reacts on 6 to 8.
    return level * 4 + longest - 1;
}

int withTimeBonus(int timeLeft) { return std::min(timeLeft + 10, kLevelTime); }

}  // namespace sweetpair_2::rules
