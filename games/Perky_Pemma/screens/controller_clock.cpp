/*
 * Counts the level down and passes it on for judgement. A timer ticks each second, and
 * decrementTime lowers the remaining time and redraws the clock. At 0 it calls
 * checkForLevelComplete, which clears the lasers, unhooks the level and starts a short delay
 * before checkForWinLoose.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/level_end.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "runtime/display/text_field.h"

namespace perky_pemma {

namespace {
constexpr double kTickMs = 1000;
constexpr double kJudgeDelayMs = 50;
}  // namespace

void Controller::startTimer(int time) {
    currentLevelTimeLeft = time;
    if (auto* text = dynamic_cast<rt::TextField*>(game_.find("mc_hud.txt_timer")))
        text->setText(rules::clockText(currentLevelTimeLeft));
    levelTimeObj = std::make_unique<rt::Timer>(*this, kTickMs);
    levelTimeObj->addEventListener(rt::events::kTimer, rt::Handler::bind<&Controller::decrementTime>(*this));
    levelTimeObj->start();
}

void Controller::decrementTime(rt::Event&) {
    // The timer keeps ticking during a pause; only the count is held.
    if (!gamePaused) --currentLevelTimeLeft;
    if (auto* text = dynamic_cast<rt::TextField*>(game_.find("mc_hud.txt_timer")))
        text->setText(std::to_string(getMinutes(currentLevelTimeLeft)) + ":" +
                      getSeconds(getMinutes(currentLevelTimeLeft), currentLevelTimeLeft));
    // The hand turns paused or not, and is never set back between levels.
    if (auto* hand = game_.find("mc_hud.mc_clock.hand")) hand->setRotation(hand->rotation() + findFactor(currentLevelTime));
    if (currentLevelTimeLeft == 0) {
        // Records that the clock ran out, not that the level was lost, as checkForWinLoose has yet
        // to run.
        lostBy = "time";
        timeOver();
        checkForLevelComplete();
    }
}

int Controller::getMinutes(int secs) const { return rules::clockMinutes(secs); }

std::string Controller::getSeconds(int mins, int secs) const { return rules::clockSeconds(mins, secs); }

double Controller::findFactor(int time) const { return rules::handTurn(time); }

void Controller::timeOver() { stopTimer(); }

// Can be called repeatedly: at 0 it is reached through timeOver and again through
// checkForLevelComplete. The timer is stopped but not destroyed, since this may be running inside
// that timer's own tick.
void Controller::stopTimer() {
    if (!levelTimeObj) return;
    levelTimeObj->removeEventListener(rt::events::kTimer, rt::Handler::bind<&Controller::decrementTime>(*this));
    levelTimeObj->stop();
}

void Controller::checkForLevelComplete() {
    clearAllLaserLayers();
    removeAllListener();
    timeOver();
    winLooseTimer = std::make_unique<rt::Timer>(*this, kJudgeDelayMs);
    winLooseTimer->addEventListener(rt::events::kTimer, rt::Handler::bind<&Controller::checkForWinLoose>(*this));
    winLooseTimer->start();
}

}  // namespace perky_pemma
