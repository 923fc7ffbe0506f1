#pragma once
#include <string_view>

#include "runtime/timeline/clip.h"

namespace rt {
class Library;
}

namespace heart_tangle {

class game_mc_31;

/// The game clip above a scene clip, however deep it is placed; null off the game.
game_mc_31* gameOf(const rt::DisplayObject& clip);

/// A walking watcher's inner clip: on its stare frame it walks its holder left across the park.
class WalkingWatcher : public rt::Clip {
public:
    static constexpr double kWrapBelow = -300, kWrapTo = 1370;

    WalkingWatcher(rt::Movie& movie, const rt::ClipDef* def, double speed);

private:
    void startWalking();
    void stopWalking();
    void onWalk();

    double speed_;
};

/// Gives every scene clip class of the library its frame scripts.
void bindSceneClips(rt::Library& library);

}  // namespace heart_tangle
