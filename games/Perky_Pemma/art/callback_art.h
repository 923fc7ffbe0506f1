#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace perky_pemma::art {

/// The duel's tug bar, the bonus heart, and the short character animations that report back at a
/// fixed frame (bump, throw, transformation, a guy's exit, a rival thrown out, a walker's reaction).
std::vector<rt::ClipDef> callbackArt();

/// Places each character's short animations on the labelled frames that play them.
void placeCallbackAnimations(rt::ClipDef& character);

}  // namespace perky_pemma::art
