#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geom/geom.h"

namespace rt {

/// How text is laid out, the same headless and in the window: the front end's font (DejaVu Sans)
/// measured once into a table, so a field's size and its lines never depend on what can draw.
inline constexpr double kTextGutter = 2;  // a field keeps this much space inside its box

[[nodiscard]] double textWidth(std::string_view line, double size);
[[nodiscard]] double textLineHeight(double size);
/// Lines of `text` at `size` that each fit `width`: breaks at newlines, wraps between words, and
/// splits a word only when it alone is wider than the line.
[[nodiscard]] std::vector<std::string> wrapText(std::string_view text, double size, double width);
/// The width a box leaves for its lines, inside the gutter on each side.
[[nodiscard]] inline double lineWidthIn(Rect box) { return std::max(box.width - 2 * kTextGutter, 1.0); }
/// A field's box grown downwards to hold every line of its text; never smaller than it was given.
[[nodiscard]] Rect textBox(Rect box, std::string_view text, double size);

}  // namespace rt
