#include "app/front/glow_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::front {

namespace {

// One running-sum box blur over a line of `n` values `step` apart.
void boxLine(float* v, int n, int step, int radius, std::vector<float>& tmp) {
    tmp.resize(n);
    for (int i = 0; i < n; ++i) tmp[i] = v[static_cast<size_t>(i) * step];
    double sum = 0;
    const double width = 2 * radius + 1;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < n) ? tmp[i] : 0;
    for (int i = 0; i < n; ++i) {
        v[static_cast<size_t>(i) * step] = static_cast<float>(sum / width);
        int out = i - radius, in = i + radius + 1;
        if (out >= 0) sum -= tmp[out];
        if (in < n) sum += tmp[in];
    }
}

// Two box passes per axis: close enough to a gaussian for a soft halo.
void blur(std::vector<float>& a, int w, int h, int rx, int ry) {
    std::vector<float> tmp;
    for (int pass = 0; pass < 2; ++pass) {
        if (rx > 0)
            for (int y = 0; y < h; ++y) boxLine(&a[static_cast<size_t>(y) * w], w, 1, rx, tmp);
        if (ry > 0)
            for (int x = 0; x < w; ++x) boxLine(&a[x], h, w, ry, tmp);
    }
}

}  // namespace

void GlowPainter::apply(Canvas& layer, const rt::GlowFilter& glow, double scale) {
    int w = layer.width(), h = layer.height();
    if (w == 0 || h == 0 || (glow.color & 0xFF) == 0 || glow.strength <= 0) return;
    std::vector<float> a(static_cast<size_t>(w) * h);
    uint8_t* px = layer.data();
    for (size_t i = 0; i < a.size(); ++i) a[i] = px[i * 4 + 3] / 255.0f;
    // A blur of B pixels spreads B/2 each way; each of the two passes takes half of that.
    auto radius = [&](double b) { return std::max(0, static_cast<int>(std::lround(b * scale / 4))); };
    blur(a, w, h, radius(glow.blurX), radius(glow.blurY));
    float rgb[3] = {((glow.color >> 24) & 0xFF) / 255.0f, ((glow.color >> 16) & 0xFF) / 255.0f,
                    ((glow.color >> 8) & 0xFF) / 255.0f};
    float tint = (glow.color & 0xFF) / 255.0f;
    for (size_t i = 0; i < a.size(); ++i) {
        float g = std::min(1.0f, a[i] * static_cast<float>(glow.strength)) * tint;
        if (g <= 0) continue;
        uint8_t* p = &px[i * 4];
        float keep = 1.0f - p[3] / 255.0f;  // the glow goes behind what is there
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(std::min(255.0f, p[c] + rgb[c] * g * keep * 255.0f)));
        p[3] = static_cast<uint8_t>(std::lround(std::min(255.0f, p[3] + g * keep * 255.0f)));
    }
}

}  // namespace app::front
