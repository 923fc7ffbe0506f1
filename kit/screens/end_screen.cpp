/*
 * Connects three named buttons to handlers that each send one service event from the screen. The
 * listeners go into the screen's own registry, so terminate drops them with the rest.
 */
#include "kit/screens/end_screen.h"

#include "kit/screens/screen_calls.h"

namespace kit {

void EndScreen::wireHubButtons(const rt::Container* in) {
    if (!in) return;
    wire(*this, in->child<rt::DisplayObject>("moreGames_btn"), rt::Handler::bind<&EndScreen::onMoreGames>(*this));
    wire(*this, in->child<rt::DisplayObject>("rateUS_btn"), rt::Handler::bind<&EndScreen::onRateUs>(*this));
    wire(*this, in->child<rt::DisplayObject>("ach_btn"), rt::Handler::bind<&EndScreen::onAchievements>(*this));
}

// sendService dispatches on the stage, so these do nothing while the screen is off it.
void EndScreen::onMoreGames() { sendService(*this, "SHOWMOREGAMES"); }
void EndScreen::onRateUs() { sendService(*this, "RATEUS"); }
void EndScreen::onAchievements() { sendService(*this, "ACHIEVEMENTS"); }

}  // namespace kit
