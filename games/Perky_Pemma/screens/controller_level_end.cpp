/*
 * Ends a level by clearing the hallway and starting the end screen that fits the result. There are
 * two ways in: a timer event, after which rules::judgeLevel picks the screen, and running out of
 * energy, which goes straight to the lose screen. Both call removeAssets first, so the screen
 * opens over an emptied hallway. The removed flag on a character keeps it from being cleared a
 * second time.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/level_end.h"
#include "games/Perky_Pemma/screens/document_class.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace perky_pemma {

void Controller::checkForWinLoose(rt::Event&) {
    // The handler is unhooked and the timer stopped before anything else, so one level is judged
    // once.
    if (winLooseTimer) {
        winLooseTimer->removeEventListener(rt::events::kTimer, rt::Handler::bind<&Controller::checkForWinLoose>(*this));
        winLooseTimer->stop();
    }
    removeAssets();
    // With no player left, the verdict is reached on 0 attracted guys.
    rules::LevelVerdict verdict =
        rules::judgeLevel(currentLevel, totalLevels, player ? player->guysAttracted : 0, target);
    auto& analytics = runtime().platform().analytics();
    if (verdict.screen == rules::EndScreen::Lose) {
        analytics.logEvent(verdict.events.front());
        showGameLoseScreen();
    } else {
        if (verdict.screen == rules::EndScreen::LevelWin)
            showLevelWinScreen();
        else
            showGameWinScreen();
        // An empty achievement key means the verdict earned none, so nothing goes to the host.
        if (!verdict.achievement.empty()) DocumentClass::unlockAchievement(movie(), verdict.achievement);
        analytics.logEvent(verdict.events.front());
    }
    // The first event is logged before the last one on both paths, and the verdict must hold at
    // least one entry for front() and back().
    analytics.logEvent(verdict.events.back());
}

void Controller::endLevelByEnergy() {
    // The lose panel reads this text to choose its label, so it has to be set before that panel
    // shows.
    lostBy = "energy";
    removeAllListener();
    stopTimer();
    removeAssets();
    showGameLoseScreen();
}

void Controller::removeAssets() {
    clearAllLaserLayers();
    // The same object is passed twice: as a Character to blank it and take it off, and by its own
    // type so that removed can be set.
    auto clear = [this](Character& who, auto& record) {
        who.show("blank");
        takeOff(who);
        record.removed = true;
    };
    if (Player* p = player.get(); p && !p->removed) clear(*p, *p);
    for (const auto* list : {&teachersArray, &geeksArray})
        for (const auto& ref : *list)
            if (Walker* w = ref.get(); w && !w->removed) clear(*w, *w);
    if (levelCount(levelFamousFour) == 1)
        if (Walker* boy = specialBoy.get(); boy && !boy->isDead && !boy->removed) clear(*boy, *boy);
    if (Walker* queen = promQueen.get(); queen && !queen->thrown && !queen->removed) {
        clear(*queen, *queen);
        // The queen's reference is dropped at once, while the array members keep theirs and rely
        // on removed.
        promQueen.reset();
    }
    for (const auto* list : {&famousFourArray, &cheerLeadersArray})
        for (const auto& ref : *list)
            if (Walker* w = ref.get(); w && !w->thrown && !w->removed) clear(*w, *w);
    for (const auto& ref : hotGuysArray) {
        Walker* guy = ref.get();
        if (!guy) continue;
        // The heart is blanked ahead of the dead and removed checks, so it also goes from a guy
        // that clear would skip.
        if (auto* heart = dynamic_cast<rt::Clip*>(guy->childByName("mc_heart"))) heart->gotoAndStop("blank");
        if (!guy->isDead && !guy->removed) clear(*guy, *guy);
    }
    for (const auto& ref : followerArray)
        if (Follower* f = ref.get(); f && !f->removed) clear(*f, *f);
    if (rt::Clip* bar = clip("mc_hud.godemodebar")) bar->gotoAndStop("blank");
}

void Controller::showLevelWinScreen() {
    if (rt::Clip* screen = clip("mc_levelwin")) screen->gotoAndPlay("screen");
}

void Controller::showGameWinScreen() {
    if (rt::Clip* screen = clip("mc_gamewin")) screen->gotoAndPlay("screen");
}

void Controller::showGameLoseScreen() {
    if (rt::Clip* screen = clip("mc_loose")) screen->gotoAndPlay("screen");
}

}  // namespace perky_pemma
