/*
 * Shows the lose screen, records the loss and leads on to a replay or the level select.
 * initialize() builds the UI, wires the panel's buttons, starts the sound, sends the service
 * requests and stores the loss; each of the two handlers then hands a new screen to the container.
 * The current level is only read here, so a replay leaves it as it was.
 */
#include "games/glass_smooch/screens/game_over_screen.h"

#include "games/glass_smooch/rules/game_variables.h"
#include "games/glass_smooch/rules/star_data.h"
#include "games/glass_smooch/screens/end_buttons.h"
#include "games/glass_smooch/screens/game_screen.h"
#include "games/glass_smooch/screens/screen_calls.h"
#include "games/glass_smooch/screens/selection_screen.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/store/local_store.h"

namespace glass_smooch {

GameOverScreen::GameOverScreen(rt::Movie& movie) : EndScreen(movie) { setName("GameOverScreen"); }

void GameOverScreen::initialize() {
    GameVariables& vars = movie().state<GameVariables>();
    setUI(makeUI(movie(), "GameOverScreenUI"));
    logEvent(*this, "End Screen");
    rt::Clip* panel = part(UI(), "mc");
    // A missing panel makes each lookup give null instead of being dereferenced.
    auto button = [panel](const char* name) { return panel ? panel->child<rt::DisplayObject>(name) : nullptr; };
    wire(*this, button("playAgain_btn"), rt::Handler::bind<&GameOverScreen::onPlayAgain>(*this));
    wire(*this, button("selectBtn"), rt::Handler::bind<&GameOverScreen::onSelect>(*this));
    kit::SoundManager::callBack(movie()).playSound("BgSnd");
    sendService(*this, "CHECKINTERSTITIAL");
    sendService(*this, "SHOWYOYO");
    wireHubButtons(panel);
    showGirl(part(UI(), "girl_mc"), vars);
    if (rt::LocalStore* store = vars.starData) {
        // recordWin() withholds ACH_3 while `lose` is true, so the loss is written out at once
        // rather than left for a later win to save.
        StarData::setLose(store->data(), true);
        store->flush();
    }
    logEvent(*this, "GS - Lose " + levelNumber(currentLevel(vars)));
}

void GameOverScreen::onPlayAgain() {
    logEvent(*this, "GS - Replay " + levelNumber(currentLevel(movie().state<GameVariables>())));
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

void GameOverScreen::onSelect() {
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<SelectionScreen>(movie()));
}

}  // namespace glass_smooch
