// The passion windows: two a level, each offering one scene item to tap for 8 s.
#include <algorithm>

#include "games/heart_tangle/rules/play_rules.h"
#include "games/heart_tangle/screens/game_mc_31.h"
#include "kit/sound/sound_manager.h"
#include "runtime/movie/runtime.h"

namespace heart_tangle {

namespace {

// An untapped first window opens 25 s after init at the earliest and closes 8 s later, at 33 s.
// kSecondPassionMs counts from that close, so the second window comes at about 53 s.
constexpr double kRetryMs = 3000, kSecondPassionMs = 20000, kCloseAfterTapMs = 5000, kPassionHintMs = 3000;
// kPassionTicks must agree with the constant of the same name in game_play.cpp, which sets how
// often clockTimer fires: 80 ticks of 100 ms make 8 s. A larger threshold here would not be
// reached before the timer ran out.
constexpr int kPassionTicks = 80, kPassionHintFrame = 5, kOffered = 2;

// A missing watcher or inner clip counts as idle, so it cannot hold a window back.
bool idle(const rt::Clip* watcher) {
    const auto* inner = watcher ? watcher->child<rt::Clip>("inObstacle_mc") : nullptr;
    return !inner || inner->currentFrame() == 1;
}

}  // namespace

void game_mc_31::showPassion() {
    rt::DisplayObject* owner = levelOwner();
    if (!levelShown() || !owner) return;
    if (!idle(part("obstacle1_mc")) || !idle(part("obstacle2_mc"))) {
        // The retry uses the same handle as the normal schedule, so the cancel in init stops
        // whichever of the two is pending.
        bonusTimeOut = runtime().scheduler().callLater(*owner, kRetryMs, [this] { showPassion(); });
        return;
    }
    owner->setMouseEnabled(false);
    // With the mouse disabled, hit_mc no longer hears the mouse-up, so the hold is released by
    // hand. Otherwise Press would stay true and onBarTick would go on filling the bar.
    endHold();
    if (level == 1 && bonusId == 2) {
        rt::Clip* item = part("bonus2");
        rt::Clip* companion = part("bonus1_1");
        if (item && companion) setChildIndex(*item, childIndex(*companion));
    }
    if (rt::Clip* banner = part("bonus_mc")) {
        banner->setVisible(true);
        banner->gotoAndPlay(1);
    }
    if (bonusId == 1) {
        if (rt::Clip* item = part("bonus1")) {
            item->gotoAndStop(kOffered);
            item->buttonMode = true;
            item->addEventListener(rt::events::kClick, rt::Handler::bind<&game_mc_31::onBonus1>(*this));
        }
    } else if (rt::Clip* item = part("bonus2")) {
        item->gotoAndStop(kOffered);
        item->buttonMode = true;
        item->addEventListener(rt::events::kClick, rt::Handler::bind<&game_mc_31::onBonus2>(*this));
    }
    // From here on bonusId names the next window, not the open one: 2 while the first is open, 3
    // while the second is. endPassion relies on this to pick the item to reset.
    ++bonusId;
    if (level == 1 && firstBonus) {
        firstBonus = false;
        showHint(kPassionHintFrame, kPassionHintMs, passionHintTimeout);
    }
    if (clockTimer) {
        // The count has to restart from zero, because onClockUpdate reads it both for the
        // countdown and for the 80-tick limit.
        clockTimer->reset();
        clockTimer->start();
    }
}

void game_mc_31::onClockUpdate() {
    int ticks = clockTimer ? clockTimer->currentCount() : 0;
    if (levelShown()) {
        rt::Clip* item = part("bonus1");
        // The open item is recognised by standing on frame 2. A tap moves it off that frame, so
        // its countdown is no longer updated even if the clock still runs.
        if (!item || item->currentFrame() != kOffered) item = part("bonus2");
        if (item && item->currentFrame() == kOffered)
            if (rt::Clip* countdown = item->child<rt::Clip>("clock_mc"))
                countdown->gotoAndStop(std::max(1, rules::countdownFrame(ticks, countdown->totalFrames())));
    }
    if (ticks >= kPassionTicks) endPassion();
}

void game_mc_31::onBonus1() {
    rt::Clip* item = part("bonus1");
    rt::Clip* companion = part("bonus1_1");
    if (!item || !companion) return;
    // Dropping the listener on the first tap keeps a second tap from restarting the scene and the
    // 5 s close delay.
    item->removeEventListener(rt::events::kClick, rt::Handler::bind<&game_mc_31::onBonus1>(*this));
    if (level == 1) {
        item->gotoAndStop("slip");
        companion->gotoAndStop(1);
    } else if (level == 2) {
        item->gotoAndPlay(3);
        companion->gotoAndPlay(3);
    } else {
        item->gotoAndStop(3);
        companion->gotoAndPlay(3);
    }
    // From here the 5 s timeout alone closes window 1. With the clock running, a tap at 1 s would
    // end the window at 6 s and again at 8 s, and bonusId would still be 2, so the second window
    // would be scheduled twice.
    if (clockTimer) clockTimer->stop();
    bonusTapped();
}

void game_mc_31::onBonus2() {
    rt::Clip* item = part("bonus2");
    rt::Clip* companion = part("bonus2_1");
    if (!item || !companion) return;
    item->removeEventListener(rt::events::kClick, rt::Handler::bind<&game_mc_31::onBonus2>(*this));
    if (level == 1) {
        item->gotoAndPlay(3);
        companion->gotoAndStop(1);
    } else if (level == 2) {
        item->gotoAndPlay(3);
        companion->gotoAndPlay(3);
    } else {
        if (rt::Clip* fountain = part("fountain_mc")) {
            setChildIndex(*item, childIndex(*fountain));
            // The fountain's index is read again because the move above may have shifted it.
            setChildIndex(*companion, childIndex(*fountain));
        }
        item->gotoAndPlay(4);
        companion->gotoAndPlay(3);
    }
    bonusTapped();  // window 2's clock keeps running
}

// Shared end of both tap handlers. Setting bonusActivity blocks new holds and makes coupleDisturb
// choose "event_action". The points are not given here: the scene clips call bonusScore when their
// action lands.
void game_mc_31::bonusTapped() {
    bonusActivity = true;
    passionTimeout.cancel();
    if (auto* owner = levelOwner())
        passionTimeout = runtime().scheduler().callLater(*owner, kCloseAfterTapMs, [this] { endPassion(); });
    unlockAchievement("ACH_6");
}

void game_mc_31::resetItem(const char* itemName, const char* companionName) {
    rt::Clip* item = part(itemName);
    rt::Clip* companion = part(companionName);
    if (!item || !companion) return;
    if (level == 3 && item->currentFrame() != kOffered) return;  // a tapped level-3 item plays its scene on
    // A scene cut short before it stopped its own "Nudge" loop must not leave it playing.
    if (item->currentFrame() > kOffered || companion->currentFrame() > 1)
        kit::SoundManager::callBack(movie()).removeSound("Nudge");
    companion->gotoAndStop(1);
    item->gotoAndStop(1);
}

// Closes the open window, reached from the clock at 80 ticks or from the timeout 5 s after a tap.
// In window 2 both can happen: a tap at 1 s closes it at 6 s, and the clock calls again at 8 s.
// That second call schedules nothing, as bonusId is 3.
void game_mc_31::endPassion() {
    if (!levelShown()) return;
    if (auto* owner = levelOwner()) owner->setMouseEnabled(true);
    bonusActivity = false;
    if (rt::Clip* couple = part("couple_mc")) couple->gotoAndStop(level == 1 ? "kissin" : "idle");
    if (!levelOver) {
        if (bonusId == 2) {
            // An untapped item still has its click listener, which has to go before the item
            // returns to frame 1.
            if (rt::Clip* item = part("bonus1"))
                item->removeEventListener(rt::events::kClick, rt::Handler::bind<&game_mc_31::onBonus1>(*this));
            resetItem("bonus1", "bonus1_1");
        } else if (bonusId == 3) {
            if (rt::Clip* item = part("bonus2"))
                item->removeEventListener(rt::events::kClick, rt::Handler::bind<&game_mc_31::onBonus2>(*this));
            resetItem("bonus2", "bonus2_1");
        }
    }
    passionTimeout.cancel();
    if (bonusId == 2)
        if (auto* owner = levelOwner())
            bonusTimeOut = runtime().scheduler().callLater(*owner, kSecondPassionMs, [this] { showPassion(); });
    // onClockTick skips alerts while this banner is visible, so hiding it lets the watchers act
    // again.
    if (auto* banner = childByName("bonus_mc")) banner->setVisible(false);
}

// Run by the stallfall_73 script at its frame 45. During a tapped window bonusActivity is set, so
// the couple goes to "event_action" here, not to "separate".
void game_mc_31::lvl1Task1Reaction() {
    if (rt::Clip* bench = part("bench_mc")) bench->gotoAndPlay("shake");
    coupleDisturb();
}

}  // namespace heart_tangle
