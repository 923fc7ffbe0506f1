#pragma once
#include <cstdint>

namespace rt {
class Stage;
}

namespace app::front {

struct OverlayLayout;

/// A digest of everything that decides the picture: each object the renderer would draw (its
/// place in the tree, transform, alpha, art, lines, glow, text, pixels) and the overlays. Two equal
/// digests draw the same picture, so a still screen need not be drawn again.
[[nodiscard]] uint64_t sceneSignature(const rt::Stage& stage, const OverlayLayout& overlays);

}  // namespace app::front
