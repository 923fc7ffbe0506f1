#pragma once
#include "runtime/geom/geom.h"

namespace app::front {

/// Fits the stage into the window keeping its aspect ratio, centred with bars on the spare sides.
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(double stageWidth, double stageHeight, int windowWidth, int windowHeight);

    [[nodiscard]] double scale() const { return scale_; }
    [[nodiscard]] rt::Point offset() const { return offset_; }
    /// Stage space to window pixels.
    [[nodiscard]] rt::Matrix view() const { return {scale_, 0, 0, scale_, offset_.x, offset_.y}; }
    [[nodiscard]] rt::Point toStage(rt::Point window) const;
    [[nodiscard]] rt::Point toWindow(rt::Point stage) const;

private:
    double scale_ = 1;
    rt::Point offset_;
};

}  // namespace app::front
