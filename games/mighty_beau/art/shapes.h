/*
 * Small builders that turn names, frame spans and sizes into placements, so the art lists stay
 * short and share one stage size and palette. Positions are the top left corner, except in title,
 * which takes the centre.
 */
#pragma once
#include <string>

#include "runtime/timeline/clip_def.h"

namespace mighty_beau::art {

inline constexpr double kStageW = 1024, kStageH = 768;
inline const rt::Art kNothing = rt::RectArt{0, 0, 0};  // an empty frame or layer draws and hits nothing

// Colours are written as red, green, blue and alpha, with FF in the last byte for opaque.
inline constexpr rt::Color kInk = 0x3A1450FF;
inline constexpr rt::Color kPink = 0xE8457AFF;
inline constexpr rt::Color kPinkLine = 0xA02050FF;
inline constexpr rt::Color kWhite = 0xFFFFFFFF;

inline rt::Placed shape(std::string name, rt::FrameSpan frames, double x, double y, rt::Art art) {
    return {.name = std::move(name), .frames = frames, .x = x, .y = y, .art = std::move(art)};
}

/// A text line whose box fits its words at that size.
inline rt::Placed text(std::string name, rt::FrameSpan frames, std::string words, double x, double y, double size,
                       rt::Color colour = kInk) {
    // Estimates 0.62 of the size per character plus 16 of padding. It counts bytes, so accented
    // letters widen the box, and it must run before words is moved from.
    double width = static_cast<double>(words.size()) * size * 0.62 + 16;
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::TextArt{.width = width, .height = size * 1.5, .size = size, .color = colour, .text = std::move(words)}};
}

/// A title centred on x = cx (a face without fill, so the label is centred in it).
inline rt::Placed title(std::string name, rt::FrameSpan frames, std::string words, double cx, double y, double height,
                        rt::Color colour = kInk) {
    // Letters are taken as 0.42 of the box height: 11 characters at height 76 give about 218 + 40
    // = 258, so with cx = 512 the box starts near 383.
    double width = static_cast<double>(words.size()) * height * 0.42 * 0.62 + 40;
    return {.name = std::move(name),
            .frames = frames,
            .x = cx - width / 2,
            .y = y,
            .art = rt::RoundRect{width, height, 0, 0x00000000, 0, std::move(words), colour}};
}

// The corner radius follows the height: a button 54 high gets 18.
inline rt::Placed button(std::string name, rt::FrameSpan frames, std::string words, double x, double y, double w,
                         double h, rt::Color fill = kPink, rt::Color line = kPinkLine, rt::Color ink = kWhite) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::RoundRect{w, h, h / 3, fill, line, std::move(words), ink}};
}

inline rt::Placed instance(std::string name, std::string className, rt::FrameSpan frames, double x = 0, double y = 0) {
    return {.name = std::move(name), .className = std::move(className), .frames = frames, .x = x, .y = y};
}

}  // namespace mighty_beau::art
