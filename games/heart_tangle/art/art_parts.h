#pragma once
#include <algorithm>
#include <string>

#include "kit/art/placed.h"
#include "runtime/display/text_layout.h"
#include "runtime/timeline/clip_def.h"

namespace heart_tangle::art {

using kit::art::box;
using kit::art::clip;
using kit::art::oval;

// The module's placeholder look: colours, and builders for faces and fitted texts.
using kit::art::kStageHeight;
using kit::art::kStageWidth;
inline const rt::Art kNothing = rt::RectArt{0, 0, 0};  // an empty layer draws and hits nothing of its own
inline constexpr rt::Color kInk = 0x3A1030FF, kRose = 0xE0457BFF, kRoseLine = 0x9A1F4DFF, kCream = 0xFFF4D8FF;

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
    double w = rt::textWidth(words, size) + 2 * rt::kTextGutter + 4;
    double h = std::max(size * 1.5, rt::textLineHeight(size) + 2 * rt::kTextGutter);
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::TextArt{.width = w, .height = h, .size = size, .color = color, .text = std::move(words)}};
}

/// A one-line text field centred on cx, its line centred in it.
inline rt::Placed centred(std::string name, rt::FrameSpan frames, double cx, double y, double size, std::string words,
                          rt::Color color = kInk) {
    double w = rt::textWidth(words, size) + 2 * rt::kTextGutter + 4;
    rt::Placed p = text(std::move(name), frames, cx - w / 2, y, size, std::move(words), color);
    std::get<rt::TextArt>(p.art).align = rt::TextAlign::Centre;
    return p;
}

}  // namespace heart_tangle::art
