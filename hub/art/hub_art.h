#pragma once
#include "runtime/movie/library.h"

namespace hub {

inline constexpr double kStageWidth = 1024;
inline constexpr double kStageHeight = 768;

/// The hub's library clips as data: the four-frame hub timeline, the level select with its seven
/// game buttons and promotion holders, the cover and the feedback pop-up.
rt::ClipDef packageClassArt();
rt::ClipDef levelSelectArt();
rt::ClipDef firstScreenArt();
rt::ClipDef crossPromotionArt();
rt::ClipDef promotionHolderArt();
rt::ClipDef coverArt();
rt::ClipDef feedBackPopupArt();

}  // namespace hub
