/*
 * Turns pointer input into running and dodging, drags by distance and swipes by sign, without
 * keeping state between calls.
 */
#include "games/Perky_Pemma/rules/steering.h"

#include <cmath>

namespace perky_pemma::rules {

DragAction readDrag(double downX, double downY, double nowX, double nowY) {
    // Truncation drops part pixels: 15.9 px counts as 15 and stays within the threshold, 16 passes
    // it.
    int dy = static_cast<int>(std::trunc(downY - nowY));
    int dx = static_cast<int>(std::trunc(downX - nowX));
    if (dy < -kDragThreshold) return DragAction::Dodge;
    if (dx < -kDragThreshold) return DragAction::RunRight;
    if (dx > kDragThreshold) return DragAction::RunLeft;
    return DragAction::None;
}

SwipeAction readSwipe(int offsetX, int offsetY) {
    SwipeAction a;
    if (offsetX < 0) a.refMouseX = kRunLeft;
    if (offsetX > 0) a.refMouseX = kRunRight;
    a.dodge = offsetY > 0;
    return a;
}

}  // namespace perky_pemma::rules
