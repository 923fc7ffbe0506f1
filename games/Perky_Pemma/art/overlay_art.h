#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace perky_pemma::art {

/// The two pop-ups placed on the game clip, each empty on its first
/// frame during play; the level select with its tiles t_0 to t_4; the end overlay.
std::vector<rt::ClipDef> overlayArt();

}  // namespace perky_pemma::art
