#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace mighty_beau::rules {

/// A random source as the rules see it: one value in [0, 1) per call.
using Draw = std::function<double()>;

/// An even whole number from min to max: floor(random x (max - min + 1)) + min.
int randomInt(double random, int min, int max);

/// Where a new geek walks in: the lane, and whether the three lane lists were equally long
/// (such a geek starts 30 px further right).
struct LaneChoice {
    int lane;
    bool even;
};
/// `drawn` is the lane drawn for the geek; shorter lanes are scanned with a running minimum that
/// starts at lane 0's length, and one of the lanes recorded on the way is drawn; none: lane 0.
LaneChoice chooseLane(const std::array<size_t, 3>& lengths, int drawn, const Draw& draw);

/// A swipe between press and release: the new lane and the heroine's sideways shift.
struct SwipeMove {
    int lane;
    double dx;
};
/// Up (oldY - y > 10) goes one lane up and 8 px right, down (< -10) one lane down and 8 px left;
/// nothing at the top or bottom lane or for a smaller movement.
SwipeMove swipeMove(int lane, double oldY, double y);

/// A geek near the heroine switches with chance 1/2: lanes 0 and 2 to lane 1, lane 1 to 0 or 2.
int switchedLane(int lane, const Draw& draw);

/// The spawn restart rule: counts frames while not held and tells when one spawn step must run at
/// once (the first frame of a level; 120 frames after the first resumption that follows a counted step).
class SpawnRestart {
public:
    /// One frame; true: run the spawn step now and start the spawn timer afresh.
    bool frame(int count);
    /// The runner resumed.
    void resume() { noo = false; }

    bool noo = false;
    int no = 0;
    int t1 = 0;
};

}  // namespace mighty_beau::rules
