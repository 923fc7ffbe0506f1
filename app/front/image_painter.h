#pragma once
#include "app/front/canvas.h"
#include "runtime/display/bitmap.h"
#include "runtime/geom/geom.h"

namespace app::front {

/// Draws straight RGBA pixels under a transform by mapping each canvas pixel back into the image:
/// nearest neighbour, or bilinear when smoothing.
class ImagePainter {
public:
    explicit ImagePainter(Canvas& canvas) : canvas_(canvas) {}

    /// `toCanvas` maps image pixel space (0..width, 0..height) to canvas pixels; only the part of
    /// the image inside `source` (image pixels) is drawn.
    void image(const rt::Matrix& toCanvas, const rt::Pixels& pixels, const rt::Rect& source, bool smooth, double alpha);
    void image(const rt::Matrix& toCanvas, const rt::Pixels& pixels, bool smooth, double alpha) {
        image(toCanvas, pixels, {0, 0, double(pixels.width), double(pixels.height)}, smooth, alpha);
    }

private:
    Canvas& canvas_;
};

}  // namespace app::front
