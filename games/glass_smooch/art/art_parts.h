#pragma once
#include <algorithm>
#include <string>

#include "runtime/timeline/clip_def.h"

namespace glass_smooch::art {

// Small builders for placeholder art; boxes have their top-left corner at (x, y).
inline rt::Placed shape(std::string name, rt::FrameSpan frames, double x, double y, rt::Art art) {
    return {.name = std::move(name), .frames = frames, .x = x, .y = y, .art = std::move(art)};
}

inline rt::Placed oval(std::string name, rt::FrameSpan frames, double x, double y, double w, double h, rt::Color fill,
                       rt::Color line = 0) {
    return shape(std::move(name), frames, x, y, rt::EllipseArt{w, h, fill, line});
}

/// A rounded face with its label centred (a button, a card, a character).
inline rt::Placed face(std::string name, rt::FrameSpan frames, double x, double y, double w, double h, rt::Color fill,
                       std::string label = "", rt::Color labelColor = 0xFFFFFFFF) {
    return shape(std::move(name), frames, x, y, rt::RoundRect{w, h, 16, fill, 0x3B1550FF, std::move(label), labelColor});
}

/// A title: each line centred on the box's width, at a size that fits the box's height.
inline rt::Placed title(std::string name, rt::FrameSpan frames, double x, double y, double w, double h,
                        std::string words, rt::Color color = 0x4B1D5EFF) {
    return shape(std::move(name), frames, x, y,
                 rt::TextArt{.width = w, .height = h, .size = std::min(h * 0.42, 32.0), .color = color,
                             .text = std::move(words), .align = rt::TextAlign::Centre});
}

/// A text field, one line high for its size.
inline rt::Placed field(std::string name, rt::FrameSpan frames, double x, double y, double w, double size,
                        std::string words = "", rt::Color color = 0x4B1D5EFF) {
    return shape(std::move(name), frames, x, y,
                 rt::TextArt{.width = w, .height = size * 1.5, .size = size, .color = color, .text = std::move(words)});
}

inline rt::Placed clip(std::string name, std::string className, rt::FrameSpan frames, double x, double y) {
    return {.name = std::move(name), .className = std::move(className), .frames = frames, .x = x, .y = y};
}

inline constexpr double kStageWidth = 1024, kStageHeight = 768;
inline constexpr rt::Color kBackground = 0xF3E8FBFF;
inline constexpr rt::Color kButtonFill = 0xD6336CFF;
inline constexpr rt::Color kHubButtonFill = 0x6A3FA0FF;
inline constexpr rt::Color kGlass = 0xBFE3F0FF;
inline constexpr rt::Color kGlassLine = 0x3F7594FF;

inline rt::Placed background(rt::FrameSpan frames, rt::Color colour = kBackground) {
    return shape("bg", frames, 0, 0, rt::RectArt{kStageWidth, kStageHeight, colour});
}

/// Character ids 1 to 9: a name and a colour each; 3 to 6 are the sweethearts.
struct Character {
    const char* name;
    rt::Color colour;
};
const Character& character(unsigned id);

}  // namespace glass_smooch::art
