#include "app/front/image_painter.h"

#include <algorithm>
#include <cmath>

namespace app::front {

namespace {

// A premultiplied texel, with edges clamped.
void texel(const rt::Pixels& img, int x, int y, float out[4]) {
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    float a = p[3] / 255.0f;
    for (int i = 0; i < 3; ++i) out[i] = p[i] / 255.0f * a;
    out[3] = a;
}

void bilinear(const rt::Pixels& img, double u, double v, float out[4]) {
    double fx = u - 0.5, fy = v - 0.5;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    auto wx = static_cast<float>(fx - x0), wy = static_cast<float>(fy - y0);
    float t[4][4];
    texel(img, x0, y0, t[0]);
    texel(img, x0 + 1, y0, t[1]);
    texel(img, x0, y0 + 1, t[2]);
    texel(img, x0 + 1, y0 + 1, t[3]);
    for (int i = 0; i < 4; ++i)
        out[i] = (t[0][i] * (1 - wx) + t[1][i] * wx) * (1 - wy) + (t[2][i] * (1 - wx) + t[3][i] * wx) * wy;
}

}  // namespace

void ImagePainter::image(const rt::Matrix& toCanvas, const rt::Pixels& pixels, const rt::Rect& source, bool smooth,
                         double alpha) {
    if (alpha <= 0 || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4)
        return;
    rt::Rect src = source;
    double l = std::max(src.x, 0.0), t = std::max(src.y, 0.0);
    src = {l, t, std::min(src.right(), double(pixels.width)) - l, std::min(src.bottom(), double(pixels.height)) - t};
    if (src.empty()) return;
    rt::Matrix toImage = toCanvas.inverted();
    if (toImage.a == 0 && toImage.b == 0 && toImage.c == 0 && toImage.d == 0) return;
    auto k = static_cast<float>(std::min(alpha, 1.0));
    PixelBox area = PixelBox::around(toCanvas.apply(src), 1).intersected(canvas_.clip());
    for (int py = area.top; py < area.bottom; ++py)
        for (int px = area.left; px < area.right; ++px) {
            rt::Point p = toImage.apply(rt::Point{px + 0.5, py + 0.5});
            if (!src.contains(p)) continue;
            float c[4];
            if (smooth) bilinear(pixels, p.x, p.y, c);
            else texel(pixels, static_cast<int>(p.x), static_cast<int>(p.y), c);
            for (float& v : c) v *= k;
            canvas_.blendPremultiplied(px, py, c);
        }
}

}  // namespace app::front
