/*
 * Carries energy from a dropped heart to the player's transformation. createBonusHeart lays a
 * heart in the second lane, startHeartMotion runs on it each frame until it is touched or the
 * level is over, and increaseEnergy moves the energy bar. When the rules report a transformation,
 * increaseEnergy sets godModeAni and starts the animation, and startGodMode clears that flag and
 * switches the mode on.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/energy.h"
#include "games/Perky_Pemma/screens/gain_heart.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"

namespace perky_pemma {

void Controller::createBonusHeart(Walker& guy) {
    rt::Clip* lane = laneClip(rules::Lane::Second);
    auto made = movie().library().make<GainHeart>(GainHeart::kClassName);
    if (!levelRunning || !lane || !made) return;
    made->setPosition(guy.x(), laneHeight / 2);
    made->removed = false;
    // Position and scroll are stored as a pair, so later frames can work from the difference. A
    // heart dropped at 300 with the hallway at -100 is drawn at 250 once the hallway stands at
    // -150.
    made->floorX = guy.x();
    made->schoolX = schoolX();
    GainHeart& heart = lane->add(std::move(made));
    heart.addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::startHeartMotion>(*this));
}

void Controller::startHeartMotion(rt::Event& frame) {
    auto* heart = dynamic_cast<GainHeart*>(frame.currentTarget());
    if (!heart) return;
    auto leave = [&] {
        // Without this the handler would stay registered on a heart that has left the lane.
        heart->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::startHeartMotion>(*this));
        heart->removed = true;
        takeOff(*heart);
    };
    // It lies on the floor, so it moves only with the hallway's scroll.
    heart->setX(heart->floorX + (schoolX() - heart->schoolX));
    Player* p = player.get();
    if (levelRunning && p && heart->hitTestObject(*p)) {
        leave();
        increaseEnergy();
        // Returns at once so that the end-of-level test below cannot take the same heart off
        // again.
        return;
    }
    if (!levelRunning || currentLevelTimeLeft <= 0 || lostBy == "energy") leave();
}

// A heart picked up in god mode gives nothing, as the mode is tested before the bar is touched.
void Controller::increaseEnergy() {
    Player* p = player.get();
    rt::Clip* bar = energyBar();
    if (!p || !bar || p->godMode) return;
    rules::EnergyGain gain = rules::gainEnergy(bar->currentFrame(), bar->totalFrames(), energyGained);
    if (gain.frame != bar->currentFrame()) bar->gotoAndStop(gain.frame);
    if (gain.transform) {
        resetAllSpeed();
        godModeAni = true;
        // The transformation replaces a bump's animation, whose end would have cleared the flag.
        p->crashed = false;
        // Before her first steering frame she runs neither way; she then transforms facing right.
        p->canMove = false;
        p->gotoAndStop(p->moveLeft && !p->moveRight ? "godleft" : "godright");
        showHint(2);
    }
    energyGained = fullHeart;
}

void Controller::startGodMode() {
    Player* p = player.get();
    // Cleared before the guard, since attackHotGuy, throwPlayer and restoreHeroineLabel all stand
    // back while it is set; a level that ended during the animation must not leave it on.
    godModeAni = false;
    if (!levelRunning || !p) return;
    if (rt::Clip* godBar = clip("mc_hud.godemodebar")) godBar->gotoAndPlay(2);
    if (rt::Clip* bar = energyBar()) {
        bar->setAlpha(0);
        bar->gotoAndStop(bar->totalFrames());
    }
    p->godMode = true;
    if (auto* star = dynamic_cast<rt::Clip*>(p->childByName("mc_star"))) star->gotoAndStop("star");
}

}  // namespace perky_pemma
