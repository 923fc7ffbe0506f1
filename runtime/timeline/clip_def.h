#pragma once
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/art.h"

namespace rt {

struct FrameSpan {
    int from = 1, to = 1;  // inclusive
    [[nodiscard]] bool covers(int frame) const { return frame >= from && frame <= to; }
};

/// A child that a timeline places on a span of frames: a library class by name, or plain art (a
/// text field for TextArt).
struct Placed {
    std::string name;
    std::string className;  // library clip; empty: a plain object showing `art`
    FrameSpan frames;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    Art art;
    bool visible = true;
    int startFrame = 1;   // a placed clip starts on this frame
    bool stopped = false; // and does not play
    std::string mask;     // instance name of a sibling on the same frame whose shape clips this one
};

/// A library clip class as data: frames, labels, placed children and its own art.
struct ClipDef {
    std::string className;
    int frameCount = 1;
    std::vector<std::pair<int, std::string>> labels;
    std::vector<Placed> placed;  // in depth order, bottom first
    Art art;
    bool stopped = false;  // starts stopped (a clip plays by default when it has frames to play)
};

}  // namespace rt
