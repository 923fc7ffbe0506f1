#pragma once
#include "runtime/timeline/clip.h"

namespace perky_pemma {

/// The duel's tug bar: moved only by jumps; its frame 100 tells the controller the duel is lost.
class MinigameBar : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "MinigameBar";
    MinigameBar(rt::Movie& movie, const rt::ClipDef* def);

    bool removed = false;
};

}  // namespace perky_pemma
