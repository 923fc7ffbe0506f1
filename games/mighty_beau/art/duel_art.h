#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace mighty_beau::art {

/// The power duel: its clip, the duel geek, the girl and her defeat sequences, beams, blast, meter.
std::vector<rt::ClipDef> duelArt();
/// The hunk mini-game: its clip, the items, the couple, the hint and the meter.
std::vector<rt::ClipDef> hunkArt();

}  // namespace mighty_beau::art
