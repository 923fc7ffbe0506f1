/*
 * Draws an image by walking the canvas pixels it may cover and sampling the image at each one's
 * centre. The inverse matrix is applied once per row, and u and v then advance by its a and b.
 * texel() and bilinear() return premultiplied colour, which is blended straight into the canvas
 * bytes. That bypasses the canvas's own clip test, so the area must be cut to the clip first.
 */
#include "app/front/image_painter.h"

#include <algorithm>
#include <cmath>

namespace app::front {

namespace {

// Integer arithmetic with the texel lookups written out: a stage-sized picture goes through here
// every frame, in unoptimised builds too.

// A premultiplied texel in 0..255, its coordinates clamped to the image.
void texel(const rt::Pixels& img, int x, int y, int out[4]) {
    x = x < 0 ? 0 : (x >= img.width ? img.width - 1 : x);
    y = y < 0 ? 0 : (y >= img.height ? img.height - 1 : y);
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    int a = p[3];
    out[0] = (p[0] * a + 127) / 255;
    out[1] = (p[1] * a + 127) / 255;
    out[2] = (p[2] * a + 127) / 255;
    out[3] = a;
}

// Bilinear weights in 1/256ths between the four texels around a point.
void bilinear(const rt::Pixels& img, double u, double v, int out[4]) {
    double fx = u - 0.5, fy = v - 0.5;
    // Casting alone would round towards zero. For u = 0.2, fx is -0.3 and the shift gives x0 = -1
    // with wx = 179; texel() then clamps -1 to column 0.
    int x0 = static_cast<int>(fx + 1) - 1, y0 = static_cast<int>(fy + 1) - 1;  // floor for fx >= -1
    int wx = static_cast<int>((fx - x0) * 256), wy = static_cast<int>((fy - y0) * 256);
    int t00[4], t10[4], t01[4], t11[4];
    texel(img, x0, y0, t00);
    texel(img, x0 + 1, y0, t10);
    texel(img, x0, y0 + 1, t01);
    texel(img, x0 + 1, y0 + 1, t11);
    for (int i = 0; i < 4; ++i) {
        int top = t00[i] * (256 - wx) + t10[i] * wx, bottom = t01[i] * (256 - wx) + t11[i] * wx;
        // The two weights multiply to 65536, hence the shift by 16, with half of that added to
        // round.
        out[i] = (top * (256 - wy) + bottom * wy + (1 << 15)) >> 16;
    }
}

}  // namespace

void ImagePainter::image(const rt::Matrix& toCanvas, const rt::Pixels& pixels, const rt::Rect& source, bool smooth,
                         double alpha) {
    // The size test guards the unchecked reads in texel().
    if (alpha <= 0 || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4)
        return;
    double l = std::max(source.x, 0.0), t = std::max(source.y, 0.0);
    rt::Rect src{l, t, std::min(source.right(), double(pixels.width)) - l, std::min(source.bottom(), double(pixels.height)) - t};
    if (src.empty()) return;
    rt::Matrix toImage = toCanvas.inverted();
    // An inverse with no linear part can't map pixels back, so nothing is drawn.
    if (toImage.a == 0 && toImage.b == 0 && toImage.c == 0 && toImage.d == 0) return;
    // 256 stands for full alpha and skips the scaling; 0.5 gives 128.
    const int k = static_cast<int>(std::min(alpha, 1.0) * 256 + 0.5);
    PixelBox area = PixelBox::around(toCanvas.apply(src), 1).intersected(canvas_.clip());
    uint8_t* bytes = canvas_.data();
    for (int py = area.top; py < area.bottom; ++py) {
        rt::Point p = toImage.apply(rt::Point{area.left + 0.5, py + 0.5});
        double u = p.x, v = p.y;
        uint8_t* d = bytes + (static_cast<size_t>(py) * canvas_.width() + area.left) * 4;
        for (int px = area.left; px < area.right; ++px, u += toImage.a, v += toImage.b, d += 4) {
            // Keeps u and v inside the trimmed source, where the plain casts below act as floor.
            // Smoothing may still read neighbours just outside the source, because texel() clamps
            // to the image.
            if (u < src.x || v < src.y || u >= src.right() || v >= src.bottom()) continue;
            int c[4];
            if (smooth) bilinear(pixels, u, v, c);
            else texel(pixels, static_cast<int>(u), static_cast<int>(v), c);
            if (k < 256)
                for (int& x : c) x = (x * k) >> 8;
            if (c[3] == 0) continue;
            int keep = 255 - c[3];
            for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(std::min(255, c[i] + (d[i] * keep + 127) / 255));
        }
    }
}

}  // namespace app::front
