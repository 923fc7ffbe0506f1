/*
 * Runs the title screen and the start of play from frame scripts: the intro music first, then a
 * wait on the play button. Pressing that button jumps to the label "gameplay", and frame 7 makes
 * the controller and has it show the level selection. From then on classObject() returns that
 * controller.
 */
#include "games/Perky_Pemma/screens/mc_game_1.h"

#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace perky_pemma {

mc_game_1::mc_game_1(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] {
        auto& sounds = kit::SoundManager::callBack(this->movie());
        sounds.removeAllSounds();
        sounds.playSound("Intro");
        sendServiceEvent("HIDEYOYO");
        play();
    });
    addFrameScript(2, [this] {
        stop();
        if (auto* button = childByName("btn_challenge")) {
            button->buttonMode = true;
            button->addEventListener(rt::events::kClick, rt::Handler::bind<&mc_game_1::playLevelMode>(*this));
        }
    });
    addFrameScript(3, [this] { stop(); });
    addFrameScript(5, [this] { stop(); });
    addFrameScript(6, [this] {
        kit::SoundManager::callBack(this->movie()).removeAllSounds();
        play();
    });
    // Scenarios place walkers where they need them instead of steering the random draws.
    movie.addFixtureCommand("place", [game = rt::Ref<mc_game_1>(this)](const std::vector<std::string>& args,
                                                                       std::string& error) {
        // The command is registered before a controller exists, so it looks up both the clip and
        // the controller at each call and reports an error while either is absent.
        mc_game_1* g = game.get();
        Controller* c = g ? g->classObject() : nullptr;
        if (!c) {
            error = "the game has not started";
            return false;
        }
        return c->placeWalker(args, error);
    });
    addFrameScript(7, [this] {
        stop();
        // Entering this frame again keeps the first controller. Its constructor takes the stage by
        // reference, so there must be one.
        if (main || !stage()) return;
        main = std::make_unique<Controller>(*this, *stage());
        hideBy = "";
        main->showLevelSelection();
    });
}

mc_game_1::~mc_game_1() = default;

void mc_game_1::playLevelMode() {
    // The listener comes off before the jump, so a second click cannot start play and log the
    // event again.
    if (auto* button = childByName("btn_challenge"))
        button->removeEventListener(rt::events::kClick, rt::Handler::bind<&mc_game_1::playLevelMode>(*this));
    gameMode = "level";
    gotoAndPlay("gameplay");
    runtime().platform().analytics().logEvent("PK - Start Game");
    sendServiceEvent("SHOWTOPBANNER");
}

void mc_game_1::sendServiceEvent(std::string_view type) {
    // Off the stage the event is dropped, not kept for later.
    if (!stage()) return;
    rt::Event e(type);
    stage()->dispatchEvent(e);
}

}  // namespace perky_pemma
