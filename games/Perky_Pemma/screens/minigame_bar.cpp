/*
 * Stops the bar on frame 1 and on rules::kBarLost, where it also passes itself to the controller's
 * takeGuyAndVanish if a controller is found.
 */
#include "games/Perky_Pemma/screens/minigame_bar.h"

#include "games/Perky_Pemma/rules/duel.h"
#include "games/Perky_Pemma/screens/callback_clips.h"
#include "games/Perky_Pemma/screens/controller.h"

namespace perky_pemma {

MinigameBar::MinigameBar(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(rules::kBarLost, [this] {
        stop();
        if (Controller* c = controllerOf(*this)) c->takeGuyAndVanish(*this);
    });
}

}  // namespace perky_pemma
