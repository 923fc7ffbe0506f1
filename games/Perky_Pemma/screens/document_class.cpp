/*
 * Runs the module root from loading to the end overlay. The timeline waits on its first frame
 * until loading completes and then jumps to the game. doGameOver stores its arguments and attaches
 * a frame listener; countFrames does the real work later, then detaches itself. The host reference
 * lives in per-movie state, so static calls can reach it through the movie.
 */
#include "games/Perky_Pemma/screens/document_class.h"

#include "games/Perky_Pemma/screens/qvx_game_over.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/module/loader.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

namespace perky_pemma {

DocumentClass::DocumentClass(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    // Holds the timeline until onLoadComplete sends it to the game.
    addFrameScript(1, [this] { stop(); });
    if (rt::LoaderInfo* info = movie.loaderInfo())
        info->addEventListener(rt::events::kComplete, rt::Handler::bind<&DocumentClass::onLoadComplete>(*this));
    addEventListener(rt::events::kAddedToStage, rt::Handler::bind<&DocumentClass::onAddedToStage>(*this));
}

void DocumentClass::setPackageClass(kit::Host* host) { movie().state<DocumentClassStatics>()._pkgObj = host; }

void DocumentClass::unlockAchievement(rt::Movie& movie, const std::string& key) {
    if (kit::Host* host = movie.state<DocumentClassStatics>()._pkgObj) host->unlockAchievement(key);
}

void DocumentClass::onAddedToStage() {
    // Input mode needs setting once, so the listener removes itself on its first call.
    removeEventListener(rt::events::kAddedToStage, rt::Handler::bind<&DocumentClass::onAddedToStage>(*this));
    stage()->inputMode = rt::InputMode::Gesture;  // stays on the shared stage after the module is gone
}

void DocumentClass::onLoadComplete() { gotoAndStop("gameStart"); }

void DocumentClass::doGameOver(const std::string& type, int currentlvlscore, int currentlvl, int t, bool opt) {
    // Only the kind and the skip option have an effect; the call is traced so checks see all of it.
    runtime().trace().write("game", "do-game-over movie=" + rt::Trace::quote(movie().name()) + " type=" +
                                        rt::Trace::quote(type) + " currentlvlscore=" + std::to_string(currentlvlscore) +
                                        " currentlvl=" + std::to_string(currentlvl) + " t=" + std::to_string(t) +
                                        " opt=" + rt::Trace::flag(opt));
    gameStatus = type;
    skipOption = opt;
    addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&DocumentClass::countFrames>(*this));
}

void DocumentClass::countFrames() {
    // With the default limit of 1, the first frame raises the counter from 0 to 1 and goes
    // straight on; a limit of 3 would let two frames pass first.
    if (++timeCounter < timeMaxCounter) return;
    timeCounter = 0;
    removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&DocumentClass::countFrames>(*this));
    // The comparison is case-sensitive, so the initial "gameover" does not open the overlay; the
    // caller has to pass "gameOver".
    if (gameStatus == "gameOver") {
        auto overlay = movie().library().make<QVXGameOver>(QVXGameOver::kClassName);
        if (overlay) {
            QVXGameOver& added = add(std::move(overlay));
            added.init(skipOption);
            added.setPosition(kOverlayPosition.x, kOverlayPosition.y);
            customGameOver = rt::Ref<rt::Clip>(&added);
        }
    }
    // Sounds stop for any status, not just when an overlay was added.
    kit::SoundManager::callBack(movie()).removeAllSounds();
}

}  // namespace perky_pemma
