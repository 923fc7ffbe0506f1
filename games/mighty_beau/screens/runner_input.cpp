/*
 * Turns presses and releases into lane changes and tutorial steps. A press stores oldY, and the
 * release is offered to the geek panel, then to the tutorial's button or swipe, and only then
 * moves the heroine. The tutorial clip's current frame is the tutorial's state: tutorialTriggers
 * opens a page by a geek's position, and closeTutorialPage hides it and resumes play unless a
 * catch is pending.
 */
#include <cmath>

#include "games/mighty_beau/rules/level_table.h"
#include "games/mighty_beau/screens/game_mc_2.h"
#include "runtime/movie/runtime.h"

namespace mighty_beau {

namespace {
constexpr rt::Point kPage2Position{565, 250};
constexpr double kPage2X = 720, kPage3X = 360, kPage4X = 0;

// The name alone isn't enough, as the owner must also contain the target. A null target or owner
// gives false.
bool isButtonOf(const rt::DisplayObject* target, const rt::Container* owner) {
    return target && owner && target->name() == "tut_Next" && owner->contains(*target);
}
}  // namespace

void game_mc_2::onPress(rt::PointerEvent& press) { oldY = press.stage.y; }

void game_mc_2::onRelease(rt::PointerEvent& release) {
    auto* target = dynamic_cast<rt::DisplayObject*>(release.target());
    // Read before the handlers run, because closing a page clears showTutorial.
    bool pageShown = showTutorial;
    bool handled = false;
    if (gamepos && isButtonOf(target, clip("geekpanel_mc"))) {
        playGeek();
        handled = true;
    } else if (showTutorial && isButtonOf(target, clip("tutorial"))) {
        handled = tutorialNext(target);
    } else if (showTutorial) {
        handled = tutorialSwipe(release.stage.y);
    }
    // Any release starts the countdown, even one a page took. Further releases don't restart it
    // while it runs.
    if (auto* inst = clip("inst_mc"); inst && inst->visible() && !instDelay_.active())
        instDelay_ = runtime().scheduler().callLater(*this, rules::kInstructionHideMs, [this] {
            if (auto* shown = clip("inst_mc")) shown->setVisible(false);
        });
    // One release moves one thing: a release that a page or the panel took swipes nothing.
    if (!handled && !pageShown && !showTutorial && !pauseGame) moveHeroine(release.stage.y);
}

bool game_mc_2::tutorialNext(rt::DisplayObject*) {
    rt::Clip* tutorial = clip("tutorial");
    if (!tutorial) return false;
    ++tuto_Count;
    int page = tutorial->currentFrame();
    if (page == 1 || page == 2) {
        tutorial->gotoAndStop(tuto_Count);
        closeTutorialPage();
    } else if (page == 4) {
        tutorial->gotoAndStop(5);
    } else if (page == 5) {
        // The frame stays at 5, which tutorialTriggers doesn't match, so no further page opens.
        closeTutorialPage();
    }
    tutorial->setPosition(0, 0);
    return true;
}

bool game_mc_2::tutorialSwipe(double y) {
    rt::Clip* tutorial = clip("tutorial");
    if (!tutorial || tutorial->currentFrame() != 3 || std::abs(oldY - y) <= rules::kSwipeThreshold) return false;
    // The heroine moves while play is still paused, and frame 4 is set now so that the next
    // trigger waits for that page.
    moveHeroine(y);
    tutorial->gotoAndStop(4);
    closeTutorialPage();
    return true;
}

void game_mc_2::changeTutorial() {
    pauseAll();
    pauseGame = true;
    showTutorial = true;
    if (rt::Clip* tutorial = clip("tutorial")) {
        tutorial->setX(0);
        tutorial->setVisible(true);
    }
}

// Covers the three stages of a catch: the panel waiting for its button, the delay before the duel,
// and the duel clip off its idle frame 1.
bool game_mc_2::catchPending() const {
    rt::Clip* duel = clip("minigame_mc");
    return gamepos || duelStart_.active() || (duel && duel->currentFrame() != 1);
}

void game_mc_2::closeTutorialPage() {
    if (rt::Clip* tutorial = clip("tutorial")) tutorial->setVisible(false);
    showTutorial = false;
    if (catchPending()) return;  // the duel's end resumes play
    pauseGame = false;
    unPauseAll();
}

void game_mc_2::tutorialTriggers(const Geek& geek) {
    rt::Clip* tutorial = clip("tutorial");
    if (!tutorial || showTutorial) return;
    int page = tutorial->currentFrame();
    if (page == 2 && geek.x() <= kPage2X) {
        changeTutorial();
        // Must follow changeTutorial, which sets x to 0. tutorialNext puts the clip back at the
        // origin.
        tutorial->setPosition(kPage2Position.x, kPage2Position.y);
    } else if ((page == 3 && geek.x() <= kPage3X) || (page == 4 && geek.x() <= kPage4X)) {
        changeTutorial();
    }
}

void game_mc_2::moveHeroine(double y) {
    rt::Clip* heroine = player.get();
    if (!heroine) return;
    rules::SwipeMove move = rules::swipeMove(plrCounter, oldY, y);
    // An unchanged lane means the swipe counts for nothing, so x stays as it is too.
    if (move.lane == plrCounter) return;
    plrCounter = move.lane;
    heroine->setX(heroine->x() + move.dx);
    placeInLane(*heroine, plrCounter);
}

}  // namespace mighty_beau
