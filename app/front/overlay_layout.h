#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geom/geom.h"

namespace rt {
class Platform;
class Stage;
}  // namespace rt

namespace app::front {

/// Where the stand-ins' overlays lie over the stage now, in stage points. The painter draws it and
/// the overlay input hits it, so what the player sees is what a click finds.
struct OverlayLayout {
    enum class Panel { Video, Interstitial, Achievements };
    struct Button {
        std::string label;
        rt::Rect box;
    };
    struct Alert {
        uint64_t id = 0;
        std::string title, message;
        rt::Rect dialog, titleBox, messageBox, captionBox;
        double titleSize = 0, messageSize = 0, labelSize = 0, captionSize = 0;
        std::vector<Button> buttons;
    };

    /// Reads what the platform's stand-ins show; `stage` gives the size the overlays are laid out for.
    static OverlayLayout of(rt::Platform& platform, const rt::Stage& stage);

    rt::Rect stage;                  // the whole stage, in its own points
    double unit = 1;                 // stage points per point of a 1024 x 768 layout
    std::optional<rt::Rect> banner;  // while shown
    std::vector<Panel> panels;       // full-window panels, bottom first
    std::vector<std::string> achievements;  // the achievements panel's rows
    std::vector<Alert> alerts;       // oldest first; the newest is on top and alone takes clicks

    /// Clicks go to the overlays and never reach the stage.
    [[nodiscard]] bool modal() const { return !panels.empty() || !alerts.empty(); }
    /// The newest alert's button under a stage point; null when none is.
    [[nodiscard]] const Button* buttonAt(rt::Point point) const;
};

}  // namespace app::front
