/*
 * Decides on press whether an open overlay owns the touch, and acts on release. Both steps build a
 * fresh layout from the platform and stage, so an overlay that changed in between is noticed.
 */
#include "app/front/overlay_input.h"

#include "runtime/platform/platform.h"

namespace app::front {

bool OverlayInput::press(rt::Point stagePoint) {
    if (held_) return true;  // a second button-down without an up: still the same touch
    OverlayLayout layout = OverlayLayout::of(platform_, stage_);
    if (!layout.modal()) return false;
    held_ = true;
    pressed_ = targetAt(layout, stagePoint);
    return true;
}

bool OverlayInput::release(rt::Point stagePoint) {
    if (!held_) return false;
    // The touch is cleared before anything is answered, so the next press starts afresh.
    held_ = false;
    std::optional<Target> pressed = std::move(pressed_);
    pressed_.reset();
    // A release elsewhere does nothing, yet still returns true because the touch was the
    // overlay's.
    if (!pressed || targetAt(OverlayLayout::of(platform_, stage_), stagePoint) != pressed) return true;
    if (!pressed->panel) {
        static_cast<void>(platform_.alerts().answer(pressed->label));
        return true;
    }
    switch (*pressed->panel) {
        case OverlayLayout::Panel::Video:
        case OverlayLayout::Panel::Interstitial: platform_.video().dismiss(); break;
        case OverlayLayout::Panel::Achievements: platform_.gameService().dismissAchievements(); break;
    }
    return true;
}

// An open alert is modal: only its buttons take a click, and the panels below it none.
std::optional<OverlayInput::Target> OverlayInput::targetAt(const OverlayLayout& layout, rt::Point stagePoint) const {
    if (!layout.alerts.empty()) {
        const OverlayLayout::Button* b = layout.buttonAt(stagePoint);
        if (!b) return std::nullopt;
        // The id keeps a click from landing on a different alert that has the same label.
        return Target{layout.alerts.back().id, b->label, std::nullopt};
    }
    // The point isn't tested, so a click anywhere hits the top panel.
    if (!layout.panels.empty()) return Target{0, {}, layout.panels.back()};
    return std::nullopt;
}

}  // namespace app::front
