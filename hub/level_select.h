#pragma once
#include "runtime/movie/library.h"
#include "runtime/timeline/clip.h"

namespace hub {

/// The level-select clip: its first frame stops and has the hub wire the seven game buttons.
class LevelSelect_2 : public rt::Clip {  // NOLINT: design name
public:
    LevelSelect_2(rt::Movie& movie, const rt::ClipDef* def);
};

/// The kit's clips the hub places (the mute button).
void registerKitClips(rt::Library& library);

}  // namespace hub
