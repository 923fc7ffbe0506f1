#pragma once
#include <string_view>

#include "runtime/timeline/clip.h"

namespace rt {
class Library;
}

namespace kit {

/// The hub's mute button: mutes the whole app through the global mixer volume and keeps the choice
/// in the hub's sound setting. Frame 1 shows sound on, frame 2 sound off; it takes its first frame
/// from the setting when it is made.
class VolumeControl_Main : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "VolumeControl_Main";

    VolumeControl_Main(rt::Movie& movie, const rt::ClipDef* def);
    /// Adds the class with its two-frame art to a movie's library (the hub's timeline places it).
    static void define(rt::Library& library);

private:
    void init();
    void onMute();
    void stopPropogation(rt::Event& press);
};

/// Two frames, sound on and sound off; placeholder faces.
rt::ClipDef volumeControlMainArt();

}  // namespace kit
