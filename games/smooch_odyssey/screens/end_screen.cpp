/*
 * Sends two service requests at once, then wires three UI buttons, each sending its own request
 * when pressed. The UI has to be set before offerHubServices() runs, since the buttons are looked
 * up in UI().
 */
#include "games/smooch_odyssey/screens/end_screen.h"

#include "games/smooch_odyssey/screens/screen_calls.h"

namespace smooch_odyssey {

void EndScreen::offerHubServices() {
    sendService(*this, "CHECKINTERSTITIAL");
    sendService(*this, "SHOWYOYO");
    wire(*this, part(UI(), "moreGames_btn"), rt::Handler::bind<&EndScreen::onMoreGames>(*this));
    wire(*this, part(UI(), "rateUS_btn"), rt::Handler::bind<&EndScreen::onRateUs>(*this));
    wire(*this, part(UI(), "ach_btn"), rt::Handler::bind<&EndScreen::onAchievements>(*this));
}

void EndScreen::onMoreGames() { sendService(*this, "SHOWMOREGAMES"); }
void EndScreen::onRateUs() { sendService(*this, "RATEUS"); }
void EndScreen::onAchievements() { sendService(*this, "ACHIEVEMENTS"); }

}  // namespace smooch_odyssey
