/*
 * Drives the win and lose screens that appear over the game. Each one first stops on an intro,
 * which swaps the sounds and starts a delay, and then plays on to a panel where the buttons are
 * wired. The controller is looked up through the parent clip whenever it is needed; it supplies
 * the score and level and receives the button clicks. Requests for ads, ratings and achievements
 * leave as plain events on the stage.
 */
#include "games/Perky_Pemma/screens/end_screens.h"

#include <string>

#include "games/Perky_Pemma/rules/level_end.h"
#include "games/Perky_Pemma/screens/controller.h"
#include "games/Perky_Pemma/screens/document_class.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/movie/runtime.h"

namespace perky_pemma {

namespace {
// How long an intro stays before its panel, in milliseconds.
constexpr double kIntroMs = 4000;

// A child that is missing or of another type is skipped, so a screen design may leave fields out.
void setText(rt::Clip& screen, std::string_view name, const std::string& text) {
    if (auto* field = dynamic_cast<rt::TextField*>(screen.childByName(name))) field->setText(text);
}

void showLabel(rt::Clip& screen, std::string_view name, const std::string& label) {
    if (auto* c = dynamic_cast<rt::Clip*>(screen.childByName(name))) c->gotoAndStop(label);
}
}  // namespace

EndScreen::EndScreen(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] {
        stop();
        tm.cancel();  // a level start before the panel showed must not bring it back
    });
}

// Gives null when the screen does not sit directly in the game clip, so callers must check the
// result.
Controller* EndScreen::controller() const {
    auto* game = dynamic_cast<mc_game_1*>(parent());
    return game ? game->classObject() : nullptr;
}

void EndScreen::startDelay(std::string_view panel) {
    tm.cancel();
    // The label is copied into a string because the callback runs seconds later, when the view's
    // text may be gone. Cancelling first leaves one pending jump at most.
    tm = runtime().scheduler().callLater(*this, kIntroMs, [this, label = std::string(panel)] { gotoAndPlay(label); });
}

void EndScreen::sendServiceEvent(std::string_view type) {
    // A screen that is off the stage has nowhere to send the event, so it is dropped.
    if (rt::Stage* s = stage()) {
        rt::Event e(type);
        s->dispatchEvent(e);
    }
}

void EndScreen::wire(std::string_view button, const rt::Handler& handler) {
    if (auto* b = childByName(button)) {
        b->buttonMode = true;
        b->addEventListener(rt::events::kClick, handler);
    }
}

// The rate button's name is a parameter because the screens spell it differently: rateUs_btn on
// two of them, rateUS_btn on the game win screen.
void EndScreen::openHub(std::string_view rateButton) {
    sendServiceEvent("CHECKINTERSTITIAL");
    sendServiceEvent("SHOWYOYO");
    wire("moreGames_btn", rt::Handler::bind<&EndScreen::onMoreGames>(*this));
    wire(rateButton, rt::Handler::bind<&EndScreen::onRateUs>(*this));
    wire("ach_btn", rt::Handler::bind<&EndScreen::onAchievements>(*this));
}

void EndScreen::onMoreGames() { sendServiceEvent("SHOWMOREGAMES"); }
void EndScreen::onRateUs() { sendServiceEvent("RATEUS"); }
void EndScreen::onAchievements() { sendServiceEvent("ACHIEVEMENTS"); }

WinScreen::WinScreen(rt::Movie& movie, const rt::ClipDef* def) : EndScreen(movie, def) {
    addFrameScript("screen", [this] { showIntro(); });
    // The delay started in showIntro lands on this label; showPanel is then filled in by the level
    // win or game win screen.
    addFrameScript("win", [this] {
        stop();
        showPanel();
    });
}

void WinScreen::showIntro() {
    stop();
    auto& sounds = kit::SoundManager::callBack(movie());
    sounds.removeAllSounds();
    sounds.playSound("Level_win", true);
    Controller* c = controller();
    // Without a controller the screen stays on its intro, as the delay is only started further
    // down.
    if (!c) return;
    showLabel(*this, "mc_car", "car" + std::to_string(c->currentLevel));
    startDelay("win");
    int followers = c->player ? c->player->guysAttracted : 0;
    rules::WinScore won = rules::winScore(followers, Controller::scorePerFollower, c->hasCrashed);
    guysScore = won.guys;
    // Shows the sum as text: 3 followers at 50 points each would read "3 x 50". A missing player
    // counts as 0 followers.
    setText(*this, "txt_target", std::to_string(followers) + " x " + std::to_string(Controller::scorePerFollower));
    bonusScore = won.bonus;
    setText(*this, "txt_bonus", std::to_string(bonusScore));
    // The points are added to the controller's running score, so this intro must run once per win
    // or they would count twice.
    c->score += guysScore + bonusScore;
    setText(*this, "txt_score", std::to_string(c->score));
}

void MC_LEVEL_WIN_SCREEN_65::showPanel() {
    Controller* c = controller();
    if (!c) return;
    // Unlocking comes before the buttons are wired, so the next level is open by the time the
    // player can choose it.
    c->unlockNextLevel();
    showLabel(*this, "mctext", "l" + std::to_string(c->currentLevel));
    wire("btn_playagain", rt::Handler::bind<&Controller::restartLevel>(*c));
    wire("btn_nextlevel", rt::Handler::bind<&Controller::playNextLevel>(*c));
    wire("btn_selectLevel", rt::Handler::bind<&Controller::showLevelSelection>(*c));
    openHub("rateUs_btn");
}

// The last level has no successor, so this panel unlocks nothing and offers no next-level button.
void MC_GAME_WIN_SCREEN_71::showPanel() {
    Controller* c = controller();
    if (!c) return;
    wire("btn_playagain", rt::Handler::bind<&Controller::restartLevel>(*c));
    wire("btn_levelSelect", rt::Handler::bind<&Controller::showLevelSelection>(*c));
    openHub("rateUS_btn");
}

MC_LEVEL_LOOSE_SCREEN_38::MC_LEVEL_LOOSE_SCREEN_38(rt::Movie& movie, const rt::ClipDef* def) : EndScreen(movie, def) {
    // The intro hangs on frame 3 rather than on a label, so playback has to pass that frame to
    // start the sound and the delay.
    addFrameScript(3, [this] { showIntro(); });
    addFrameScript("loose", [this] { showPanel(); });
}

void MC_LEVEL_LOOSE_SCREEN_38::showIntro() {
    stop();
    startDelay("loose");
    auto& sounds = kit::SoundManager::callBack(movie());
    sounds.removeAllSounds();
    sounds.playSound("LoseSound", true);
}

void MC_LEVEL_LOOSE_SCREEN_38::showPanel() {
    stop();
    Controller* c = controller();
    if (!c) return;
    // Anything other than "time" shows the energy label, including an empty reason.
    showLabel(*this, "mctext", c->lostBy == "time" ? "time" : "energy");
    wire("btn_tryAgain", rt::Handler::bind<&Controller::restartLevel>(*c));
    wire("btn_selectLevel", rt::Handler::bind<&Controller::showLevelSelection>(*c));
    auto* game = dynamic_cast<rt::Clip*>(parent());
    // The module root is two levels up, above the game clip. "gameOver" is the exact text
    // countFrames tests for, and the last argument becomes the skip option: true at level 2 of 10,
    // false at level 10.
    if (auto* root = game ? dynamic_cast<DocumentClass*>(game->parent()) : nullptr)
        root->doGameOver("gameOver", c->score, c->currentLevel, 3, c->currentLevel < Controller::totalLevels);
    openHub("rateUs_btn");
}

}  // namespace perky_pemma
