#pragma once
#include <string>

#include "kit/art/placed.h"
#include "runtime/timeline/clip_def.h"

namespace sweetpair_2::art {

using kit::art::box;
using kit::art::oval;

// Small builders for placeholder art; boxes have their top-left corner at (x, y).

inline rt::Placed button(std::string name, rt::FrameSpan frames, double x, double y, double w, double h,
                         std::string label, rt::Color fill = 0xD8306AFF) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::RoundRect{w, h, 16, fill, 0x6A1034FF, std::move(label), 0xFFFFFFFF}};
}

/// A text field of `lines` lines of `size` px.
inline rt::Placed text(std::string name, rt::FrameSpan frames, double x, double y, double w, double size,
                       std::string words, rt::Color color = 0x5A1040FF, int lines = 1) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::TextArt{
                .width = w, .height = size * 1.4 * lines + 6, .size = size, .color = color, .text = std::move(words)}};
}

/// A one-line title centred on a point, in a box wide enough for its words.
inline rt::Placed centredText(std::string name, rt::FrameSpan frames, double centreX, double y, double size,
                              std::string words, rt::Color color = 0xB0145AFF) {
    double w = static_cast<double>(words.size()) * size * 0.62 + 24;
    rt::Placed p = text(std::move(name), frames, centreX - w / 2, y, w, size, std::move(words), color);
    std::get<rt::TextArt>(p.art).align = rt::TextAlign::Centre;
    return p;
}

inline rt::Placed clip(std::string name, std::string className, rt::FrameSpan frames, double x, double y,
                       bool stopped = true) {
    return {.name = std::move(name), .className = std::move(className), .frames = frames, .x = x, .y = y,
            .stopped = stopped};
}

inline constexpr double kStageWidth = 1024, kStageHeight = 768;
/// The board's top-left corner on the stage: right of the couple, under the top bar, clear of the
/// hub's sticker on the right and its home button bottom-left.
inline constexpr double kBoardLeft = 290, kBoardTop = 84;
/// A piece's origin is its centre, so the board layer sits half a cell in.
inline constexpr double kPieceHalf = 34.5;

}  // namespace sweetpair_2::art
