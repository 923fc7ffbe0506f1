#pragma once
#include <string>

#include "kit/screens/screen_calls.h"

namespace smooch_odyssey {

using kit::logEvent;
using kit::makeUI;
using kit::numberAfterUnderscore;
using kit::part;
using kit::sendService;
using kit::show;
using kit::wire;

/// An analytics name of the module for a level index: "SMO - Start (3)" for ("Start", 2).
inline std::string levelEvent(const char* what, unsigned level) {
    return std::string("SMO - ") + what + " (" + std::to_string(level + 1) + ")";
}

}  // namespace smooch_odyssey
