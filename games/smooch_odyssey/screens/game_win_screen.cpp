/*
 * Settles a won level as soon as the screen opens, then waits for a button. initialize() turns the
 * level index and star count held in the movie's GameVariables into clip frames, stored progress
 * and achievement keys. The button handlers then add the next screen to the container. That shared
 * state is the only link between screens, so onNext() changes the level index there before it
 * makes the next GameScreen, while onPlayAgain() leaves it as it is.
 */
#include "games/smooch_odyssey/screens/game_win_screen.h"

#include <algorithm>

#include "games/smooch_odyssey/rules/game_constants.h"
#include "games/smooch_odyssey/rules/game_store.h"
#include "games/smooch_odyssey/rules/game_variables.h"
#include "games/smooch_odyssey/screens/game_screen.h"
#include "games/smooch_odyssey/screens/main.h"
#include "games/smooch_odyssey/screens/screen_calls.h"
#include "games/smooch_odyssey/screens/selection_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/store/local_store.h"

namespace smooch_odyssey {

GameWinScreen::GameWinScreen(rt::Movie& movie) : EndScreen(movie) { setName("GameWinScreen"); }

void GameWinScreen::initialize() {
    GameVariables& vars = movie().state<GameVariables>();
    // Clamped, so that the frame, the stored entries and the keys below stay within the level
    // range even if the shared index has run past it.
    unsigned level = std::min(vars.currentLevel, GameConstants::MAX_LEVELS - 1);
    setUI(makeUI(movie(), "GameWinScreenUI"));
    logEvent(*this, "End Screen");
    kit::SoundManager::callBack(movie()).playSound("WinSound");
    // Levels count from 0 and frames from 1, so level index 2 shows frame 3.
    if (UI()) UI()->gotoAndStop(static_cast<int>(level) + 1);

    auto* main = dynamic_cast<Main*>(container());
    bool last = level + 1 == GameConstants::MAX_LEVELS;
    if (!last) {
        // The pointers are tested before they are dereferenced, and the store is flushed only when
        // recordProgress() returns true.
        if (vars.levelUnlocked && vars.levelCompleted &&
            GameStore::recordProgress(*vars.levelUnlocked, *vars.levelCompleted, level) && vars.sharedObjectData)
            vars.sharedObjectData->flush();
        wire(*this, part(UI(), "btns.next_btn"), rt::Handler::bind<&GameWinScreen::onNext>(*this));
    } else if (rt::Clip* btns = part(UI(), "btns")) {
        // Done before the two remaining buttons are looked up, so that part() finds the children
        // of frame 2.
        btns->gotoAndStop(2);
    }
    if (main)
        for (const std::string& key : GameStore::achievementKeys(level)) main->unlockAchievement(key);
    wire(*this, part(UI(), "btns.playAgain_btn"), rt::Handler::bind<&GameWinScreen::onPlayAgain>(*this));
    wire(*this, part(UI(), "btns.btn_levelSelect"), rt::Handler::bind<&GameWinScreen::onLevelSelect>(*this));

    // Capped to the frames of the star clip: no stars is frame 1, two stars frame 3.
    unsigned stars = std::min(vars.currentLevelStars, GameConstants::kMaxStars);
    if (rt::Clip* starsMc = part(UI(), "stars_mc")) starsMc->gotoAndStop(static_cast<int>(stars) + 1);
    if (vars.stars) GameStore::recordStars(*vars.stars, level, stars);  // flushed by the next flush, or at unload

    sendService(*this, "CHECKINTERSTITIAL");
    sendService(*this, "SHOWYOYO");
    wireHubButtons(UI());
    logEvent(*this, levelEvent("Win", level), {{"Property", std::to_string(stars) + " Stars"}});
}

void GameWinScreen::onNext() {
    GameVariables& vars = movie().state<GameVariables>();
    // Stored before logging, so the event names the level about to start: from index 1 it becomes
    // 2 and reads "SMO - Start (3)". On the last level the index stays where it is.
    vars.currentLevel = std::min(vars.currentLevel + 1, GameConstants::MAX_LEVELS - 1);
    logEvent(*this, levelEvent("Start", vars.currentLevel), {{"Source", "Win Screen"}});
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

void GameWinScreen::onPlayAgain() {
    logEvent(*this, levelEvent("Replay", movie().state<GameVariables>().currentLevel));
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

void GameWinScreen::onLevelSelect() {
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<SelectionScreen>(movie()));
}

}  // namespace smooch_odyssey
