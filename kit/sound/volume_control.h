#pragma once
#include <string>
#include <string_view>

#include "runtime/geom/geom.h"
#include "runtime/timeline/clip.h"

namespace rt {
class Library;
}

namespace kit {

/// A module's own mute toggle: mutes and unmutes only that movie's sound manager. Its placed
/// two-frame clip volumeControl (frame 1 sound on, frame 2 muted) takes the taps.
class VolumeControl : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "VolumeControl";
    static constexpr rt::Point kLaneRunningPosition{630, 18};
    static constexpr rt::Point kMatchThreePosition{600, 15};

    /// muteFirst: the toggle mutes its manager and shows frame 2 as it is made.
    VolumeControl(rt::Movie& movie, const rt::ClipDef* def, rt::Point position, bool muteFirst = false);
    /// Adds the class, its button and their art to a module's library, placed at the module's position.
    static void define(rt::Library& library, rt::Point position);

private:
    void init(rt::Point position);
    void onMute();
};

/// The toggle's data: the class and its two-frame button class, named after it.
rt::ClipDef volumeControlArt(std::string_view className);
rt::ClipDef volumeControlButtonArt(std::string_view className);

}  // namespace kit
