#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace perky_pemma::art {

/// The three end screens with their score texts, pictures and panel buttons, and the tutorial's
/// six pages with its four buttons. Each lays a backdrop over the whole stage that takes presses.
std::vector<rt::ClipDef> endScreenArt();

}  // namespace perky_pemma::art
