/*
 * Shows the lose screen for the level in GameVariables: it sets the UI, plays the sound, wires the
 * buttons and reports the loss. Try again and level select each hand a new screen to the
 * container, and add none when there is no container.
 */
#include "games/smooch_odyssey/screens/game_over_screen.h"

#include <algorithm>

#include "games/smooch_odyssey/rules/game_constants.h"
#include "games/smooch_odyssey/rules/game_variables.h"
#include "games/smooch_odyssey/screens/game_screen.h"
#include "games/smooch_odyssey/screens/screen_calls.h"
#include "games/smooch_odyssey/screens/selection_screen.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"

namespace smooch_odyssey {

GameOverScreen::GameOverScreen(rt::Movie& movie) : EndScreen(movie) { setName("GameOverScreen"); }

void GameOverScreen::initialize() {
    // Clamped to index 4, as the value picks a frame and an event name.
    unsigned level = std::min(movie().state<GameVariables>().currentLevel, GameConstants::MAX_LEVELS - 1);
    setUI(makeUI(movie(), "GameOverScreenUI"));
    logEvent(*this, "End Screen");
    kit::SoundManager::callBack(movie()).playSound("LoseSound");
    // Frames count from 1, so level index 0 shows frame 1.
    if (UI()) UI()->gotoAndStop(static_cast<int>(level) + 1);
    wire(*this, part(UI(), "btn_tryAgain"), rt::Handler::bind<&GameOverScreen::onTryAgain>(*this));
    wire(*this, part(UI(), "btn_levelSelect"), rt::Handler::bind<&GameOverScreen::onLevelSelect>(*this));
    sendService(*this, "CHECKINTERSTITIAL");
    sendService(*this, "SHOWYOYO");
    wireHubButtons(UI());
    logEvent(*this, levelEvent("Lose", level));
}

void GameOverScreen::onTryAgain() {
    logEvent(*this, levelEvent("Replay", movie().state<GameVariables>().currentLevel));
    // currentLevel is left as it is and the new GameScreen reads it, so the same level starts
    // again.
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

void GameOverScreen::onLevelSelect() {
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<SelectionScreen>(movie()));
}

}  // namespace smooch_odyssey
