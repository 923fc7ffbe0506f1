#pragma once
#include <string>

#include "runtime/timeline/clip_def.h"

namespace kit::art {

// Builders for the placeholder art that the games' clips place; boxes have their top-left corner
// at (x, y).
inline rt::Placed box(std::string name, rt::FrameSpan frames, double x, double y, double w, double h, rt::Color fill,
                      rt::Color line = 0) {
    return {.name = std::move(name), .frames = frames, .x = x, .y = y, .art = rt::RectArt{w, h, fill, line}};
}

inline rt::Placed oval(std::string name, rt::FrameSpan frames, double x, double y, double w, double h, rt::Color fill,
                       rt::Color line = 0) {
    return {.name = std::move(name), .frames = frames, .x = x, .y = y, .art = rt::EllipseArt{w, h, fill, line}};
}

/// A library clip placed by class name.
inline rt::Placed clip(std::string name, std::string className, rt::FrameSpan frames, double x, double y) {
    return {.name = std::move(name), .className = std::move(className), .frames = frames, .x = x, .y = y};
}

inline constexpr double kStageWidth = 1024, kStageHeight = 768;

}  // namespace kit::art
