/*
 * Prepares the stage on arrival and then swaps screens, with at most one current at a time.
 */
#include "kit/screens/main_screen.h"

#include "runtime/display/stage.h"

namespace kit {

MainScreen::MainScreen(rt::Movie& movie, bool useShowAllScale) : BaseScreen(movie), useShowAllScale_(useShowAllScale) {}

void MainScreen::initialize() {
    if (rt::Stage* s = stage()) {
        s->stageFocusRect = false;
        if (useShowAllScale_) s->setScaleMode(rt::ScaleMode::ShowAll);
        s->tabChildren = false;
    }
    initMain();
}

void MainScreen::addScreen(std::unique_ptr<BaseScreen> screen) {
    if (!screen) return;
    if (BaseScreen* old = currentScreen()) removeScreen(*old);
    // Set before add, because the new screen's initialize runs inside add and may already ask for
    // the current screen.
    currentScreen_ = screen.get();
    add(std::move(screen));  // its arrival step and initialize() run in here
}

void MainScreen::removeScreen(BaseScreen& screen) {
    if (&screen != currentScreen()) return;
    // Cleared before the screen is taken off, so a removeScreen call made from its terminate finds
    // no match and returns.
    clearCurrentScreen();
    takeOff(screen);
}

void MainScreen::takeOff(BaseScreen& screen) { destroyChild(screen); }

}  // namespace kit
