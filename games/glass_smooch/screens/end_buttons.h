#pragma once
#include <algorithm>

#include "games/glass_smooch/rules/game_variables.h"
#include "kit/screens/base_screen.h"
#include "runtime/timeline/clip.h"

namespace glass_smooch {

/// `girl_mc` of an end screen shows the character picked last; frame 1 before any pick (a time-out
/// with no pick since the module was loaded has no character to show).
inline void showGirl(rt::Clip* girl, const GameVariables& vars) {
    if (girl) girl->gotoAndStop(static_cast<int>(std::max(vars._showSelectedChar, 1u)));
}

/// The current level, kept within the level tables.
inline unsigned currentLevel(const GameVariables& vars) { return std::clamp(vars._currentLevel, 1u, vars._totalLevels); }

}  // namespace glass_smooch
