/*
 * Computes one scale and offset for fitting a stage into a window, and converts points both ways
 * with them.
 */
#include "app/front/letterbox.h"

#include <algorithm>
#include <cmath>

namespace app::front {

Letterbox::Letterbox(double stageWidth, double stageHeight, int windowWidth, int windowHeight) {
    // Without a positive size the defaults remain, so scale_ is 1 and toStage() never divides by
    // zero.
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return;
    // An 800x600 stage in a 1000x600 window gets min(1.25, 1) = 1 and an x offset of 100.
    scale_ = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
    // Whole-pixel offsets keep the stage's edges sharp.
    offset_ = {std::floor((windowWidth - stageWidth * scale_) / 2), std::floor((windowHeight - stageHeight * scale_) / 2)};
}

rt::Point Letterbox::toStage(rt::Point window) const {
    return {(window.x - offset_.x) / scale_, (window.y - offset_.y) / scale_};
}

rt::Point Letterbox::toWindow(rt::Point stage) const {
    return {stage.x * scale_ + offset_.x, stage.y * scale_ + offset_.y};
}

}  // namespace app::front
