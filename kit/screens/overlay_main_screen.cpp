/*
 * Adds a second slot above the current screen. Removing the current screen also removes the
 * overlay, while removing the overlay leaves the current screen in place.
 */
#include "kit/screens/overlay_main_screen.h"

namespace kit {

OverlayMainScreen::OverlayMainScreen(rt::Movie& movie, bool useShowAllScale) : MainScreen(movie, useShowAllScale) {}

void OverlayMainScreen::removeScreen(BaseScreen& screen) {
    if (&screen == currentScreen()) {
        clearCurrentScreen();
        takeOff(screen);
        if (BaseScreen* above = overlay()) {
            // Each slot is emptied before its screen is taken off, so a nested call from terminate
            // cannot take the same one off twice.
            overlay_.reset();
            takeOff(*above);
        }
    } else if (&screen == overlay()) {
        overlay_.reset();
        takeOff(screen);
    }
}

void OverlayMainScreen::addOverlayScreen(std::unique_ptr<BaseScreen> screen) {
    if (!screen) return;
    if (BaseScreen* above = overlay()) removeScreen(*above);
    overlay_ = screen.get();
    add(std::move(screen));
}

}  // namespace kit
