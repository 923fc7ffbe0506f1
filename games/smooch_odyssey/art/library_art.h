#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace rt {
class Library;
}

namespace smooch_odyssey::art {

/// The title, level select, how-to-play and the two end screens with their parts.
std::vector<rt::ClipDef> screensArt();
/// The play screen's head-up display, the bubbles, their bursts and the five scenes `LevelUI_0` to `LevelUI_4`.
std::vector<rt::ClipDef> playArt();
/// Every clip and sound of the module into its movie's library.
void addLibrary(rt::Library& library);

}  // namespace smooch_odyssey::art
