/*
 * Records pen strokes as line segments and answers bounds and hit tests from them. Each segment
 * stores the style in force when it was drawn, so later style changes leave it alone. Changes to
 * the segments tell the owner to drop its kept bounds.
 */
#include "runtime/display/graphics.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/display_object.h"

namespace rt {

Graphics& Graphics::operator=(const Graphics& other) {
    if (this == &other) return *this;
    segments_ = other.segments_;
    pen_ = other.pen_;
    thickness_ = other.thickness_;
    color_ = other.color_;
    hasStyle_ = other.hasStyle_;
    if (owner_) owner_->boundsChanged();
    return *this;
}

void Graphics::clear() {
    bool had = !segments_.empty();
    segments_.clear();
    // The pen position survives, but lineTo() adds nothing until a style is set again.
    hasStyle_ = false;
    if (had && owner_) owner_->boundsChanged();
}

void Graphics::lineStyle(double thickness, Color rgb, double alpha) {
    thickness_ = thickness;
    auto a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    // Red 0xFF0000 at alpha 0.5 becomes 0xFF000080, as 127.5 rounds to 128.
    color_ = (rgb << 8) | a;
    hasStyle_ = true;
}

void Graphics::lineTo(double x, double y) {
    Point to{x, y};
    if (hasStyle_) {
        segments_.push_back({pen_, to, thickness_, color_});
        if (owner_) owner_->boundsChanged();
    }
    pen_ = to;
}

Rect Graphics::bounds() const {
    Rect r;
    for (const Segment& s : segments_) {
        double h = std::max(s.thickness, 1.0) / 2;
        double l = std::min(s.from.x, s.to.x) - h, t = std::min(s.from.y, s.to.y) - h;
        r = r.united({l, t, std::abs(s.to.x - s.from.x) + 2 * h, std::abs(s.to.y - s.from.y) + 2 * h});
    }
    return r;
}

bool Graphics::hit(Point p) const {
    for (const Segment& s : segments_) {
        double h = std::max(s.thickness, 1.0) / 2;
        double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
        double len2 = dx * dx + dy * dy;
        // The nearest point on the segment, as a fraction of its length; a zero-length one acts as
        // a dot. From (0,0) to (10,0) with thickness 4, the point (12,0) gives 1.2, clamped to 1,
        // and hits at distance 2.
        double t = len2 > 0 ? std::clamp(((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / len2, 0.0, 1.0) : 0.0;
        double ex = p.x - (s.from.x + t * dx), ey = p.y - (s.from.y + t * dy);
        if (ex * ex + ey * ey <= h * h) return true;
    }
    return false;
}

}  // namespace rt
