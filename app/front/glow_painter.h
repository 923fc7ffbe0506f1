#pragma once
#include "app/front/canvas.h"
#include "runtime/display/graphics.h"

namespace app::front {

/// An outer glow: the layer's coverage, blurred and strengthened, tinted and put behind the layer.
class GlowPainter {
public:
    /// `scale` is canvas pixels per stage pixel, so the halo keeps its size in the window.
    static void apply(Canvas& layer, const rt::GlowFilter& glow, double scale);
};

}  // namespace app::front
