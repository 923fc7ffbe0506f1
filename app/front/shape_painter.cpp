#include "app/front/shape_painter.h"

#include <algorithm>
#include <cmath>

namespace app::front {

namespace {

// Signed distance to the edge of a box centred at the origin with half sizes (hx, hy) and corner
// radius r; negative inside.
double boxDistance(double x, double y, double hx, double hy, double r) {
    double qx = std::abs(x) - (hx - r), qy = std::abs(y) - (hy - r);
    double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}

// First-order distance to an ellipse edge: the implicit value over its gradient.
double ellipseDistance(double x, double y, double hx, double hy) {
    double f = x * x / (hx * hx) + y * y / (hy * hy) - 1;
    double g = 2 * std::hypot(x / (hx * hx), y / (hy * hy));
    return g < 1e-12 ? -std::min(hx, hy) : f / g;
}

// Half the width of the shape (half sizes hx, hy, corner r; centred at 0) on the row at dy; -1 off it.
double halfWidthAt(ShapePainter::Kind kind, double dy, double hx, double hy, double r) {
    dy = std::abs(dy);
    if (dy > hy) return -1;
    if (kind == ShapePainter::Kind::Ellipse) return hx * std::sqrt(1 - (dy / hy) * (dy / hy));
    if (kind == ShapePainter::Kind::Rect || dy <= hy - r) return hx;
    double e = dy - (hy - r);
    return hx - r + std::sqrt(std::max(0.0, r * r - e * e));
}

}  // namespace

void ShapePainter::shape(const rt::Matrix& toCanvas, Kind kind, const rt::Rect& box, double radius, const Look& look) {
    if (box.empty() || look.alpha <= 0 || (look.fill == 0 && look.line == 0)) return;
    // Pixels per local unit along each local axis: distances are measured in that scaled space.
    double sx = std::hypot(toCanvas.a, toCanvas.b), sy = std::hypot(toCanvas.c, toCanvas.d);
    if (sx < 1e-9 || sy < 1e-9) return;
    rt::Matrix toLocal = toCanvas.inverted();
    double halfLine = look.line ? look.linePixels / 2 : 0;
    PixelBox area = PixelBox::around(toCanvas.apply(box), halfLine + 1).intersected(canvas_.clip());
    double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    double hx = box.width / 2 * sx, hy = box.height / 2 * sy;
    double r = std::clamp(radius * std::min(sx, sy), 0.0, std::min(hx, hy));
    // One pixel step along a canvas row, in the scaled local space.
    double stepX = toLocal.a * sx, stepY = toLocal.b * sy;
    auto edge = [&](int px, int py, double x, double y) {
        double d = kind == Kind::Ellipse ? ellipseDistance(x, y, hx, hy)
                                         : boxDistance(x, y, hx, hy, kind == Kind::RoundRect ? r : 0);
        if (look.fill) canvas_.blend(px, py, look.fill, std::clamp(0.5 - d, 0.0, 1.0) * look.alpha);
        if (!look.line) return;
        double stroke = std::clamp(halfLine + 0.5 - std::abs(d), 0.0, 1.0);
        if (look.dashed && stroke > 0) {
            // Along a box edge the free coordinate tells the position on the outline.
            double along = std::abs(std::abs(x) - hx) < std::abs(std::abs(y) - hy) ? y : x;
            if (std::fmod(along + 1e4, 8.0) >= 4.0) stroke = 0;
        }
        canvas_.blend(px, py, look.line, stroke * look.alpha);
    };
    // Unturned shapes fill the pixels well inside them (a box of `margin` around the centre inside
    // the shape) as one run per row; only the rest needs distances.
    const bool unturned = toCanvas.b == 0 && toCanvas.c == 0;
    const double margin = halfLine + 1;
    const rt::Point centre = toCanvas.apply(rt::Point{cx, cy});
    for (int py = area.top; py < area.bottom; ++py) {
        int runFrom = 0, runTo = 0;
        if (unturned) {
            double dy = py + 0.5 - centre.y;
            double half = std::min(halfWidthAt(kind, dy - margin, hx, hy, r), halfWidthAt(kind, dy + margin, hx, hy, r)) - margin;
            if (half > 0) {
                runFrom = std::max(area.left, static_cast<int>(std::ceil(centre.x - half - 0.5)));
                runTo = std::min(area.right, static_cast<int>(std::floor(centre.x + half - 0.5)) + 1);
            }
        }
        rt::Point p = toLocal.apply(rt::Point{area.left + 0.5, py + 0.5});
        double x = (p.x - cx) * sx, y = (p.y - cy) * sy;
        for (int px = area.left; px < area.right; ++px, x += stepX, y += stepY) {
            if (px == runFrom && runTo > runFrom) {
                if (look.fill) canvas_.blendSpan(py, runFrom, runTo, look.fill, look.alpha);
                int skip = runTo - runFrom - 1;
                px += skip;
                x += stepX * skip;
                y += stepY * skip;
                continue;
            }
            edge(px, py, x, y);
        }
    }
}

void ShapePainter::segment(rt::Point from, rt::Point to, double thickness, rt::Color color, double alpha) {
    if (alpha <= 0 || (color & 0xFF) == 0) return;
    double half = std::max(thickness, 1.0) / 2;
    rt::Rect span{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
    PixelBox area = PixelBox::around(span, half + 1).intersected(canvas_.clip());
    double dx = to.x - from.x, dy = to.y - from.y, len2 = dx * dx + dy * dy;
    for (int py = area.top; py < area.bottom; ++py)
        for (int px = area.left; px < area.right; ++px) {
            double qx = px + 0.5 - from.x, qy = py + 0.5 - from.y;
            double t = len2 > 0 ? std::clamp((qx * dx + qy * dy) / len2, 0.0, 1.0) : 0.0;
            double d = std::hypot(qx - t * dx, qy - t * dy);
            canvas_.blend(px, py, color, std::clamp(half + 0.5 - d, 0.0, 1.0) * alpha);
        }
}

}  // namespace app::front
