#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/front/overlay_layout.h"
#include "runtime/geom/geom.h"

namespace app::front {

/// Gives the stand-ins' overlays the touch before the stage: a click on an alert's button answers
/// it, a click on a full-window panel closes it, and while either is open the stage gets no touch.
/// A touch belongs, press to release, to whichever side took its press.
class OverlayInput {
public:
    OverlayInput(rt::Platform& platform, const rt::Stage& stage) : platform_(platform), stage_(stage) {}

    /// True when the overlays take this press (and so the touch); points are in stage space.
    bool press(rt::Point stagePoint);
    /// True while the overlays hold the touch: its moves are theirs, and ignored.
    [[nodiscard]] bool held() const { return held_; }
    /// Ends the overlays' touch; the click lands when the release hits what the press did.
    /// False when the touch is not theirs.
    bool release(rt::Point stagePoint);

private:
    struct Target {  // what a press hit: a button of one alert, or the top panel
        uint64_t alert = 0;
        std::string label;
        std::optional<OverlayLayout::Panel> panel;
        bool operator==(const Target&) const = default;
    };
    [[nodiscard]] std::optional<Target> targetAt(const OverlayLayout& layout, rt::Point stagePoint) const;

    rt::Platform& platform_;
    const rt::Stage& stage_;
    bool held_ = false;
    std::optional<Target> pressed_;  // empty: the press hit no button of the alert on top
};

}  // namespace app::front
