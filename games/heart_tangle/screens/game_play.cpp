// A level's play: its start, the hold, the bar, the clock and alerts, catches and the level end.
#include <string>

#include "games/heart_tangle/rules/play_rules.h"
#include "games/heart_tangle/screens/game_mc_31.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/text_field.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/time/random.h"
#include "runtime/time/tweens.h"

namespace heart_tangle {

namespace {

constexpr int kMinGap = 14, kMaxGap = 16;
constexpr double kClockMs = 1000, kBarMs = 500, kFirstPassionMs = 25000, kAlertHintMs = 4000;
constexpr double kPassionTickMs = 100;
// Repeat count of clockTimer, which makes the 8 s window together with the 100 ms tick above.
constexpr int kPassionTicks = 80;
constexpr double kPlaneX = 410, kPlaneY = 140, kPlaneFromX = 610, kPlaneFromY = 100, kPlaneReturnSeconds = 1;
// The first two are frames of girl_mc, the last two are frames of a watcher's inObstacle_mc.
// checkObs compares both clips by these numbers, so the art must keep this frame order.
constexpr int kGirlIdle = 1, kGirlActing = 2, kStare = 3, kCaught = 4;

kit::SoundManager& sounds(rt::Movie& movie) { return kit::SoundManager::callBack(movie); }

}  // namespace

// The hold area doubles as the owner of the level's timers and of the per-frame catch test. Where
// it is missing, this returns null and callers schedule nothing.
rt::DisplayObject* game_mc_31::levelOwner() const { return childByName("hit_mc"); }

int game_mc_31::randRange(int min, int max) { return rules::randRange(min, max, movie().random().next()); }

// Unlike levels 2 and 3, this one does not call init on entry. The clock, the timers and the hold
// listeners wait until the instructions are dismissed.
void game_mc_31::enterLevel1() {
    stop();
    if (auto* banner = childByName("bonus_mc")) banner->setVisible(false);
    if (rt::Clip* inst = part("inst_mc")) {
        inst->buttonMode = true;
        inst->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::onInstructions>(*this));
    }
    sounds(movie()).playSound("Level1");
    logEvent("Start Screen");
    sendService("HIDEYOYO");
}

// The first press turns from page 1 to page 2, the second starts the level. showHint reuses the
// same clip on frames 3, 4 and 5, which match neither branch, so a hint can't start the level
// again.
void game_mc_31::onInstructions() {
    rt::Clip* inst = part("inst_mc");
    if (!inst) return;
    if (inst->currentFrame() == 1) {
        inst->gotoAndStop(2);
    } else if (inst->currentFrame() == 2) {
        inst->setVisible(false);
        init(kMinGap, kMaxGap);
        if (auto* hit = levelOwner()) {
            hit->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::level1Press>(*this));
            hit->addEventListener(rt::events::kMouseUp, rt::Handler::bind<&game_mc_31::level1Release>(*this));
        }
        startCatchTest();
    }
}

void game_mc_31::enterLevel2() {
    stop();
    init(kMinGap, kMaxGap);
    if (auto* banner = childByName("bonus_mc")) banner->setVisible(false);
    sounds(movie()).removeAllSounds();
    sounds(movie()).playSound("Level2");
    if (auto* hit = levelOwner()) {
        hit->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::level2Press>(*this));
        hit->addEventListener(rt::events::kMouseUp, rt::Handler::bind<&game_mc_31::level2Release>(*this));
    }
    logEvent("Start Screen");
    startCatchTest();
    sendService("HIDEYOYO");
}

void game_mc_31::enterLevel3() {
    stop();
    sounds(movie()).removeAllSounds();
    sounds(movie()).playSound("Level3");
    if (auto* banner = childByName("bonus_mc")) banner->setVisible(false);
    init(kMinGap, kMaxGap);
    if (auto* hit = levelOwner()) {
        hit->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::level2Press>(*this));
        // Level 3 shares level 2's press but needs its own release, which also resets the
        // fountain.
        hit->addEventListener(rt::events::kMouseUp, rt::Handler::bind<&game_mc_31::level3Release>(*this));
    }
    startCatchTest();
    sendService("HIDEYOYO");
    logEvent("Start Screen");
}

// Puts the level state back to its start and creates the timers. The state is reset even without a
// hold area, but then no timer is made. It has to run before play, since onClockTick, checkObs and
// the passion code read what it sets.
void game_mc_31::init(int minGap, int maxGap) {
    kissCnt = timerCnt = val = 0;
    life = 1;
    bonusActivity = levelOver = false;
    fisrtObstacle = firstBonus = true;
    bonusId = 1;
    levelEnded = winPlayed = losePlayed = false;
    // Picks which of the two watchers is alerted first; onClockTick alternates from there.
    obs = randRange(1, 2);
    mc = part("obstacle" + std::to_string(obs) + "_mc");
    // The seconds for this level. at() throws if level lies outside timerArr.
    showtime = timerArr.at(static_cast<size_t>(level));
    if (auto* field = child<rt::TextField>("timer_txt")) field->setText(std::to_string(showtime));
    time = rules::alertTimes(minGap, maxGap, [this] { return movie().random().next(); });
    // Both handles may still hold a call from an earlier run of the level, which would open or
    // close a window at the wrong moment.
    bonusTimeOut.cancel();
    passionTimeout.cancel();
    rt::DisplayObject* owner = levelOwner();
    if (!owner) return;
    rt::Scheduler& scheduler = runtime().scheduler();
    clockInterval.cancel();
    clockInterval = scheduler.every(*owner, kClockMs, [this] { onClockTick(); });
    bonusTimeOut = scheduler.callLater(*owner, kFirstPassionMs, [this] { showPassion(); });
    barTimer = std::make_unique<rt::Timer>(*owner, kBarMs);
    barTimer->addEventListener(rt::events::kTimer, rt::Handler::bind<&game_mc_31::onBarTick>(*this));
    barTimer->start();
    // Created but not started: showPassion resets and starts it for each window.
    clockTimer = std::make_unique<rt::Timer>(*owner, kPassionTickMs, kPassionTicks);
    clockTimer->addEventListener(rt::events::kTimer, rt::Handler::bind<&game_mc_31::onClockUpdate>(*this));
}

void game_mc_31::startCatchTest() {
    if (auto* owner = levelOwner())
        owner->addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&game_mc_31::checkObs>(*this));
}

// Runs once a second. It counts showtime down for display and timerCnt up for comparison, starts
// at most one alert per tick, and decides the level when the time is used up.
void game_mc_31::onClockTick() {
    --showtime;
    ++timerCnt;
    if (auto* field = child<rt::TextField>("timer_txt")) field->setText(std::to_string(showtime));
    if (val < static_cast<int>(time.size()) && timerCnt >= time[static_cast<size_t>(val)]) {
        // Advances even if the banner suppresses the alert, so an alert due during a passion
        // window is dropped, not delayed. One due at 30 s, with window 1 open from 25 s to 33 s,
        // does not happen, and obs keeps its value for the next one.
        ++val;
        auto* banner = childByName("bonus_mc");
        if (banner && !banner->visible()) {
            if (level == 1 && fisrtObstacle) {
                showHint(obs == 1 ? 3 : 4, kAlertHintMs, hintTimeout);
                fisrtObstacle = false;
            }
            rt::Clip* watcher = part("obstacle" + std::to_string(obs) + "_mc");
            if (rt::Clip* inner = watcher ? watcher->child<rt::Clip>("inObstacle_mc") : nullptr) inner->gotoAndStop("alert");
            // checkObs tests just this one watcher, the one alerted last.
            mc = watcher;
            obs = obs == 1 ? 2 : 1;
        }
    }
    if (timerCnt >= timerArr.at(static_cast<size_t>(level))) {
        timerCnt = 0;
        clockInterval.cancel();
        rt::Clip* bar = part("kissBar_mc");
        // Running out of time is still a win if the bar has reached kTimeLimitWinFrame; a full bar
        // is not needed.
        if (bar && bar->currentFrame() >= rules::kTimeLimitWinFrame) {
            playWin();
        } else {
            levelOver = true;
            playLose();
        }
    }
}

// Shows one frame of the instruction clip for `ms`, then hides it. Each kind of hint passes its
// own handle.
void game_mc_31::showHint(int frame, double ms, rt::TimerHandle& handle) {
    rt::Clip* inst = part("inst_mc");
    rt::DisplayObject* owner = levelOwner();
    if (!inst || !owner) return;
    inst->gotoAndStop(frame);
    inst->setVisible(true);
    // A hint lets presses through to the hold area below it.
    inst->setMouseEnabled(false);
    inst->setMouseChildren(false);
    // Without this, an earlier hide pending on the same handle would cut the new hint short.
    handle.cancel();
    handle = runtime().scheduler().callLater(*owner, ms, [this] {
        if (rt::Clip* i = part("inst_mc")) i->setVisible(false);
    });
}

// Fires every 500 ms and counts just the ticks that find Press true, so a 3 s hold adds about 6 to
// kissCnt.
void game_mc_31::onBarTick() {
    if (!Press) return;
    ++kissCnt;
    if (rt::Clip* bar = part("kissBar_mc")) bar->gotoAndStop(rules::barFrame(kissCnt));
    checkBreakUpBar();
}

// Feeds the same counter as a held tick, so a bonus can fill the bar and win the level by itself.
void game_mc_31::bonusScore() {
    kissCnt += rules::kBonusGain;
    if (rt::Clip* bar = part("kissBar_mc")) bar->gotoAndStop(rules::barFrame(kissCnt));
    checkBreakUpBar();
}

void game_mc_31::checkBreakUpBar() {
    rt::Clip* bar = part("kissBar_mc");
    if (!bar || bar->currentFrame() < rules::kBarFrames) return;
    // Stopping the timer ends counting from holds, but bonusScore can still arrive here with a
    // full bar. The winPlayed latch then keeps the end animation from starting over.
    if (barTimer) barTimer->stop();
    playWin();
}

void game_mc_31::playWin() {
    if (winPlayed) return;
    winPlayed = true;
    if (rt::Clip* anim = part("gameComplete_mc")) anim->gotoAndPlay("play");
}

void game_mc_31::playLose() {
    if (losePlayed) return;
    losePlayed = true;
    if (rt::Clip* anim = part("gameOver_mc")) anim->gotoAndPlay("play");
}

void game_mc_31::level1Press() {
    rt::Clip* couple = part("couple_mc");
    // Frame 1 is the couple's undisturbed state. While a reaction or a tapped bonus scene plays,
    // the press is ignored and Press keeps its value.
    if (!couple || couple->currentFrame() != 1 || bonusActivity || levelOver) return;
    Press = true;
    if (rt::Clip* girl = part("girl_mc")) girl->gotoAndStop("playin");
    planeFlies();
}

void game_mc_31::level1Release() {
    Press = false;
    if (rt::Clip* girl = part("girl_mc")) girl->gotoAndStop("idle");
    // endHold calls this without a preceding press too, and the test keeps a resting plane from
    // flying in again.
    if (!planeResting()) goBackOrigin();
}

void game_mc_31::level2Press() {
    Press = true;
    rt::Clip* girl = part("girl_mc");
    rt::Clip* couple = part("couple_mc");
    // The girl starts acting from idle only, so a press does not cut off a reaction that she or
    // the couple is still playing.
    if (girl && couple && girl->currentFrame() == kGirlIdle && couple->currentFrame() == 1 && !bonusActivity &&
        !levelOver)
        girl->gotoAndStop(kGirlActing);
}

void game_mc_31::level2Release() {
    Press = false;
    if (rt::Clip* girl = part("girl_mc")) girl->gotoAndStop(kGirlIdle);
}

void game_mc_31::level3Release() {
    Press = false;
    // The girl returns to idle from the acting frame only, so letting go does not interrupt the
    // frame 3 reaction that shockedcouple_130 can start.
    if (rt::Clip* girl = part("girl_mc"); girl && girl->currentFrame() == kGirlActing) girl->gotoAndStop(kGirlIdle);
    if (rt::Clip* fountain = part("fountain_mc")) fountain->gotoAndStop(1);
}

// Calls the release that each level registered for mouse-up, so a forced end leaves the scene as a
// real one would.
void game_mc_31::endHold() {
    if (level == 1) level1Release();
    else if (level == 3) level3Release();
    else level2Release();
}

void game_mc_31::planeFlies() {
    if (auto* copy = childByName("duplicatePlane_mc")) copy->setVisible(false);
    rt::Clip* plane = part("plane_mc");
    if (!plane) return;
    // The plane moves to its flight frame before inPlane_mc is looked up on it.
    plane->gotoAndStop(2);
    if (rt::Clip* flight = plane->child<rt::Clip>("inPlane_mc")) flight->gotoAndPlay(planeFrm);
}

bool game_mc_31::planeResting() const {
    rt::Clip* plane = part("plane_mc");
    return !plane || plane->currentFrame() == 1;
}

void game_mc_31::goBackOrigin() {
    rt::Clip* plane = part("plane_mc");
    if (!plane) return;
    if (rt::Clip* flight = plane->child<rt::Clip>("inPlane_mc")) flight->gotoAndStop(1);
    // Frame 1 makes planeResting true at once, so another release during the 1 s glide doesn't
    // restart it.
    plane->gotoAndStop(1);
    // Sets the resting place, (410, 140). The tween then starts from (610, 100) and eases back to
    // this same point.
    plane->setPosition(kPlaneX, kPlaneY);
    (void)runtime().tweens().to(*plane, {.seconds = kPlaneReturnSeconds,
                                          .to = {{rt::Prop::X, kPlaneX}, {rt::Prop::Y, kPlaneY}},
                                          .from = {{rt::Prop::X, kPlaneFromX}, {rt::Prop::Y, kPlaneFromY}},
                                          .ease = rt::Ease::BackOut});
}

void game_mc_31::coupleDisturb() {
    if (rt::Clip* couple = part("couple_mc")) couple->gotoAndStop(bonusActivity ? "event_action" : "separate");
}

// Runs every frame. A catch needs all three at once: the alerted watcher inside the catch window,
// its inner clip on the stare frame, and the girl on the acting frame.
void game_mc_31::checkObs() {
    rt::Clip* watcher = mc.get();
    rt::Clip* girl = part("girl_mc");
    if (!watcher || !girl) return;
    auto* inner = watcher->child<rt::Clip>("inObstacle_mc");
    if (!inner || !rules::inCatchWindow(watcher->x()) || inner->currentFrame() != kStare ||
        girl->currentFrame() != kGirlActing)
        return;
    // Leaving the stare frame first means the next frame's test fails, so one stare costs at most
    // one life.
    inner->gotoAndStop(kCaught);
    playerLife();
}

// `life` is the number of the icon to lose next, starting at 1. The third catch marks life3_mc and
// raises it to 4, which is past 3 and loses the level.
void game_mc_31::playerLife() {
    rt::Clip* girl = part("girl_mc");
    if (!girl || girl->currentFrame() == kGirlIdle) return;
    if (rt::Clip* icon = part("life" + std::to_string(life) + "_mc")) icon->gotoAndStop(2);
    ++life;
    if (level == 1 && !planeResting()) goBackOrigin();
    girl->gotoAndStop(kGirlIdle);
    if (life > 3) {
        levelOver = true;
        playLose();
    }
}

// Called before the jump to an end frame, while hit_mc can still be found by name to remove the
// catch test from it.
void game_mc_31::stopLevelWork() {
    timerCnt = 0;
    clockInterval.cancel();
    if (auto* owner = levelOwner())
        owner->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&game_mc_31::checkObs>(*this));
    if (barTimer) barTimer->stop();
}

// Called by the game_Complt_94 script at its frame 25. gameOver shares the levelEnded latch, so if
// both end animations are running, the first to finish decides.
void game_mc_31::gameComplete() {
    if (levelEnded) return;
    levelEnded = true;
    // Raised before the jump, so the "lvlcomplete" frame already sees the next number, which is 4
    // after level 3. gameOver leaves level as it is.
    ++level;
    stopLevelWork();
    sounds(movie()).removeAllSounds();
    gotoAndStop("lvlcomplete");
}

void game_mc_31::gameOver() {
    if (levelEnded) return;
    levelEnded = true;
    stopLevelWork();
    sounds(movie()).removeAllSounds();
    gotoAndStop("lvlover");
}

}  // namespace heart_tangle
