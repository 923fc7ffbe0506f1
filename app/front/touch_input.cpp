#include "app/front/touch_input.h"

#include <cmath>

namespace app::front {

std::vector<TouchInput::Call> TouchInput::press(rt::Point window, double ms) {
    if (held_) return {};  // a second button-down without an up: still the same touch
    held_ = true;
    from_ = window;
    pressedAt_ = ms;
    return {{Call::Kind::Press, view_.toStage(window)}};
}

std::vector<TouchInput::Call> TouchInput::move(rt::Point window, double) {
    if (!held_) return {};  // a hovering mouse is no touch
    return {{Call::Kind::Move, view_.toStage(window)}};
}

std::vector<TouchInput::Call> TouchInput::release(rt::Point window, double ms) {
    if (!held_) return {};
    held_ = false;
    std::vector<Call> out{{Call::Kind::Release, view_.toStage(window)}};
    double dx = window.x - from_.x, dy = window.y - from_.y;
    if (ms - pressedAt_ <= kSwipeTime && std::hypot(dx, dy) > kSwipeDistance) {
        // The swipe goes to what the drag started on, in its dominant direction.
        bool across = std::abs(dx) >= std::abs(dy);
        int ox = across ? (dx > 0 ? 1 : -1) : 0, oy = across ? 0 : (dy > 0 ? 1 : -1);
        out.push_back({Call::Kind::Swipe, view_.toStage(from_), ox, oy});
    }
    return out;
}

}  // namespace app::front
