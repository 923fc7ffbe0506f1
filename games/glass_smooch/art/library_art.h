#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace rt {
class Library;
}

namespace glass_smooch::art {

/// The title, level select, reaction and the two end screens with their parts.
std::vector<rt::ClipDef> screensArt();
/// The four level clips (`LevelUI_1` to `LevelUI_4`) with their intros, boxes and HUD.
std::vector<rt::ClipDef> levelArt();
/// Every clip and sound of the module into its movie's library.
void addLibrary(rt::Library& library);

}  // namespace glass_smooch::art
