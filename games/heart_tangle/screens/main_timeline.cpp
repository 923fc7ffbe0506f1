/*
 * Moves the module from loading to the intro and on to the game by jumping between labels of the
 * outer timeline. Frame scripts set in the constructors drive the first steps, and the play
 * button's press does the last one.
 */
#include "games/heart_tangle/screens/main_timeline.h"

#include "kit/sound/sound_manager.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/analytics.h"
#include "runtime/platform/platform.h"

namespace heart_tangle {

MainTimeline::MainTimeline(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(2, [this] { gotoAndStop("lblgameintro"); });
    addFrameScript("lblgameintro", [this] {
        stop();
        kit::SoundManager::callBack(this->movie()).playSound("introSound");
    });
}

void MainTimeline::setPackageClass(kit::Host* pkgObj) { _pkgObj = pkgObj; }

void MainTimeline::unlockAchievement(const std::string& key) {
    // With no host set, the key is dropped without an error.
    if (_pkgObj) _pkgObj->unlockAchievement(key);
}

Intro_inro_10::Intro_inro_10(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] {
        if (auto* button = childByName("play_btn")) {
            button->buttonMode = true;
            button->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&Intro_inro_10::onPlay>(*this));
        }
    });
}

void Intro_inro_10::onPlay() {
    if (auto* couple = child<rt::Clip>("newCouple_mc")) couple->gotoAndStop(2);
    // Fetched before the jump below, which may take this intro off the timeline. The local name
    // does not disturb rt::Container, because lookup before :: ignores variables.
    rt::Runtime& rt = runtime();
    // The intro sits one level down: the outer timeline is its grandparent.
    rt::Container* holder = parent();
    if (auto* root = holder ? dynamic_cast<MainTimeline*>(holder->parent()) : nullptr) root->gotoAndStop("lblgame");
    rt.platform().analytics().logEvent("HT - Start Game");
}

}  // namespace heart_tangle
