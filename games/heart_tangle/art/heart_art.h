#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace heart_tangle::art {

/// The outer timeline, the intro and the loading clip.
std::vector<rt::ClipDef> outerArt();
/// The game clip `game_mc_31` with its level select, three level frames and two end screens, and
/// the clips only those screens use (level buttons, end banners).
std::vector<rt::ClipDef> gameArt();
/// The park's clips: watchers and their animations, girls, couples, passion items and companions,
/// the bar, life icons and end animations.
std::vector<rt::ClipDef> sceneArt();

}  // namespace heart_tangle::art
