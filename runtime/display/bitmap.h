#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/display_object.h"

namespace rt {

/// Decoded RGBA pixels; copies of a bitmap share them.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4
};

class Bitmap : public DisplayObject {
public:
    Bitmap(Movie& movie, std::shared_ptr<const Pixels> pixels);

    [[nodiscard]] const std::shared_ptr<const Pixels>& pixels() const { return pixels_; }
    /// A new bitmap over the same pixels.
    [[nodiscard]] std::unique_ptr<Bitmap> copy() const;

    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool contentHit(Point local) const override { return contentBounds().contains(local); }

private:
    std::shared_ptr<const Pixels> pixels_;
};

}  // namespace rt
