#pragma once
#include <string>

#include "kit/art/placed.h"
#include "runtime/timeline/clip_def.h"

namespace smooch_odyssey::art {

using kit::art::box;
using kit::art::clip;
using kit::art::kStageHeight;
using kit::art::kStageWidth;
using kit::art::oval;

/// A rounded face with a centred label: buttons, and titles on a clear face.
inline rt::Placed face(std::string name, rt::FrameSpan frames, double x, double y, double w, double h, rt::Color fill,
                       std::string label, rt::Color labelColor = 0xFFFFFFFF, double radius = 14) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::RoundRect{w, h, radius, fill, fill ? rt::Color{0x40102AFF} : rt::Color{0}, std::move(label), labelColor}};
}

/// A title centred on the stage's width.
inline rt::Placed title(std::string name, rt::FrameSpan frames, double y, double h, std::string words,
                        rt::Color color = 0x4A1448FF) {
    return face(std::move(name), frames, 212, y, 600, h, 0, std::move(words), color, 0);
}

/// A one-line text field as tall as its line.
inline rt::Placed text(std::string name, rt::FrameSpan frames, double x, double y, double w, double size,
                       std::string words, rt::Color color = 0x4A1448FF) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::TextArt{.width = w, .height = size * 1.5, .size = size, .color = color, .text = std::move(words)}};
}

inline constexpr rt::Color kButtonFill = 0xD0307AFF;
inline constexpr rt::Color kHubButtonFill = 0x5A2C80FF;
inline constexpr rt::Color kSky = 0xFCE6F2FF;

}  // namespace smooch_odyssey::art
