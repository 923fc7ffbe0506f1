/*
 * Drives the watcher cycle from one timer and turns each step that PlayRules reports into frames,
 * sounds and pauses. startCycle sets the timer, onObstacleTick hands each tick to the rules and
 * shows the outcome, and a finished cycle starts the next. A catch stops the timer and the kiss
 * listeners until onCatchPauseOver begins a fresh cycle or opens the lose screen. Walkers run on
 * tweens of their own, which some levels halt while a walker watches.
 */
#include "games/BistroBuss/screens/game_screen.h"
#include "games/BistroBuss/screens/screen_calls.h"
#include "kit/screens/array_utils.h"
#include "kit/sound/sound_manager.h"

namespace bistrobuss {

namespace {

using C = GameConstants;
constexpr double kHintMs = 3000;

}  // namespace

// PlayRules turns the random delay into the length of the whole cycle in ticks, which becomes the
// timer's repeat count.
void GameScreen::startCycle() {
    int delay = kit::ArrayUtils::randomIntInRange(movie().random(), C::MAX_OBSTACLE_DELAY, C::MIN_OBSTACLE_DELAY);
    int ticks = rules_->startCycle(delay);
    _obstacleTimer->reset();  // one clock, reused for every cycle
    _obstacleTimer->setRepeatCount(ticks);
    _obstacleTimer->start();
}

// The watcher is read before obstacleTick moves the rules on, so the frame changes below apply to
// the one this tick belongs to. Without a clip the rules get position 0.
void GameScreen::onObstacleTick() {
    int watcher = rules_->currentObstacle();
    rt::Clip* who = watcherClip(watcher);
    switch (rules_->obstacleTick(_obstacleTimer->currentCount(), who ? who->x() : 0)) {
        case PlayRules::Step::Deferred:
            _obstacleTimer->setRepeatCount(rules_->cycleTicks());  // the look and the end move back with the alert
            break;
        case PlayRules::Step::Alert:
            if (who) who->gotoAndStop(3);
            if (stopsWalking(watcher)) pauseWalk(watcher);
            showHintOnce();
            break;
        case PlayRules::Step::Look:
            if (who) who->gotoAndStop(4);
            break;
        case PlayRules::Step::Caught:
            if (who) who->gotoAndStop(4);
            onCaught();
            break;
        case PlayRules::Step::End:
            _obstacleTimer->stop();
            if (who) who->gotoAndStop(2);
            if (stopsWalking(watcher)) resumeWalk(watcher);  // after the frame change, which rebuilds the legs
            startCycle();
            break;
        case PlayRules::Step::None: break;
    }
}

// showedOnce is set only once the clip is found, so an alert without it leaves the showing for a
// later one.
void GameScreen::showHintOnce() {
    if (rules_->level() != 0 || showedOnce) return;
    rt::Clip* hint = part(levelClip(), "inst_mc");
    if (!hint) return;
    showedOnce = true;
    hint->gotoAndStop(2);
    hint->setVisible(true);
    hintHide_ = runtime().scheduler().callLater(*this, kHintMs, [this] {
        if (rt::Clip* h = part(levelClip(), "inst_mc")) h->setVisible(false);
    });
}

void GameScreen::onCaught() {
    const PlayRules::Catch& caught = rules_->lastCatch();
    if (rt::Clip* heart = part(UI(), "heart_" + std::to_string(caught.heart))) heart->play();
    if (stopsWalking(caught.watcher)) pauseWalk(caught.watcher);
    if (!caught.voice.empty()) kit::SoundManager::callBack(movie()).playSound(caught.voice, false);
    if (rt::Clip* who = watcherClip(caught.watcher)) who->gotoAndStop(4);
    _obstacleTimer->stop();
    // With the timer stopped and this group suspended, neither a watcher tick nor a kiss listener
    // runs until onCatchPauseOver.
    suspendAllFromGroup(kKissGroup);
    // Owned by the screen: a lose or win screen opened meanwhile leaves this call unrun.
    pause_ = runtime().scheduler().callLater(*this, C::OBSTACLE_CAUGHT_TIME * 1000.0, [this] { onCatchPauseOver(); });
}

// Only Resume starts a cycle and turns the kiss listeners back on; on Lost both stay off while the
// lose screen opens.
void GameScreen::onCatchPauseOver() {
    int watcher = rules_->lastCatch().watcher;
    switch (rules_->catchPauseOver()) {
        case PlayRules::PauseEnd::Resume:
            if (rt::Clip* who = watcherClip(watcher)) who->gotoAndStop(2);
            if (stopsWalking(watcher)) resumeWalk(watcher);
            startCycle();
            resumeAllFromGroup(kKissGroup);
            break;
        case PlayRules::PauseEnd::Lost: showLose(); break;
        case PlayRules::PauseEnd::None: break;
    }
}

bool GameScreen::stopsWalking(int watcher) const {
    unsigned level = rules_->level();
    return (level == 1 || level == 2) && watcher >= 2;
}

rt::TweenHandle& GameScreen::walkTween(int field) {
    if (field == 2) return _myEnemy2;
    if (field == 3) return _myEnemy3;
    return _myEnemy1;
}

void GameScreen::startWalkers() {
    for (const PlayRules::Walker& w : PlayRules::walkers(rules_->level())) {
        rt::Clip* walker = part(levelClip(), w.name);
        if (!walker || w.tweenField < 1 || w.tweenField > 3) continue;
        walks_[static_cast<size_t>(w.tweenField - 1)] = {walker, walker->x(), w.targetX, true};
        walkLeg(w.tweenField);
    }
}

// One leg of a walk: straight to the far end in five seconds, then mirrored and back, for as long as the screen lives.
void GameScreen::walkLeg(int field) {
    Walk& walk = walks_[static_cast<size_t>(field - 1)];
    rt::Clip* walker = walk.walker.get();
    if (!walker) return;
    // Each leg replaces the stored handle, so pauseWalk acts on the leg in progress. With home 100
    // and target 400, the first leg ends at 400, the callback mirrors the clip and clears outward,
    // and the next ends at 100.
    walkTween(field) = runtime().tweens().to(
        *walker, {.seconds = PlayRules::kWalkSeconds,
                  .to = {{rt::Prop::X, walk.outward ? walk.targetX : walk.homeX}},
                  .ease = rt::Ease::Linear,
                  .onComplete =
                      [this, field] {
                          Walk& w = walks_[static_cast<size_t>(field - 1)];
                          if (rt::Clip* c = w.walker.get()) c->setScaleX(-c->scaleX());
                          w.outward = !w.outward;
                          walkLeg(field);
                      },
                  .owner = this});
}

// Watcher n moves on tween field n - 1, so watcher 2 pauses _myEnemy1. Callers check stopsWalking
// first, which keeps the watcher at 2 or more and the field at 1 or more.
void GameScreen::pauseWalk(int watcher) {
    walkTween(watcher - 1).pause();
    if (rt::Clip* legs = part(watcherClip(watcher), "mc")) legs->stop();
}

void GameScreen::resumeWalk(int watcher) {
    walkTween(watcher - 1).resume();
    if (rt::Clip* legs = part(watcherClip(watcher), "mc")) legs->play();
}

}  // namespace bistrobuss
