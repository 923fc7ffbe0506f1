/*
 * Runs the tug of war between the heroine and her rivals over the guy in currentGuyTarget.
 * checkToAttack collects the rivals on him, createOtherGirlsAttack turns them towards him and
 * draws their lasers, and startMiniGame puts up the bar and starts the timer. Two inputs then move
 * the same bar: ticks in deductMinigameBar push it towards kBarLost, and taps in incrementBar pull
 * it towards kBarWon. They share canClick and miniGameClickCount, which each tick renews and each
 * tap updates.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/duel.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "games/Perky_Pemma/screens/minigame_bar.h"
#include "kit/sound/sound_manager.h"
#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"

namespace perky_pemma {

namespace {

constexpr rt::Color kRivalLaser = 0xFF0000;
constexpr double kLaserBlur = 5, kLaserThickness = 2;
constexpr double kBarRight = 80, kBarLift = 40;

}  // namespace

void Controller::checkToAttack(Walker& attacker) {
    Walker* guy = currentGuyTarget.get();
    // The screen edges are inclusive, so a girl exactly on one may join. The isAttacking test
    // keeps out a girl who is already fighting.
    if (!guy || attacker.isAttacking || attacker.x() < rules::kScreenLeft || attacker.x() > rules::kScreenRight) return;
    if (guy->type == rules::WalkerType::SpecialBoy) {
        guy->attackersArray = famousFourArray;  // one girl on screen brings the whole group
    } else {
        guy->attackersArray.emplace_back(&attacker);
    }
    if (attacker.type != rules::WalkerType::CheerLeader || cheerMiniPopupCount >= 1) return;
    // initLevel leaves this count alone, so starting another level does not by itself bring the
    // pop-up back.
    ++cheerMiniPopupCount;
    showMiniGamePopUp();  // pauses, opens it, holds the god-mode bar; its own script resumes play
}

void Controller::createOtherGirlsAttack() {
    Walker* guy = currentGuyTarget.get();
    rt::Clip* layer = clip("cheerlazerlane1");
    if (!guy) return;
    // Cleared once before the loop because createCheerLaserShot only adds a line; clearing for
    // each girl would leave just the last one's laser.
    if (layer) clearCheerLaserShot(*layer);
    for (const auto& ref : guy->attackersArray) {
        Walker* girl = ref.get();
        if (!girl) continue;
        girl->isAttacking = true;
        // Saved before show replaces it with a halt label.
        girl->preLabel = girl->currentLabel();
        // Turns her towards the guy: with him at 300 and her at 500 she shows "lhalt". Equal
        // positions also give "lhalt".
        girl->show(guy->x() <= girl->x() ? "lhalt" : "rhalt");
        if (layer) createCheerLaserShot(*layer, *girl);
    }
    startMiniGame();
}

void Controller::startMiniGame() {
    Walker* guy = currentGuyTarget.get();
    Player* p = player.get();
    if (!guy || !p) return;
    if (guy->currentLabel() == "runright") guy->show("attackedright");
    if (guy->currentLabel() == "runleft") guy->show("attackedleft");
    p->currLabel = p->currentLabel();
    isMiniGameStarted = true;
    if (guy->type == rules::WalkerType::HotGuy) {
        // The handler is removed before the heart goes to "blank", because the meter is looked up
        // inside mc_heart and may not be found on that frame.
        if (auto* meter = guy->find("mc_heart.innerheart"))
            meter->removeEventListener(rt::events::kEnterFrame,
                                       rt::Handler::bind<&Controller::decrementPlayerEnergy>(*this));
        if (auto* heart = dynamic_cast<rt::Clip*>(guy->childByName("mc_heart"))) heart->gotoAndStop("blank");
    }
    attachMiniGameBar();
    startMiniWarWithCheerLeader(rules::kDuelTickMs);
}

void Controller::attachMiniGameBar() {
    Walker* guy = currentGuyTarget.get();
    rt::Clip* holder = clip("mc_miniholder");
    // Both conditions are needed: if the flag is set but the ref has gone empty, a new bar is
    // still made.
    if (!guy || !holder || (guy->minibarCreated && guy->minibar)) return;
    auto made = movie().library().make<MinigameBar>(MinigameBar::kClassName);
    if (!made) return;
    // The bar sits in mc_miniholder rather than in the guy, so his origin is converted through
    // global coordinates. If that gives (300, 400) and he is 200 high, the bar lands at (380,
    // 240).
    rt::Point at = holder->globalToLocal(guy->localToGlobal({0, 0}));
    made->setPosition(at.x + kBarRight, at.y - (guy->height() - kBarLift));
    made->removed = false;
    // The holder takes ownership here and made is left empty, so the code below works through the
    // returned reference, and the guy keeps only a ref.
    MinigameBar& bar = holder->add(std::move(made));
    bar.gotoAndStop(rules::kBarStart);
    guy->minibar = rt::Ref<rt::Clip>(&bar);
    guy->minibarCreated = true;
}

void Controller::startMiniWarWithCheerLeader(double interval) {
    // The assignment destroys the timer of an earlier duel, if there was one.
    decrementTimer = std::make_unique<rt::Timer>(*this, interval);
    decrementTimer->addEventListener(rt::events::kTimer, rt::Handler::bind<&Controller::deductMinigameBar>(*this));
    decrementTimer->start();
    // Listens for the click, while startLevel bound the same button's mouse-down to attackHotGuy,
    // so one full press can reach both handlers.
    if (auto* flirt = game_.find("mc_hud.flirt_btn"))
        flirt->addEventListener(rt::events::kClick, rt::Handler::bind<&Controller::incrementBar>(*this));
}

void Controller::deductMinigameBar() {
    Walker* guy = currentGuyTarget.get();
    if (!levelRunning || !guy) return;
    // The tap allowance and energyGained are renewed before the pause test, so a paused tick still
    // refreshes them but neither advances the counter nor moves the bar.
    canClick = true;
    miniGameClickCount = 0;
    std::vector<rules::WalkerType> rivals;
    for (const auto& ref : guy->attackersArray)
        if (Walker* girl = ref.get()) rivals.push_back(girl->type);
    rules::DuelTick tick = rules::duelTick(guy->type == rules::WalkerType::SpecialBoy, rivals, fullHeart);
    energyGained = tick.energyGained;
    if (gamePaused) return;
    ++minigameCounter;
    rt::Clip* bar = guy->minibar.get();
    if (!bar) return;
    int next = rules::pushedFrame(bar->currentFrame(), minigameCounter, tick.cadence);
    // An unchanged frame means that no push is due on this tick.
    if (next == bar->currentFrame()) return;
    if (next >= rules::kBarLost && decrementTimer) {
        // The timer is only stopped, not reset to null, because this code runs inside its tick.
        decrementTimer->removeEventListener(rt::events::kTimer,
                                            rt::Handler::bind<&Controller::deductMinigameBar>(*this));
        decrementTimer->stop();
    }
    bar->gotoAndStop(std::min(next, rules::kBarLost));
}

void Controller::incrementBar() {
    if (!levelRunning || gamePaused || !_canFlirt) return;
    Walker* guy = currentGuyTarget.get();
    rt::Clip* bar = guy ? guy->minibar.get() : nullptr;
    if (rt::Clip* energy = energyBar()) energy->gotoAndStop(energy->currentFrame() - 1);
    bool godMode = player && player->godMode;
    normalIncrement = godMode ? rules::kGodModePull : rules::kPull;
    if (!bar) return;
    // duelTap gets the allowance and click count and returns their new values, which must be
    // stored even when the tap does not win, as the next tap is judged by them.
    rules::TapResult tap = rules::duelTap(bar->currentFrame(), canClick, miniGameClickCount, godMode);
    canClick = tap.canClick;
    miniGameClickCount = tap.clickCount;
    if (!tap.won) {
        bar->gotoAndStop(tap.barFrame);
        return;
    }
    bar->gotoAndStop(rules::kBarWon);
    outThrowOpponent();
    auto& sounds = kit::SoundManager::callBack(movie());
    sounds.removeAllSounds();
    sounds.playSound("Level1_3", true);
    endDuelInput();
}

// Shuts off both inputs that move the bar, so neither a late tap nor a late tick can change a duel
// already won.
void Controller::endDuelInput() {
    if (auto* flirt = game_.find("mc_hud.flirt_btn"))
        flirt->removeEventListener(rt::events::kClick, rt::Handler::bind<&Controller::incrementBar>(*this));
    if (decrementTimer) {
        decrementTimer->removeEventListener(rt::events::kTimer,
                                            rt::Handler::bind<&Controller::deductMinigameBar>(*this));
        decrementTimer->stop();
    }
}

void Controller::createCheerLaserShot(rt::Clip& mc, Walker& cheer) {
    Walker* guy = currentGuyTarget.get();
    rt::Container* space = mc.parent();
    // Both ends of the line are taken from mc_ref children, so nothing is drawn if either
    // character lacks one.
    if (!guy || !space || !guy->mcRef() || !cheer.mcRef()) return;
    // With the layer at its parent's origin, points converted to the parent's space can be used
    // directly as drawing coordinates.
    mc.setPosition(0, 0);
    // The glow colour carries an extra low byte, set to full: 0xFF0000 shifted by 8 and joined
    // with 0xFF gives 0xFF0000FF. The line style takes the unshifted value.
    mc.setFilters({rt::GlowFilter{.color = (kRivalLaser << 8) | 0xFF, .blurX = kLaserBlur, .blurY = kLaserBlur}});
    rt::Point from = space->globalToLocal(guy->mcRef()->localToGlobal({0, 0}));
    rt::Point to = space->globalToLocal(cheer.mcRef()->localToGlobal({0, 0}));
    mc.graphics().lineStyle(kLaserThickness, kRivalLaser);
    mc.graphics().moveTo(from.x, from.y);
    mc.graphics().lineTo(to.x, to.y);
}

void Controller::clearCheerLaserShot(rt::Clip& mc) { mc.graphics().clear(); }

}  // namespace perky_pemma
