/*
 * Shows the result of a won level, stores it and offers the ways on. initialize fills the pass
 * heart from the shared GameVariables and the star count given at construction, then records the
 * win and hands the resulting achievement keys to Main. The button handlers change currentLevel
 * where needed before they add the next screen.
 */
#include "games/BistroBuss/screens/game_win_screen.h"

#include "games/BistroBuss/rules/game_constants.h"
#include "games/BistroBuss/rules/game_variables.h"
#include "games/BistroBuss/rules/star_data.h"
#include "games/BistroBuss/screens/game_screen.h"
#include "games/BistroBuss/screens/main.h"
#include "games/BistroBuss/screens/screen_calls.h"
#include "games/BistroBuss/screens/selection_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/text_field.h"
#include "runtime/store/local_store.h"

namespace bistrobuss {

GameWinScreen::GameWinScreen(rt::Movie& movie, unsigned stars) : EndScreen(movie), stars_(stars) {
    setName("GameWinScreen");
}

void GameWinScreen::initialize() {
    kit::SoundManager::callBack(movie()).playSound("BgSound");
    logEvent(*this, "End Screen");
    sendService(*this, "CHECKINTERSTITIAL");
    sendService(*this, "SHOWYOYO");

    GameVariables& vars = movie().state<GameVariables>();
    // The clamp keeps the index inside LEVEL_TARGET. Frames count from 1, so level 0 shows frame
    // 1.
    unsigned level = std::min(vars.currentLevel, GameConstants::MAX_LEVELS - 1);
    bool last = level + 1 == GameConstants::MAX_LEVELS;
    setUI(makeUI(movie(), "GameWinScreenUI"));
    if (UI()) UI()->gotoAndStop(static_cast<int>(level) + 1);
    rt::Clip* passHeart = part(UI(), "passHeart");
    if (passHeart && last) passHeart->gotoAndStop(2);  // the last level's heart has no next button
    if (auto* score = passHeart ? passHeart->child<rt::TextField>("scoreTxt") : nullptr)
        score->setText(std::to_string(static_cast<unsigned>(GameConstants::LEVEL_TARGET[level]) * vars.levelScore));
    // Frame 1 stands for no stars, so three stars show frame 4.
    if (rt::Clip* stars = part(passHeart, "stars_mc")) stars->gotoAndStop(static_cast<int>(stars_) + 1);
    if (!last) wire(*this, part(passHeart, "next_btn"), rt::Handler::bind<&GameWinScreen::onNext>(*this));

    logEvent(*this, "BZ - Win " + levelNumber(level), {{"Property", std::to_string(stars_) + " Star"}});
    wire(*this, part(passHeart, "playAgain_btn"), rt::Handler::bind<&GameWinScreen::onPlayAgain>(*this));
    wire(*this, part(passHeart, "select_btn"), rt::Handler::bind<&GameWinScreen::onSelect>(*this));

    // Without a store the list stays empty and no achievement is reported. The flush follows
    // recordWin, so the new result is part of what gets written.
    std::vector<std::string> keys;
    if (rt::LocalStore* store = vars.starData) {
        keys = StarData::recordWin(store->data(), level, stars_);
        store->flush();
    }
    wireHubButtons(UI());
    if (auto* main = dynamic_cast<Main*>(container()))
        for (const std::string& key : keys) main->unlockAchievement(key);
}

// Moves to the next index before logging: from level 0 the text names "(2)". At the last level the
// index stays put.
void GameWinScreen::onNext() {
    GameVariables& vars = movie().state<GameVariables>();
    vars.currentLevel = std::min(vars.currentLevel + 1, GameConstants::MAX_LEVELS - 1);
    logEvent(*this, "BZ - Start " + levelNumber(vars.currentLevel), {{"Source", "Win Screen"}});
    sendService(*this, "HIDEYOYO");
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

// currentLevel is left as it is, which makes the new GameScreen a replay.
void GameWinScreen::onPlayAgain() {
    logEvent(*this, "BZ - Replay " + levelNumber(movie().state<GameVariables>().currentLevel));
    sendService(*this, "HIDEYOYO");
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

// Sends no HIDEYOYO, unlike the other two handlers, because SelectionScreen sends it in its own
// initialize.
void GameWinScreen::onSelect() {
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<SelectionScreen>(movie()));
}

}  // namespace bistrobuss
