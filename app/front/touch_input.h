#pragma once
#include <vector>

#include "app/front/letterbox.h"
#include "runtime/geom/geom.h"

namespace app::front {

/// Turns the left mouse button into touches: press, moves while held, release, and a swipe when
/// the drag was quick. Positions come in window pixels and leave in stage points.
class TouchInput {
public:
    static constexpr double kSwipeDistance = 40;  // window pixels, more than this
    static constexpr double kSwipeTime = 300;     // ms from press to release, at most this

    /// What the pointer is to be told, in order.
    struct Call {
        enum class Kind { Press, Move, Release, Swipe };
        Kind kind;
        rt::Point at;
        int offsetX = 0, offsetY = 0;  // swipe direction
        bool operator==(const Call&) const = default;
    };

    void setView(const Letterbox& view) { view_ = view; }

    [[nodiscard]] std::vector<Call> press(rt::Point window, double ms);
    [[nodiscard]] std::vector<Call> move(rt::Point window, double ms);
    [[nodiscard]] std::vector<Call> release(rt::Point window, double ms);
    [[nodiscard]] bool held() const { return held_; }

private:
    Letterbox view_;
    bool held_ = false;
    rt::Point from_;  // window point of the press
    double pressedAt_ = 0;
};

}  // namespace app::front
