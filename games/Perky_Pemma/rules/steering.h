#pragma once
#include <optional>

namespace perky_pemma::rules {

/// The wanted running direction, as the steering compares it with the screen centre 512.
inline constexpr double kRunLeft = 0;
inline constexpr double kRunRight = 1024;
/// A drag must pass this many whole pixels on an axis to count.
inline constexpr int kDragThreshold = 15;

enum class DragAction { None, Dodge, RunRight, RunLeft };

/// One move of a drag that began at (downX, downY): the downward test comes first, so a diagonal
/// that passes both thresholds dodges; an upward drag does nothing.
[[nodiscard]] DragAction readDrag(double downX, double downY, double nowX, double nowY);

struct SwipeAction {
    std::optional<double> refMouseX;  // a purely vertical swipe leaves the direction alone
    bool dodge = false;
};

/// A swipe's offsets (-1, 0 or 1; right and down positive): it can turn and dodge at once.
[[nodiscard]] SwipeAction readSwipe(int offsetX, int offsetY);

}  // namespace perky_pemma::rules
