#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace mighty_beau::art {

/// The runner clip and what it makes: background tiles, end scene, heroine, geeks, tutorial,
/// panels, lives and the progress bar.
std::vector<rt::ClipDef> runnerArt();

}  // namespace mighty_beau::art
