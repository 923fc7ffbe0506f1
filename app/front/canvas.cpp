/*
 * Paints into one row-major buffer of premultiplied bytes. Straight 0xRRGGBBAA colours pass
 * through premultiplied() on the way in, and pixel() and straightRgba() undo that on the way out.
 * blend() and composite() end in blendPremultiplied(), while blendSpan() has its own integer path.
 * These keep to clip_, which setClip() holds inside the canvas, so a pixel within the clip is a
 * valid index. fill() and keepWhere() ignore the clip.
 */
#include "app/front/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace app::front {

namespace {

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void premultiplied(rt::Color c, double coverage, float out[4]) {
    float a = static_cast<float>((c & 0xFF) / 255.0 * std::clamp(coverage, 0.0, 1.0));
    out[0] = static_cast<float>((c >> 24) & 0xFF) / 255.0f * a;
    out[1] = static_cast<float>((c >> 16) & 0xFF) / 255.0f * a;
    out[2] = static_cast<float>((c >> 8) & 0xFF) / 255.0f * a;
    out[3] = a;
}

// Writes one pixel n times by doubling copies: quick even in unoptimised builds.
void repeatPixel(uint8_t* d, size_t n, const uint8_t pixel[4]) {
    if (n == 0) return;
    std::memcpy(d, pixel, 4);
    // With n = 5 the chunks are 1, 2 and 1 pixels. A chunk is never longer than what is already
    // written, so source and target don't overlap.
    for (size_t done = 1; done < n;) {
        size_t chunk = std::min(done, n - done);
        std::memcpy(d + done * 4, d, chunk * 4);
        done += chunk;
    }
}

}  // namespace

PixelBox PixelBox::intersected(const PixelBox& o) const {
    // Boxes that don't meet give right below left or bottom below top, which empty() reports, so
    // there is no special case.
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
}

PixelBox PixelBox::around(const rt::Rect& r, double margin) {
    // Clamping comes before the cast because converting a double outside int's range is undefined.
    auto lo = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -1e7, 1e7))); };
    auto hi = [](double v) { return static_cast<int>(std::ceil(std::clamp(v, -1e7, 1e7))); };
    return {lo(r.x - margin), lo(r.y - margin), hi(r.right() + margin), hi(r.bottom() + margin)};
}

// Negative sizes become 0, and the buffer starts as zeros, which is fully transparent.
Canvas::Canvas(int width, int height, rt::Color fillColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), clip_{0, 0, width_, height_},
      bytes_(static_cast<size_t>(width_) * height_ * 4) {
    if (fillColor != 0) fill(fillColor);
}

void Canvas::setClip(PixelBox box) { clip_ = box.intersected({0, 0, width_, height_}); }

void Canvas::fill(rt::Color color, PixelBox box) {
    // This overwrites pixels, alpha included, instead of blending, so it can also clear an area.
    box = box.intersected({0, 0, width_, height_});
    float p[4];
    premultiplied(color, 1.0, p);
    uint8_t b[4] = {toByte(p[0]), toByte(p[1]), toByte(p[2]), toByte(p[3])};
    // Must come before the indexing below, since an empty canvas has no byte to point at.
    if (box.empty()) return;
    for (int y = box.top; y < box.bottom; ++y)
        repeatPixel(&bytes_[(static_cast<size_t>(y) * width_ + box.left) * 4], static_cast<size_t>(box.width()), b);
}

void Canvas::blend(int x, int y, rt::Color color, double coverage) {
    if (coverage <= 0 || (color & 0xFF) == 0) return;
    float p[4];
    premultiplied(color, coverage, p);
    blendPremultiplied(x, y, p);
}

void Canvas::blendSpan(int y, int x0, int x1, rt::Color color, double alpha) {
    if (y < clip_.top || y >= clip_.bottom) return;
    x0 = std::max(x0, clip_.left);
    x1 = std::min(x1, clip_.right);
    if (x0 >= x1) return;
    float p[4];
    premultiplied(color, alpha, p);
    if (p[3] <= 0) return;
    uint8_t* d = &bytes_[(static_cast<size_t>(y) * width_ + x0) * 4];
    uint8_t* end = d + static_cast<size_t>(x1 - x0) * 4;
    if (p[3] >= 1.0f) {  // opaque: a plain copy
        uint8_t b[4] = {toByte(p[0]), toByte(p[1]), toByte(p[2]), 255};
        repeatPixel(d, static_cast<size_t>(x1 - x0), b);
        return;
    }
    // Integer source-over in 0..255 for the long runs inside shapes.
    int src[4] = {toByte(p[0]), toByte(p[1]), toByte(p[2]), toByte(p[3])};
    int keep = 255 - src[3];
    // Adding 127 rounds the division. Source 128 at alpha 128 over 255 gives 128 + (255 * 127 +
    // 127) / 255 = 255. The sum can't pass 255, because a premultiplied component is at most its
    // alpha.
    for (; d < end; d += 4)
        for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(src[i] + (d[i] * keep + 127) / 255);
}

void Canvas::blendPremultiplied(int x, int y, const float src[4]) {
    if (x < clip_.left || x >= clip_.right || y < clip_.top || y >= clip_.bottom || src[3] <= 0) return;
    uint8_t* d = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    float keep = 1.0f - std::min(src[3], 1.0f);
    for (int i = 0; i < 4; ++i) d[i] = toByte(src[i] + static_cast<float>(d[i]) / 255.0f * keep);
}

void Canvas::composite(const Canvas& layer, int x, int y, double alpha) {
    auto k = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    if (k <= 0) return;
    // Cutting the box to both the layer's extent and the clip keeps the reads from the layer and
    // the writes here in range.
    PixelBox box = PixelBox{x, y, x + layer.width_, y + layer.height_}.intersected(clip_);
    for (int py = box.top; py < box.bottom; ++py)
        for (int px = box.left; px < box.right; ++px) {
            const uint8_t* s = &layer.bytes_[(static_cast<size_t>(py - y) * layer.width_ + (px - x)) * 4];
            if (s[3] == 0) continue;
            float p[4];
            for (int i = 0; i < 4; ++i) p[i] = static_cast<float>(s[i]) / 255.0f * k;
            blendPremultiplied(px, py, p);
        }
}

void Canvas::keepWhere(const Canvas& shape) {
    // A shape of another size leaves the canvas unchanged.
    if (shape.width_ != width_ || shape.height_ != height_) return;
    for (size_t i = 0; i < bytes_.size(); i += 4) {
        int keep = shape.bytes_[i + 3];
        if (keep == 255) continue;
        // All four bytes shrink together, so the pixel stays premultiplied.
        for (size_t k = 0; k < 4; ++k) bytes_[i + k] = static_cast<uint8_t>((bytes_[i + k] * keep + 127) / 255);
    }
}

rt::Color Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    if (p[3] == 0) return 0;
    // Half of p[3] is added to round: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has
    // returned already, so there is no division by zero.
    auto un = [&](uint8_t v) -> rt::Color { return std::min<rt::Color>(255, (v * 255 + p[3] / 2) / p[3]); };
    return (un(p[0]) << 24) | (un(p[1]) << 16) | (un(p[2]) << 8) | p[3];
}

std::vector<uint8_t> Canvas::straightRgba() const {
    std::vector<uint8_t> out(bytes_.size());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            rt::Color c = pixel(x, y);
            uint8_t* o = &out[(static_cast<size_t>(y) * width_ + x) * 4];
            o[0] = c >> 24, o[1] = (c >> 16) & 0xFF, o[2] = (c >> 8) & 0xFF, o[3] = c & 0xFF;
        }
    return out;
}

}  // namespace app::front
