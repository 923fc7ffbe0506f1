/*
 * Puts shared pixels on the display list, with bounds that join the pixel size and the base
 * class's content.
 */
#include "runtime/display/bitmap.h"

namespace rt {

Bitmap::Bitmap(Movie& movie, std::shared_ptr<const Pixels> pixels) : DisplayObject(movie), pixels_(std::move(pixels)) {
    // The setter also marks the choice as made by code, so it wins over the placed-art rule.
    setMouseEnabled(false);
}

std::unique_ptr<Bitmap> Bitmap::copy() const {
    auto b = std::make_unique<Bitmap>(movie(), pixels_);
    b->smoothing = smoothing;
    return b;
}

Rect Bitmap::contentBounds() const {
    if (!pixels_) return {};
    return Rect{0, 0, static_cast<double>(pixels_->width), static_cast<double>(pixels_->height)}.united(
        DisplayObject::contentBounds());
}

}  // namespace rt
