/*
 * Works out the box an art variant takes up and whether a point lies on its shape. The hit test
 * first rejects points outside that box, then refines ellipses and rounded rectangles; other kinds
 * settle for the box.
 */
#include "runtime/display/art.h"

#include "runtime/display/text_layout.h"

namespace rt {

Rect artBox(const Art& art) {
    return std::visit(
        [](const auto& a) -> Rect {
            using Kind = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<Kind, NoArt>) return {};
            else if constexpr (std::is_same_v<Kind, TextArt>) return textBox({a.x, a.y, a.width, a.height}, a.text, a.size);
            else return {a.x, a.y, a.width, a.height};
        },
        art);
}

bool artHit(const Art& art, Point p) {
    Rect box = artBox(art);
    if (!box.contains(p)) return false;
    if (const auto* e = std::get_if<EllipseArt>(&art)) {
        double rx = e->width / 2, ry = e->height / 2;
        double dx = (p.x - (e->x + rx)) / rx, dy = (p.y - (e->y + ry)) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    if (const auto* r = std::get_if<RoundRect>(&art)) {
        // Capping the radius at half of each side keeps the clamp limits below in order: a 100 by
        // 20 face with radius 30 gets 10, so cx stays within x+10 to x+90.
        double rad = std::min({r->radius, r->width / 2, r->height / 2});
        double cx = std::clamp(p.x, r->x + rad, r->x + r->width - rad);
        double cy = std::clamp(p.y, r->y + rad, r->y + r->height - rad);
        double dx = p.x - cx, dy = p.y - cy;
        return dx * dx + dy * dy <= rad * rad;
    }
    return true;
}

}  // namespace rt
