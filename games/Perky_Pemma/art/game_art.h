#pragma once
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace perky_pemma::art {

/// Lanes lie at x = 0; their walkers stand at y = 30.5 inside them.
inline constexpr double kLane1Y = 250, kLane2Y = 330, kLane3Y = 420;

/// The module root (frame 1, then "gameStart" holding game_mc) and the game clip mc_game_1: the
/// title on frames 1 to 5, "gameplay" on 6, and on 7 every child the rules drive.
rt::ClipDef documentClassArt();
rt::ClipDef gameClipArt();
/// The hallway, 6144 px wide.
rt::ClipDef schoolArt();
/// The HUD and its bars, clock and buttons, and the hint clip.
std::vector<rt::ClipDef> hudArt();

}  // namespace perky_pemma::art
