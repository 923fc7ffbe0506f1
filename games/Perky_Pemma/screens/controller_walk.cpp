/*
 * Advances the walkers by one step per frame, with one handler for each kind. A typical step stops
 * on pause, adds speed to x, may turn at random, applies the hallway bounds and restarts the inner
 * animation. Direction changes go through setDirection, which keeps speed and label in line with
 * the heading. Queens, cheerleaders and the famous four also fade out here, and a finished fade
 * can allow a replacement for the first two.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/hallway.h"
#include "games/Perky_Pemma/rules/walk_rules.h"
#include "runtime/movie/movie.h"
#include "runtime/time/random.h"

namespace perky_pemma {

namespace {

Walker* walkerOf(rt::Event& frame) { return dynamic_cast<Walker*>(frame.currentTarget()); }

// A teacher showing another label stands still, which is why moveTeacher asks this before it moves
// one.
bool walkingLabel(const Walker& w) {
    std::string label = w.currentLabel();
    return label == "runleft" || label == "runright";
}

// Rebuilds each step from the kind's base speed and the walker's current heading, which drops any
// scroll shift worked in earlier.
void resetSpeeds(const std::vector<rt::Ref<Walker>>& list, double own) {
    for (const auto& ref : list)
        if (Walker* w = ref.get()) w->speed = rules::walkerStep(own, w->towardsRight());
}

}  // namespace

// Returns true when the caller must skip this frame. It also stops the inner animation, which the
// step handlers start again on the first frame after the pause.
bool Controller::pausedStep(Walker& w) {
    if (!gamePaused) return false;
    if (rt::Clip* inner = w.inner()) inner->stop();
    return true;
}

void Controller::moveTeacher(rt::Event& frame) {
    Walker* w = walkerOf(frame);
    if (!w || pausedStep(*w)) return;
    if (walkingLabel(*w)) {
        w->setX(w->x() + w->speed);
        checkCollisionWithPlayer(*w);
        applyBound(*w);
    }
    if (rt::Clip* inner = w->inner()) inner->play();
}

void Controller::moveGeek(rt::Event& frame) {
    Walker* w = walkerOf(frame);
    if (!w || pausedStep(*w)) return;
    w->setX(w->x() + w->speed);
    changeDirection(*w, rules::kTurnDrawA, rules::kTurnDrawB);
    // Collision is tested after the random turn but before the bound can move the geek, so it sees
    // the position just walked to.
    checkCollisionWithPlayer(*w);
    applyBound(*w);
    if (rt::Clip* inner = w->inner()) inner->play();
}

void Controller::moveGuy(rt::Event& frame) {
    Walker* w = walkerOf(frame);
    if (!w || pausedStep(*w)) return;
    // A guy under attack stands still but keeps animating; a dead one does neither.
    if (!w->isAttacked && !w->isDead) {
        w->setX(w->x() + w->speed);
        changeDirection(*w, rules::kTurnDrawA, rules::kTurnDrawB);
        applyBound(*w);
    }
    if (rt::Clip* inner = w->inner(); inner && !w->isDead) inner->play();
}

void Controller::movePromQueen(rt::Event& frame) {
    Walker* w = walkerOf(frame);
    if (!w || pausedStep(*w)) return;
    if (!w->isAttacking) {
        w->setX(w->x() + w->speed);
        changeDirection(*w, rules::kTurnDrawA, rules::kTurnDrawB);
        applyBound(*w);
        showWalkingLabel(*w);
    }
    if (rt::Clip* inner = w->inner()) inner->play();
    // Fading comes last because it may take the queen off the display. The handler passed must
    // match the one attached in createPromQueenMovement, or the listener could not be removed.
    fadeStep(*w, rt::Handler::bind<&Controller::movePromQueen>(*this));
}

void Controller::moveCheer(rt::Event& frame) {
    Walker* w = walkerOf(frame);
    if (!w || pausedStep(*w)) return;
    if (!w->isAttacking) {
        w->setX(w->x() + w->speed);
        changeDirection(*w, rules::kTurnDrawA, rules::kTurnDrawB);
        applyBound(*w);
    }
    if (rt::Clip* inner = w->inner()) inner->play();
    fadeStep(*w, rt::Handler::bind<&Controller::moveCheer>(*this));
}

void Controller::moveFamousFour(rt::Event& frame) {
    Walker* w = walkerOf(frame);
    if (!w || pausedStep(*w)) return;
    Walker* boy = specialBoy.get();
    // The group waits while its boy is attacked. There is no bound check here: the girls turn when
    // the boy does, through turn.
    if (!boy || !boy->isAttacked) {
        w->setX(w->x() + w->speed);
        showWalkingLabel(*w);
    }
    if (rt::Clip* inner = w->inner()) inner->play();
    fadeStep(*w, rt::Handler::bind<&Controller::moveFamousFour>(*this));
}

void Controller::moveSpecialBoy(rt::Event& frame) {
    Walker* w = walkerOf(frame);
    if (!w || pausedStep(*w)) return;
    if (!w->isAttacked && !w->isDead) {
        w->setX(w->x() + w->speed);
        applyBound(*w);
        showWalkingLabel(*w);
    }
    if (rt::Clip* inner = w->inner(); inner && !w->isDead) inner->play();
}

void Controller::showWalkingLabel(Walker& w) { w.show(w.towardsRight() ? "runright" : "runleft"); }

// Kinds without a range, and walkers that have not reached the bound they head for, are left
// alone. Otherwise the kind's rule decides whether x is set to the bound before the turn.
void Controller::applyBound(Walker& w) {
    auto range = rules::walkRange(w.type, coorFlag, schoolX(), schoolW());
    if (!range) return;
    auto bound = rules::reachedBound(w.moveTowards, w.x(), *range);
    if (!bound) return;
    switch (rules::boundRule(w.type)) {
        case rules::AtBound::SetAndTurn:
            w.setX(*bound);
            turn(w);
            break;
        case rules::AtBound::SetAndForcedTurn:
            w.setX(*bound);
            // Unlike a plain turn, this overload refuses a walker that is attacking, thrown or
            // dead, so such a walker is put at the bound but keeps its heading.
            changeDirection(w);
            break;
        case rules::AtBound::TurnInPlace:
            turn(w);
            break;
        case rules::AtBound::None:
            break;
    }
}

void Controller::turn(Walker& w) {
    setDirection(w, w.towardsRight() ? rules::Towards::Left : rules::Towards::Right);
    // The special boy leads the famous four: his new heading is copied to each girl, so he must be
    // turned first.
    if (&w != specialBoy.get()) return;
    for (const auto& ref : famousFourArray)
        if (Walker* girl = ref.get()) moveToCustomDirection(w, *girl);
}

void Controller::changeDirection(Walker& element, int counter1, int counter2) {
    if (element.isAttacking || element.thrown || element.isDead) return;
    // Both numbers are drawn before the rule is asked, so a check always uses up two draws from
    // the shared random source.
    int a = movie().random().below(counter1);
    int b = movie().random().below(counter2);
    if (rules::randomTurn(a, b)) turn(element);
}

void Controller::changeDirection(Walker& element) {
    if (element.isAttacking || element.thrown || element.isDead) return;
    turn(element);
}

void Controller::moveToCustomDirection(Walker& element, Walker& target) { setDirection(target, element.moveTowards); }

// Does nothing until canVanish is set, then counts frames and lowers the alpha until kFadeTicks is
// reached. The listener goes first, so no further step runs on a walker that has been taken off.
void Controller::fadeStep(Walker& w, const rt::Handler& step) {
    if (!w.canVanish) return;
    ++w.fadeSteps;
    w.setAlpha(rules::fadeAlpha(w.fadeSteps));
    if (w.fadeSteps < rules::kFadeTicks) return;
    w.removeEventListener(rt::events::kEnterFrame, step);
    // removeAssets may already have cleared this walker during its fade, and then it must not be
    // taken off again.
    if (!w.removed) {
        w.gotoAndStop("blank");
        takeOff(w);
        w.removed = true;
    }
    if (w.type == rules::WalkerType::Queen) {
        if (promQueen.get() == &w) promQueen.reset();
        // Another queen is allowed only while the level's quota lasts: with a quota of 2 and 1
        // created the flag is raised, with 2 created it stays down. checkToCreateRivals acts on it
        // later.
        if (totalPromQueenCreated < levelCount(levelPromQueens)) canCreatePromQueen = true;
    } else if (w.type == rules::WalkerType::CheerLeader) {
        if (totalCheerCreated < levelCount(levelCheerLeaders)) canCreateCheerLeader = true;
    }
}

void Controller::resetAllSpeed() {
    resetTeachersSpeed();
    resetGeekSpeed();
    resetGuySpeed();
    resetCheerSpeed();
    resetPromSpeed();
    resetFamousFourSpeed();
    if (levelCount(levelFamousFour) == 1) resetSpecialBoySpeed();
}

void Controller::resetTeachersSpeed() { resetSpeeds(teachersArray, teacherSpeed); }
void Controller::resetGeekSpeed() { resetSpeeds(geeksArray, geekSpeed); }
void Controller::resetGuySpeed() { resetSpeeds(hotGuysArray, guySpeed); }
void Controller::resetCheerSpeed() { resetSpeeds(cheerLeadersArray, cheerSpeed); }
void Controller::resetFamousFourSpeed() { resetSpeeds(famousFourArray, famousFourSpeed); }

void Controller::resetPromSpeed() {
    if (Walker* queen = promQueen.get()) queen->speed = rules::walkerStep(promSpeed, queen->towardsRight());
}

void Controller::resetSpecialBoySpeed() {
    if (Walker* boy = specialBoy.get()) boy->speed = rules::walkerStep(specialBoySpeed, boy->towardsRight());
}

}  // namespace perky_pemma
