#pragma once
#include <cstdint>
#include <vector>

#include "runtime/geom/geom.h"

namespace app::front {

/// A box of whole pixels, right and bottom exclusive.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] PixelBox intersected(const PixelBox& o) const;
    /// The pixels whose centres a rect (grown by margin) can touch.
    static PixelBox around(const rt::Rect& r, double margin);
};

/// The software renderer's target: premultiplied RGBA bytes, row after row, with a clip box that
/// every painter keeps to.
class Canvas {
public:
    Canvas(int width, int height, rt::Color fill = 0);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] PixelBox clip() const { return clip_; }
    /// Limited to the canvas; an empty box stops all drawing.
    void setClip(PixelBox box);

    void fill(rt::Color color, PixelBox box);
    void fill(rt::Color color) { fill(color, {0, 0, width_, height_}); }
    /// Blends a straight 0xRRGGBBAA colour, its alpha times coverage, over one pixel inside the clip.
    void blend(int x, int y, rt::Color color, double coverage);
    /// Blends a straight colour times alpha over the pixels [x0, x1) of row y inside the clip.
    void blendSpan(int y, int x0, int x1, rt::Color color, double alpha);
    /// Blends premultiplied components (0..1) over one pixel inside the clip.
    void blendPremultiplied(int x, int y, const float rgba[4]);
    /// Blends a whole layer over this canvas with its top-left at (x, y), times alpha.
    void composite(const Canvas& layer, int x, int y, double alpha);

    /// Keeps each pixel by the coverage of the same pixel of a same-sized shape layer (its alpha).
    void keepWhere(const Canvas& shape);

    /// The straight colour of a pixel; 0 outside.
    [[nodiscard]] rt::Color pixel(int x, int y) const;
    [[nodiscard]] uint8_t* data() { return bytes_.data(); }
    [[nodiscard]] const uint8_t* data() const { return bytes_.data(); }
    /// Straight (not premultiplied) RGBA rows, for files.
    [[nodiscard]] std::vector<uint8_t> straightRgba() const;

private:
    int width_, height_;
    PixelBox clip_;
    std::vector<uint8_t> bytes_;
};

}  // namespace app::front
