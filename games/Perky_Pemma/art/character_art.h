#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace perky_pemma::art {

/// The heroine, the seven walker kinds and the four follower kinds, with the labels, named
/// children (inner, hitarea, mc_ref, mc_heart, mc_star) and sizes the rules use, plus the small
/// clips they hold (the walk cycle, the heart clip and its meter, the star).
std::vector<rt::ClipDef> characterArt();

}  // namespace perky_pemma::art
