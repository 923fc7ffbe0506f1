#pragma once
#include <string>

#include "kit/screens/screen_calls.h"

namespace bistrobuss {

using kit::logEvent;
using kit::makeUI;
using kit::numberAfterUnderscore;
using kit::part;
using kit::sendService;
using kit::show;
using kit::wire;

/// "(n)" with the player's level number for a level index, as the module's analytics texts end.
inline std::string levelNumber(unsigned level) { return "(" + std::to_string(level + 1) + ")"; }

}  // namespace bistrobuss
