/*
 * Supplies the points, rectangles and affine matrices used for layout, hit tests and coordinate
 * changes. Rectangles are half-open and treat a width or height of zero or less as empty, and
 * united and the matrix mapping both rely on that. Matrices are built from position, scale and
 * rotation, chained with then, and inverted to carry a point back the other way.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    // The left and top edges are inside, the right and bottom are not, so of two boxes meeting at
    // x = 10 only the right one contains that edge.
    [[nodiscard]] bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    [[nodiscard]] bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    // An empty side is ignored, position included, so a default Rect does not stretch the result
    // to the origin. {0,0,10,10} with {20,5,10,10} gives {0,0,30,15}.
    [[nodiscard]] Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const Rect&) const = default;
};

/// Affine 2D transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDegrees) {
        if (rotationDegrees == 0) return {scaleX, 0, 0, scaleY, x, y};  // the common case needs no trigonometry
        double r = rotationDegrees * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // Scale applies first, then rotation, then the move. With scaleX 2 and 90 degrees, (1,0)
        // lands at about (0,2) from the position.
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Order matters: doubling and then moving by 10 takes x = 3 to 16, while moving first takes it
    // to 26.
    [[nodiscard]] Matrix then(const Matrix& outer) const {  // this first, then outer
        return {outer.a * a + outer.c * b,          outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,          outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
    }
    [[nodiscard]] Matrix inverted() const {
        double det = a * d - b * c;
        // A matrix flattened by a zero scale has no inverse. The all-zero result sends each finite
        // point to (0,0) and avoids dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The move is undone through the inverted axes: for scale 2 and tx 10 the new tx is -5, so
        // 16 maps back to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    [[nodiscard]] Rect apply(const Rect& r) const {
        // Mapping an empty rectangle gives the default one, which united then ignores.
        if (r.empty()) return {};
        Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                      apply(Point{r.right(), r.bottom()})};
        // The result is the upright box around the four mapped corners, so a 10 by 10 square
        // turned 45 degrees becomes about 14.14 on each side.
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

/// 0xRRGGBBAA.
using Color = uint32_t;

}  // namespace rt
