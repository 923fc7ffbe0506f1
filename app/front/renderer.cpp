/*
 * Paints the display tree recursively, passing down a matrix to the canvas and a multiplied alpha.
 * An object is first tested for visibility, then for a mask, then for filters, and finally paints
 * its own content and its children, which start the same path again. Masked and filtered objects
 * take a detour through a temporary canvas that is composited back. The view matrix and its scale
 * are kept in members for the length of a draw, so draw must be the way in.
 */
#include "app/front/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/front/glow_painter.h"
#include "app/front/image_painter.h"
#include "app/front/shape_painter.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/text_field.h"
#include "runtime/timeline/clip.h"

namespace app::front {

namespace {


double areaScale(const rt::Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// A button face's label fits its height.
double labelSize(double faceHeight) { return std::clamp(faceHeight * 0.42, 9.0, 32.0); }

}  // namespace

void Renderer::draw(const rt::Stage& stage, Canvas& canvas, const rt::Matrix& view) {
    // Both members must be set before the tree is walked: mask placement, glow margins and outline
    // widths read them.
    viewScale_ = areaScale(view);
    view_ = view;
    PixelBox area = PixelBox::around(view.apply(rt::Rect{0, 0, stage.stageWidth(), stage.stageHeight()}), -0.5);
    PixelBox before = canvas.clip();
    // Narrowing the caller's clip, not replacing it, keeps a partial redraw partial. It is put
    // back below.
    canvas.setClip(area.intersected(before));
    canvas.fill(kStageColor, canvas.clip());
    for (const auto& child : stage.children()) drawTree(*child, canvas, view, 1.0);
    canvas.setClip(before);
    text_.endFrame();
}

void Renderer::drawTree(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& parentToCanvas, double alpha) {
    // An object serving as a mask is skipped here with its subtree; its shape is painted from
    // drawMasked instead.
    if (!object.visible() || object.masking()) return;
    // Out-of-range alphas are clamped before multiplying, so a child at 0.5 in a parent at 0.5
    // gets 0.25, and a zero drops the whole subtree.
    double a = alpha * std::clamp(object.alpha(), 0.0, 1.0);
    if (a <= 0) return;
    rt::Matrix toCanvas = object.matrix().then(parentToCanvas);
    // The mask is handled before the filters, so glows are made inside the masked layer and are
    // cut by the mask too.
    if (object.mask()) {
        drawMasked(object, canvas, toCanvas, a);
        return;
    }
    drawContent(object, canvas, toCanvas, a);
}

void Renderer::drawContent(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha) {
    if (!object.filters().empty()) {
        drawFiltered(object, canvas, toCanvas, alpha);
        return;
    }
    drawOwn(object, canvas, toCanvas, alpha);
    drawChildren(object, canvas, toCanvas, alpha);
}

// The object goes into a layer, its mask's shape (wherever the mask stands) into another of the same
// box, and the first is kept where the second covers.
void Renderer::drawMasked(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha) {
    const rt::DisplayObject& mask = *object.mask();
    // The mask is placed by its own global matrix, since it need not be a child or sibling of the
    // object it masks.
    rt::Matrix maskToCanvas = mask.globalMatrix().then(view_);
    double margin = 2;
    // Leaves room for the glow around the object: a blur of 10 at a view scale of 2 needs 22
    // pixels.
    for (const rt::GlowFilter& f : object.filters()) margin = std::max(margin, std::max(f.blurX, f.blurY) * viewScale_ + 2);
    PixelBox box = PixelBox::around(toCanvas.apply(object.localBounds()), margin)
                       .intersected(PixelBox::around(maskToCanvas.apply(mask.localBounds()), 1))
                       .intersected(canvas.clip());
    if (box.empty()) return;
    // Moves canvas coordinates to the layer's origin: with a left edge of 100, canvas x 130
    // becomes layer x 30.
    rt::Matrix shift{1, 0, 0, 1, double(-box.left), double(-box.top)};
    Canvas layer(box.width(), box.height());
    // Painted at full alpha, which is applied once when compositing; otherwise overlapping
    // children would show through each other.
    drawContent(object, layer, toCanvas.then(shift), 1.0);
    Canvas shape(box.width(), box.height());
    // The old value is restored afterwards, not simply cleared, because a mask's subtree can hold
    // masked objects that come through here again.
    bool outer = std::exchange(maskPass_, true);
    // Calling drawTree would return at once, as the mask is masking. Going in directly also leaves
    // the mask's own visibility, alpha and filters out of account.
    drawOwn(mask, shape, maskToCanvas.then(shift), 1.0);
    drawChildren(mask, shape, maskToCanvas.then(shift), 1.0);
    maskPass_ = outer;
    layer.keepWhere(shape);
    canvas.composite(layer, box.left, box.top, alpha);
}

void Renderer::drawChildren(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha) {
    if (const rt::Container* c = object.asContainer())
        for (const auto& child : c->children()) drawTree(*child, canvas, toCanvas, alpha);
}

// A filtered object is drawn whole into a layer of its own, which gets the glows and then the alpha.
void Renderer::drawFiltered(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha) {
    double margin = 2;
    for (const rt::GlowFilter& f : object.filters()) margin = std::max(margin, std::max(f.blurX, f.blurY) * viewScale_ + 2);
    PixelBox box = PixelBox::around(toCanvas.apply(object.localBounds()), margin).intersected(canvas.clip());
    if (box.empty()) return;
    Canvas layer(box.width(), box.height());
    rt::Matrix toLayer = toCanvas.then(rt::Matrix{1, 0, 0, 1, double(-box.left), double(-box.top)});
    drawOwn(object, layer, toLayer, 1.0);
    drawChildren(object, layer, toLayer, 1.0);
    // Filters run in list order, each on the result of the one before.
    for (const rt::GlowFilter& f : object.filters()) GlowPainter::apply(layer, f, viewScale_);
    canvas.composite(layer, box.left, box.top, alpha);
}

void Renderer::drawOwn(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha) {
    // Art lies lowest, then drawn lines, then bitmap or text; the children follow on top.
    drawArt(object.art(), canvas, toCanvas, alpha);
    const double lineScale = areaScale(toCanvas);
    ShapePainter lines(canvas);
    for (const auto& s : object.graphics().segments())
        lines.segment(toCanvas.apply(s.from), toCanvas.apply(s.to), s.thickness * lineScale,
                      maskPass_ ? (s.color | 0xFF) : s.color, alpha);
    if (const auto* bitmap = dynamic_cast<const rt::Bitmap*>(&object)) {
        if (bitmap->pixels()) ImagePainter(canvas).image(toCanvas, *bitmap->pixels(), bitmap->smoothing, alpha);
    } else if (const auto* field = dynamic_cast<const rt::TextField*>(&object)) {
        text_.paint(canvas, toCanvas,
                    {field->text(), field->fontSize(), field->textColor(), field->box(), false, false, field->align()}, alpha);
    }
}

void Renderer::drawArt(const rt::Art& art, Canvas& canvas, const rt::Matrix& toCanvas, double alpha) {
    using Kind = ShapePainter::Kind;
    ShapePainter shapes(canvas);
    // Outlines follow the view's scale and not the object's, so enlarging an object does not
    // thicken its border, whereas drawn lines do scale with it.
    const double outline = std::clamp(1.5 * viewScale_, 1.0, 3.0);
    auto fill = [&](rt::Color c) { return maskPass_ ? 0x000000FFu : c; };  // a mask's shape counts whole
    if (const auto* r = std::get_if<rt::RectArt>(&art)) {
        shapes.shape(toCanvas, Kind::Rect, rt::artBox(art), 0, {fill(r->fill), r->line, outline, false, alpha});
    } else if (const auto* e = std::get_if<rt::EllipseArt>(&art)) {
        shapes.shape(toCanvas, Kind::Ellipse, rt::artBox(art), 0, {fill(e->fill), e->line, outline, false, alpha});
    } else if (const auto* b = std::get_if<rt::RoundRect>(&art)) {
        rt::Rect box = rt::artBox(art);
        shapes.shape(toCanvas, Kind::RoundRect, box, b->radius, {fill(b->fill), b->line, outline, false, alpha});
        text_.paint(canvas, toCanvas, {b->label, labelSize(b->height), b->labelColor, box, true, true}, alpha);
    } else if (const auto* t = std::get_if<rt::TextArt>(&art)) {
        text_.paint(canvas, toCanvas, {t->text, t->size, t->color, rt::artBox(art), false, false, t->align}, alpha);
    }
}

}  // namespace app::front
