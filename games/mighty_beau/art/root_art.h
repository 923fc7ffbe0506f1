#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace mighty_beau::art {

/// The module root's timeline: title, play frame and the three end frames, with their art.
std::vector<rt::ClipDef> rootArt();
/// The level select and the two end overlays, with the level clips.
std::vector<rt::ClipDef> overlayArt();

}  // namespace mighty_beau::art
