#pragma once
#include "kit/sound/volume_control.h"
#include "runtime/movie/library.h"

namespace kit {

/// The geek-dodge module's toggle: it mutes the module's manager as it is made (the module keeps it hidden).
class NL_VolumeControl : public VolumeControl {
public:
    static constexpr std::string_view kClassName = "NL_VolumeControl";
    static constexpr rt::Point kPosition{960, -50};

    NL_VolumeControl(rt::Movie& movie, const rt::ClipDef* def) : VolumeControl(movie, def, kPosition, true) {}
    static void define(rt::Library& library) {
        library.add(volumeControlButtonArt(kClassName));
        library.bind<NL_VolumeControl>(volumeControlArt(kClassName));
    }
};

}  // namespace kit
