/*
 * Builds placed art from a few arguments, so that the screen and level files can describe a clip
 * as a list of short calls. A rounded panel with a label and a block of text are the two basic
 * forms; the centred title is made from the text form. Colours are written as red, green, blue and
 * alpha bytes.
 */
#pragma once
#include <string>

#include "kit/art/placed.h"
#include "runtime/timeline/clip_def.h"

namespace bistrobuss::art {

using kit::art::box;
using kit::art::clip;
using kit::art::kStageHeight;
using kit::art::kStageWidth;
using kit::art::oval;

// Small builders for placeholder art; boxes have their top-left corner at (x, y).

inline rt::Placed face(std::string name, rt::FrameSpan frames, double x, double y, double w, double h, rt::Color fill,
                       std::string label, rt::Color labelColor = 0xFFFFFFFF) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::RoundRect{w, h, 14, fill, 0x3A1020FF, std::move(label), labelColor}};
}

// The text box is one and a half times the font size high, so size 28 gives a height of 42.
inline rt::Placed text(std::string name, rt::FrameSpan frames, double x, double y, double w, double size,
                       std::string words, rt::Color color = 0x4A1428FF) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::TextArt{.width = w, .height = size * 1.5, .size = size, .color = color, .text = std::move(words)}};
}

// A title across the stage, each line centred.
inline rt::Placed title(std::string name, rt::FrameSpan frames, double y, double size, std::string words,
                        rt::Color color = 0x4A1428FF) {
    // Starting at x = 0 with the full width of 1024 is what makes centring in the box centring on
    // the stage.
    rt::Placed p = text(std::move(name), frames, 0, y, 1024, size, std::move(words), color);
    // text() stores a TextArt in the variant; with another kind of art std::get would throw.
    std::get<rt::TextArt>(p.art).align = rt::TextAlign::Centre;
    return p;
}

// Shared by the main buttons of the screens, so one change here recolours them together.
inline constexpr rt::Color kButtonFill = 0xC8102EFF;

}  // namespace bistrobuss::art
