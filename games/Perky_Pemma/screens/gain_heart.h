#pragma once
#include "runtime/timeline/clip.h"

namespace perky_pemma {

/// A bonus heart lying on the hallway floor in lane 2 until the heroine runs over it.
class GainHeart : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "GainHeart";
    GainHeart(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {}

    bool removed = false;
    double floorX = 0;   // its x when the hallway stood at schoolX
    double schoolX = 0;  // the hallway's x when it was dropped
};

}  // namespace perky_pemma
