/*
 * Plays the intro music over the title clip and waits for the play button, which logs the start of
 * the game and adds the level select; if the screen has no container by then, the tap is logged
 * and nothing opens.
 */
#include "games/smooch_odyssey/screens/start_screen.h"

#include "games/smooch_odyssey/screens/screen_calls.h"
#include "games/smooch_odyssey/screens/selection_screen.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"

namespace smooch_odyssey {

StartScreen::StartScreen(rt::Movie& movie) : BaseScreen(movie) { setName("StartScreen"); }

void StartScreen::initialize() {
    setUI(makeUI(movie(), "StartScreenUI"));
    kit::SoundManager::callBack(movie()).playSound("IntroSound");
    wire(*this, part(UI(), "playBtn"), rt::Handler::bind<&StartScreen::onPlay>(*this));
}

void StartScreen::onPlay() {
    logEvent(*this, "SMO - Start Game");
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<SelectionScreen>(movie()));
}

}  // namespace smooch_odyssey
