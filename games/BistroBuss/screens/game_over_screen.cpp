/*
 * Shows the lose screen for the current level and leads on to a replay or to the level selection.
 * initialize() reports the loss, builds the UI and starts the fail heart; the script on the
 * heart's last frame then calls onFailHeartEnd(), which wires the buttons.
 */
#include "games/BistroBuss/screens/game_over_screen.h"

#include "games/BistroBuss/rules/game_constants.h"
#include "games/BistroBuss/rules/game_variables.h"
#include "games/BistroBuss/screens/game_screen.h"
#include "games/BistroBuss/screens/screen_calls.h"
#include "games/BistroBuss/screens/selection_screen.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"

namespace bistrobuss {

GameOverScreen::GameOverScreen(rt::Movie& movie) : EndScreen(movie) { setName("GameOverScreen"); }

void GameOverScreen::initialize() {
    // Level indexes start at 0 and clip frames at 1, so index 2 shows frame 3; the clamp keeps the
    // index within the four levels.
    unsigned level = std::min(movie().state<GameVariables>().currentLevel, GameConstants::MAX_LEVELS - 1);
    logEvent(*this, "End Screen");
    kit::SoundManager::callBack(movie()).playSound("BgSound");
    sendService(*this, "CHECKINTERSTITIAL");
    sendService(*this, "SHOWYOYO");
    logEvent(*this, "BZ - Lose " + levelNumber(level));

    setUI(makeUI(movie(), "GameOverScreenUI"));
    if (UI()) UI()->gotoAndStop(static_cast<int>(level) + 1);
    rt::Clip* failHeart = part(UI(), "failHeart");
    if (!failHeart) return;
    // The heart is a child of this screen, so its script never outlives it.
    failHeart->addFrameScript(failHeart->totalFrames(), [this] { onFailHeartEnd(); });
    failHeart->play();
}

void GameOverScreen::onFailHeartEnd() {
    rt::Clip* failHeart = part(UI(), "failHeart");
    if (!failHeart) return;
    // Holds the heart on its last frame, so that it does not loop and run this script, with its
    // wiring, again.
    failHeart->stop();
    wire(*this, part(failHeart, "mc.playAgain_btn"), rt::Handler::bind<&GameOverScreen::onPlayAgain>(*this));
    wire(*this, part(failHeart, "mc.select_btn"), rt::Handler::bind<&GameOverScreen::onSelect>(*this));
    wireHubButtons(failHeart);
}

void GameOverScreen::onPlayAgain() {
    logEvent(*this, "BZ - Replay " + levelNumber(movie().state<GameVariables>().currentLevel));
    // The new game reads currentLevel, which is left unchanged here, and so replays the same
    // level.
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

void GameOverScreen::onSelect() {
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<SelectionScreen>(movie()));
}

}  // namespace bistrobuss
