/*
 * Decides lanes, swipes and spawn restarts for the runner; chance comes in through Draw, so the
 * same draws give the same result.
 */
#include "games/mighty_beau/rules/runner_rules.h"

#include <cmath>

#include "games/mighty_beau/rules/level_table.h"

namespace mighty_beau::rules {

int randomInt(double random, int min, int max) {
    return static_cast<int>(std::floor(random * (max - min + 1))) + min;
}

LaneChoice chooseLane(const std::array<size_t, 3>& lengths, int drawn, const Draw& draw) {
    if (lengths[0] == lengths[1] && lengths[1] == lengths[2]) return {drawn, true};
    size_t minimum = lengths[0];
    std::vector<int> recorded;
    // Lengths {3, 2, 1} record lanes 1 and 2, so either may be drawn although lane 2 is shorter;
    // {1, 2, 2} records none.
    for (int lane = 0; lane < 3; ++lane) {
        if (lengths[lane] < minimum) {
            minimum = lengths[lane];
            recorded.push_back(lane);
        }
    }
    if (recorded.empty()) return {0, false};
    int pick = randomInt(draw(), 0, static_cast<int>(recorded.size()) - 1);
    return {recorded[pick], false};
}

SwipeMove swipeMove(int lane, double oldY, double y) {
    double moved = oldY - y;
    if (moved > kSwipeThreshold && lane > 0) return {lane - 1, kSwipeShift};
    if (moved < -kSwipeThreshold && lane < 2) return {lane + 1, -kSwipeShift};
    return {lane, 0};
}

int switchedLane(int lane, const Draw& draw) {
    if (draw() >= 0.5) return lane;
    if (lane != 1) return 1;
    return draw() < 0.5 ? 0 : 2;
}

bool SpawnRestart::frame(int count) {
    if (noo) return false;
    ++no;
    if (count == 0) {
        noo = true;
        no = 0;
        return true;
    }
    // t1 rises only on every 24th counted frame, so with both counters starting at 0 its fifth
    // step falls on frame 120; past 5 it no longer matches.
    if (no % 24 == 0 && ++t1 == 5) {
        noo = true;
        return true;
    }
    return false;
}

}  // namespace mighty_beau::rules
