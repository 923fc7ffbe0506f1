#pragma once
#include "runtime/timeline/clip.h"

namespace perky_pemma {

/// An editor clip whose every frame holds still: code moves it by label, and a "play from" a
/// label stops on that label's frame.
class HoldingClip : public rt::Clip {
public:
    HoldingClip(rt::Movie& movie, const rt::ClipDef* def);
};

}  // namespace perky_pemma
