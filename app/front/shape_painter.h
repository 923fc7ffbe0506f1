#pragma once
#include "app/front/canvas.h"
#include "runtime/geom/geom.h"

namespace app::front {

/// Antialiased placeholder shapes and line segments. A shape is drawn by mapping each canvas pixel
/// of its transformed box back into local space, so rotation and mirroring are exact.
class ShapePainter {
public:
    enum class Kind { Rect, Ellipse, RoundRect };
    struct Look {
        rt::Color fill = 0;       // 0: not filled
        rt::Color line = 0;       // 0: no outline
        double linePixels = 1.5;  // outline width on the canvas, centred on the edge
        bool dashed = false;      // dashes along the outline
        double alpha = 1;         // times the colours' own alpha
    };

    explicit ShapePainter(Canvas& canvas) : canvas_(canvas) {}

    /// `box` in local space; `toCanvas` maps local space to canvas pixels.
    void shape(const rt::Matrix& toCanvas, Kind kind, const rt::Rect& box, double radius, const Look& look);
    /// A segment with round caps, its ends and thickness already in canvas pixels.
    void segment(rt::Point from, rt::Point to, double thickness, rt::Color color, double alpha);

private:
    Canvas& canvas_;
};

}  // namespace app::front
