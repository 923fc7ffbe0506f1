#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace rt {
class Library;
}

namespace bistrobuss::art {

/// The title, level select, instructions and the two end screens with their parts.
std::vector<rt::ClipDef> screensArt();
/// The play screen's frame: holder, kiss button, time, progress bar and the three hearts.
std::vector<rt::ClipDef> gameArt();
/// The four restaurants (`LevelUI_0` to `LevelUI_3`) with their menus, couples, watchers and props.
std::vector<rt::ClipDef> levelArt();
/// Every clip and sound of the module into its movie's library.
void addLibrary(rt::Library& library);

}  // namespace bistrobuss::art
