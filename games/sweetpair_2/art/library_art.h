#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace sweetpair_2::art {

/// The module root: the waiting frame, then "intro" 3, "selection" 4, "instruction" 5,
/// "runGame" 6, "levelUp" 7, "lose" 8 and "win" 9, each with the children its script uses.
rt::ClipDef documentClassArt();
/// The piece clip (its picture holder and highlight) and the nine pictures by type.
rt::ClipDef pieceArt();
std::vector<rt::ClipDef> pictureArt();
/// The play screen's clips: backgrounds, couple (12 frames), love meter (a frame per point),
/// the input-blocking clip, and the end screens' clips.
std::vector<rt::ClipDef> screenClipArt();
/// The five-page tutorial and the 18-frame sparkle.
rt::ClipDef tutorialArt();
rt::ClipDef sparkleArt();

}  // namespace sweetpair_2::art
