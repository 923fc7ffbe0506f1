/*
 * Moves the module between its title, play and end frames and lays the overlays over them. The
 * start button opens the level select, whose choice comes back here and jumps to the play frame;
 * the end frames open a win or game-over overlay, whose buttons return here as well. The level
 * field ties these steps together, so it has to be set before the jump to the play frame, where
 * the runner reads it. The progress store, the host and the pause flag sit in one NL_Statics per
 * movie, shared with the other screens.
 */
#include "games/mighty_beau/screens/nl_document_class.h"

#include "games/mighty_beau/rules/level_table.h"
#include "games/mighty_beau/screens/overlays.h"
#include "games/mighty_beau/screens/service_calls.h"
#include "kit/sound/nl_volume_control.h"
#include "kit/sound/sound_manager.h"
#include "runtime/app/application.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace mighty_beau {

// The store is resolved first, because the title frame and the overlays reach it through the
// statics. Application events and the module's own events lead to the same pause and resume
// handlers.
NL_DocumentClass::NL_DocumentClass(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    statics(movie).sharedObjectData = &movie.store(rules::NL_GameObj::_qvxGameId);
    // Without a platform there is no application to listen to, and just the three module events
    // below drive pausing.
    if (runtime().hasPlatform()) {
        rt::Application& app = runtime().platform().application();
        app.addEventListener(rt::events::kActivate, rt::Handler::bind<&NL_DocumentClass::onResumeGame>(*this));
        app.addEventListener(rt::events::kDeactivate, rt::Handler::bind<&NL_DocumentClass::onPauseGame>(*this));
    }
    addEventListener("gameResumed", rt::Handler::bind<&NL_DocumentClass::onResumeGame>(*this));
    addEventListener("gameClosed", rt::Handler::bind<&NL_DocumentClass::onCloseGame>(*this));
    addEventListener("gamePaused", rt::Handler::bind<&NL_DocumentClass::onPauseGame>(*this));

    addFrameScript(1, [this] { titleFrame(); });
    addFrameScript("lblgame", [this] { playFrame(); });
    addFrameScript("levelcomplete", [this] { levelCompleteFrame(); });
    addFrameScript("game_over", [this] { gameOverFrame(); });
    addFrameScript("hunkLose", [this] { hunkLoseFrame(); });
}

NL_Statics& NL_DocumentClass::statics(rt::Movie& movie) { return movie.state<NL_Statics>(); }

void NL_DocumentClass::setPackageClass(kit::Host* host) { statics(movie())._pkgObj = host; }

void NL_DocumentClass::unlockAchievement(rt::Movie& movie, const std::string& key) {
    if (kit::Host* host = statics(movie)._pkgObj) host->unlockAchievement(key);
}

void NL_DocumentClass::stopAllSounds() { kit::NL_SoundManager::callBack(movie()).removeAllSounds(); }

// Starts over from level 1. The volume toggle is added but kept invisible, with vc holding a
// reference to it.
void NL_DocumentClass::titleFrame() {
    stop();
    level = 1;
    stopAllSounds();
    if (auto toggle = movie().library().make(kit::NL_VolumeControl::kClassName)) {
        rt::Clip& added = add(std::move(toggle));
        added.setVisible(false);
        vc = rt::Ref<rt::Clip>(&added);
    }
    initSharedObject();
    if (auto* button = childByName("startgame_btn")) {
        button->buttonMode = true;
        button->addEventListener(rt::events::kClick, rt::Handler::bind<&NL_DocumentClass::Instru_Func>(*this));
    }
}

// Fills the progress record from the store's data and writes the store out only if initProgress()
// returns true. Without a store nothing happens.
void NL_DocumentClass::initSharedObject() {
    rt::LocalStore* store = statics(movie()).sharedObjectData;
    if (store && rules::initProgress(store->data(), statics(movie()).gameObj)) store->flush();
}

// The listener is removed on the first click, so a second click on the button cannot open the
// level select again.
void NL_DocumentClass::Instru_Func() {
    logEvent(*this, "MBU - Start Game ");
    if (auto* button = childByName("startgame_btn"))
        button->removeEventListener(rt::events::kClick, rt::Handler::bind<&NL_DocumentClass::Instru_Func>(*this));
    sendServiceEvent(*this, "SHOWTOPBANNER");
    qvxLevelSelect();
}

void NL_DocumentClass::playFrame() {
    stop();
    if (auto* game = child<rt::Clip>("game_mc")) game->gotoAndStop("game");
}

// The level number doubles as the frame of the win art, so level 3 shows frame 3.
void NL_DocumentClass::levelCompleteFrame() {
    stop();
    stopAllSounds();
    doLevelWin(level);
    if (auto* art = child<rt::Clip>("winscreen_mc")) art->gotoAndStop(level);
    sendServiceEvent(*this, "CHECKINTERSTITIAL");
}

void NL_DocumentClass::gameOverFrame() {
    stop();
    stopAllSounds();
    doGameOver(level);
    sendServiceEvent(*this, "CHECKINTERSTITIAL");
}

// Differs from gameOverFrame() in showing the level's own frame of hunkMC beneath the same
// game-over overlay.
void NL_DocumentClass::hunkLoseFrame() {
    stop();
    stopAllSounds();
    sendServiceEvent(*this, "CHECKINTERSTITIAL");
    if (auto* art = child<rt::Clip>("hunkMC")) art->gotoAndStop(level);
    doGameOver(level);
}

// Destroys an overlay only while it is still a child of this root, but clears each of the three
// references either way. Running it with no overlay open does nothing.
void NL_DocumentClass::removeOverlays() {
    for (rt::Ref<rt::Clip>* field : {&customLevelSelect, &customLevelWin, &customGameOver}) {
        if (rt::Clip* overlay = field->get(); overlay && overlay->parent() == this) destroyChild(*overlay);
        field->reset();
    }
}

void NL_DocumentClass::layOverlay(rt::Clip& overlay) { overlay.setPosition(0, 0); }

void NL_DocumentClass::qvxLevelSelect() {
    stopAllSounds();
    removeOverlays();
    showLevelSelection();
}

void NL_DocumentClass::showLevelSelection() {
    if (auto made = movie().library().make(NL_QVXLevelSelect::kClassName)) {
        rt::Clip& added = add(std::move(made));
        added.setName("customLevelSelect");
        layOverlay(added);
        customLevelSelect = rt::Ref<rt::Clip>(&added);
    }
}

// The caller is the level select that removeOverlays() destroys here, so it must not use its own
// members after this call returns.
void NL_DocumentClass::levelSelectBtnHandler(int n) {
    removeOverlays();
    startLevel(n);
}

// Sets level before the jump, since the runner's game frame reads it to pick the sound, speeds and
// spawn limits.
void NL_DocumentClass::startLevel(int n) {
    kit::NL_SoundManager::callBack(movie()).unMuteAllMusic();
    level = n;
    gotoAndStop("lblgame");
    if (auto* game = child<rt::Clip>("game_mc")) game->gotoAndStop("game");
}

// Replays the level just ended: level stays unchanged and the argument is ignored.
void NL_DocumentClass::qvxGameOver(bool) {
    removeOverlays();
    gotoAndStop("lblgame");
}

void NL_DocumentClass::qvxSkipLevel() {
    if (level >= rules::kLevels) return;  // there is no level after the last
    removeOverlays();
    // Raised before the log call, so the event names the level about to start: from level 2 it
    // reports a start of level 3.
    ++level;
    logEvent(*this, levelEvent("Start", level), {{"Source", "Win Screen"}});
    gotoAndStop("lblgame");
}

// Reuses an overlay that customLevelWin still refers to and otherwise makes one. If the library
// cannot supply it, the call ends with no overlay shown.
void NL_DocumentClass::doLevelWin(int lvl) {
    stopAllSounds();
    NL_QVXLevelWin* overlay = dynamic_cast<NL_QVXLevelWin*>(customLevelWin.get());
    if (!overlay) {
        auto made = movie().library().make<NL_QVXLevelWin>(NL_QVXLevelWin::kClassName);
        if (!made) return;
        overlay = &add(std::move(made));
        overlay->setName("customLevelWin");
        customLevelWin = rt::Ref<rt::Clip>(overlay);
    } else {
        addChild(*overlay);
    }
    layOverlay(*overlay);
    // Comes after the overlay has been added, because init() finds this root through its parent
    // and saves the progress through it.
    overlay->init(lvl);
}

// Makes a new overlay on each call, unlike doLevelWin(). init() again comes after the add, and the
// reference lets removeOverlays() find it later.
void NL_DocumentClass::doGameOver(int lvl) {
    stopAllSounds();
    auto made = movie().library().make<NL_QVXGameOver>(NL_QVXGameOver::kClassName);
    if (!made) return;
    NL_QVXGameOver& overlay = add(std::move(made));
    overlay.setName("customGameOver");
    layOverlay(overlay);
    customGameOver = rt::Ref<rt::Clip>(&overlay);
    overlay.init(lvl);
}

// Copies the in-memory record into the store's data and flushes only if writeRecord() returns
// true.
void NL_DocumentClass::flushSharedObjectData() {
    NL_Statics& s = statics(movie());
    if (s.sharedObjectData && rules::writeRecord(s.sharedObjectData->data(), s.gameObj)) s.sharedObjectData->flush();
}

// Frame rate 0 halts the stage, and the flag tells the runner's onFrame() to hold its spawn timer
// and skip its movement.
void NL_DocumentClass::onPauseGame() {
    if (rt::Stage* s = stage()) s->setFrameRate(0);
    statics(movie()).pauseGameNew = true;
}

void NL_DocumentClass::onResumeGame() {
    if (rt::Stage* s = stage()) s->setFrameRate(kFrameRate);
    statics(movie()).pauseGameNew = false;
}

// Gives the stage its normal rate back, so a close during a pause does not leave it at 0. The
// pause flag is not touched.
void NL_DocumentClass::onCloseGame() {
    if (rt::Stage* s = stage()) s->setFrameRate(kFrameRate);
}

}  // namespace mighty_beau
