#pragma once
#include "app/front/canvas.h"
#include "app/front/text_painter.h"
#include "runtime/display/stage.h"

namespace app::front {

/// Draws the stage's display list in child order with each object's full transform and its alpha
/// multiplied down the tree; the same code makes window frames and screenshots. A masked object is
/// drawn in a layer of its own, kept only where its mask's shape covers; a mask is not drawn itself.
class Renderer {
public:
    static constexpr rt::Color kStageColor = 0xFFFFFFFF;

    explicit Renderer(TextPainter& text) : text_(text) {}

    /// Fills the stage area, then draws over it, clipped to it; `view` maps stage space to canvas pixels.
    void draw(const rt::Stage& stage, Canvas& canvas, const rt::Matrix& view);

private:
    void drawTree(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& parentToCanvas, double alpha);
    void drawChildren(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha);
    void drawFiltered(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha);
    void drawMasked(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha);
    void drawContent(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha);
    void drawOwn(const rt::DisplayObject& object, Canvas& canvas, const rt::Matrix& toCanvas, double alpha);
    void drawArt(const rt::Art& art, Canvas& canvas, const rt::Matrix& toCanvas, double alpha);

    TextPainter& text_;
    double viewScale_ = 1;  // canvas pixels per stage pixel
    rt::Matrix view_;       // stage space to canvas pixels
    bool maskPass_ = false; // drawing a mask's shape: colours count only by where they cover
};

}  // namespace app::front
