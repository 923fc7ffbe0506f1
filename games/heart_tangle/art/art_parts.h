#pragma once
#include <string>

#include "runtime/timeline/clip_def.h"

namespace heart_tangle::art {

// Small builders for placeholder art; boxes have their top-left corner at (x, y).
inline constexpr double kStageWidth = 1024, kStageHeight = 768;
inline constexpr double kGlyph = 0.62;     // a character's width by font size, with room to spare
inline constexpr double kMeanGlyph = 0.55;  // what a line of mixed letters takes on average
inline const rt::Art kNothing = rt::RectArt{0, 0, 0};  // an empty layer draws and hits nothing of its own
inline constexpr rt::Color kInk = 0x3A1030FF, kRose = 0xE0457BFF, kRoseLine = 0x9A1F4DFF, kCream = 0xFFF4D8FF;

inline rt::Placed box(std::string name, rt::FrameSpan frames, double x, double y, double w, double h, rt::Color fill,
                      rt::Color line = 0) {
    return {.name = std::move(name), .frames = frames, .x = x, .y = y, .art = rt::RectArt{w, h, fill, line}};
}

inline rt::Placed oval(std::string name, rt::FrameSpan frames, double x, double y, double w, double h, rt::Color fill,
                       rt::Color line = 0) {
    return {.name = std::move(name), .frames = frames, .x = x, .y = y, .art = rt::EllipseArt{w, h, fill, line}};
}

inline rt::Placed face(std::string name, rt::FrameSpan frames, double x, double y, double w, double h, rt::Color fill,
                       std::string label, rt::Color labelColor = 0xFFFFFFFF, rt::Color line = kRoseLine) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::RoundRect{w, h, 14, fill, line, std::move(label), labelColor}};
}

/// A text field as wide as its one line.
inline rt::Placed text(std::string name, rt::FrameSpan frames, double x, double y, double size, std::string words,
                       rt::Color color = kInk) {
    double w = static_cast<double>(words.size()) * size * kGlyph + 12;
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::TextArt{.width = w, .height = size * 1.5, .size = size, .color = color, .text = std::move(words)}};
}

/// A one-line text field whose words are centred on cx (the field is drawn from its left edge).
inline rt::Placed centred(std::string name, rt::FrameSpan frames, double cx, double y, double size, std::string words,
                          rt::Color color = kInk) {
    double drawn = static_cast<double>(words.size()) * size * kMeanGlyph;
    return text(std::move(name), frames, cx - drawn / 2 - 6, y, size, std::move(words), color);
}

inline rt::Placed clip(std::string name, std::string className, rt::FrameSpan frames, double x, double y) {
    return {.name = std::move(name), .className = std::move(className), .frames = frames, .x = x, .y = y};
}

}  // namespace heart_tangle::art
