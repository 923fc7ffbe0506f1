/*
 * Turns the seconds stored by the pick into stars, records the win, and then fills and wires the
 * panel. The recording comes first and works without a panel, while the buttons depend on the
 * clip's children. Its exits build a GameScreen or a SelectionScreen; since GameScreen takes its
 * level from the shared GameVariables, that state has to be right before the new screen is made.
 */
#include "games/glass_smooch/screens/game_win_screen.h"

#include "games/glass_smooch/rules/game_variables.h"
#include "games/glass_smooch/rules/star_data.h"
#include "games/glass_smooch/screens/end_buttons.h"
#include "games/glass_smooch/screens/game_screen.h"
#include "games/glass_smooch/screens/main.h"
#include "games/glass_smooch/screens/screen_calls.h"
#include "games/glass_smooch/screens/selection_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/store/local_store.h"

namespace glass_smooch {

GameWinScreen::GameWinScreen(rt::Movie& movie) : EndScreen(movie) { setName("GameWinScreen"); }

void GameWinScreen::initialize() {
    GameVariables& vars = movie().state<GameVariables>();
    unsigned level = currentLevel(vars);
    setUI(makeUI(movie(), "GameWinScreenUI"));
    logEvent(*this, "End Screen");
    unsigned stars = StarData::starsFor(vars._levelBonus[level - 1]);
    logEvent(*this, "GS - Win " + levelNumber(level), {{"Property", std::to_string(stars) + " Star"}});

    StarData::Win win;
    // Without a store nothing is recorded and win keeps its defaults; with one, the flush is left
    // out when recordWin() reports nothing to write.
    if (rt::LocalStore* store = vars.starData) {
        win = StarData::recordWin(store->data(), level, stars);
        if (win.write) store->flush();
    }
    if (auto* main = dynamic_cast<Main*>(container()))
        for (const std::string& key : win.keys) main->unlockAchievement(key);

    rt::Clip* panel = part(UI(), "mc");
    // Frame 1 stands for no stars, so the frame is the count plus one: 2 stars show frame 3.
    if (rt::Clip* starsMc = part(panel, "stars_mc")) starsMc->gotoAndStop(static_cast<int>(stars) + 1);
    if (level == vars._totalLevels) {
        if (panel) panel->gotoAndStop(2);  // the last level's panel: no next button
    } else {
        wire(*this, part(panel, "next_btn"), rt::Handler::bind<&GameWinScreen::onNext>(*this));
    }

    kit::SoundManager::callBack(movie()).playSound("BgSnd");
    wire(*this, panel ? panel->child<rt::DisplayObject>("playAgain") : nullptr,
         rt::Handler::bind<&GameWinScreen::onPlayAgain>(*this));
    wire(*this, panel ? panel->child<rt::DisplayObject>("select_btn") : nullptr,
         rt::Handler::bind<&GameWinScreen::onSelect>(*this));
    sendService(*this, "CHECKINTERSTITIAL");
    sendService(*this, "SHOWYOYO");
    wireHubButtons(panel);
    showGirl(part(UI(), "girl_mc"), vars);
}

void GameWinScreen::onNext() {
    GameVariables& vars = movie().state<GameVariables>();
    // Capped at the last level: with 4 levels, level 3 leads to 4, and 4 stays 4 instead of
    // running past the end.
    vars._currentLevel = std::min(currentLevel(vars) + 1, vars._totalLevels);
    logEvent(*this, "GS - Start " + levelNumber(vars._currentLevel), {{"Source", "Win Screen"}});
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

void GameWinScreen::onPlayAgain() {
    logEvent(*this, "GS - Replay " + levelNumber(currentLevel(movie().state<GameVariables>())));
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

void GameWinScreen::onSelect() {
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<SelectionScreen>(movie()));
}

}  // namespace glass_smooch
