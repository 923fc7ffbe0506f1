#pragma once
#include <string>
#include <variant>

#include "runtime/geom/geom.h"

namespace rt {

/// Placeholder art that a library clip's data describes; the front end draws it, hit tests use it.
/// Boxes have their top-left corner at (x, y) in the owner's space.
struct NoArt {};

struct RectArt {
    double width = 0, height = 0;
    Color fill = 0xCCCCCCFF;
    Color line = 0;  // 0: no outline
    double x = 0, y = 0;
};

struct EllipseArt {
    double width = 0, height = 0;
    Color fill = 0xCCCCCCFF;
    Color line = 0;
    double x = 0, y = 0;
};

/// A rounded button face with its label.
struct RoundRect {
    double width = 0, height = 0, radius = 8;
    Color fill = 0xE0E0E0FF;
    Color line = 0;
    std::string label;
    Color labelColor = 0x202020FF;
    double x = 0, y = 0;
};

enum class TextAlign { Left, Centre };

/// The look of a text field placed on a timeline; its text is the field's initial text.
struct TextArt {
    double width = 120, height = 24;
    double size = 16;
    Color color = 0x202020FF;
    std::string text;
    double x = 0, y = 0;
    TextAlign align = TextAlign::Left;  // each line on the box's left edge, or centred on its width
};

using Art = std::variant<NoArt, RectArt, EllipseArt, RoundRect, TextArt>;

/// The box an art occupies in its owner's space; empty for NoArt.
Rect artBox(const Art& art);
/// Whether a point in the owner's space lies on the art's shape.
bool artHit(const Art& art, Point p);

}  // namespace rt
