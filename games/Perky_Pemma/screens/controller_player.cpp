/*
 * Creates the player and handles running, scrolling and dodging. movePlayer turns the pointer
 * position into direction flags, and movePlayerLeftOrRight reads those flags on every frame to
 * move the player or the school behind. Walker speeds are adjusted along with the scrolling so
 * that they fit the moving background. A dodge shifts the player down, and a repeating timer
 * brings the player back once the rules allow it. Attack shots are cleared and redrawn around both
 * shifts.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/dodge.h"
#include "games/Perky_Pemma/rules/hallway.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/movie/movie.h"

namespace perky_pemma {

namespace {
// Time between two attempts to return from a dodge, in milliseconds.
constexpr double kDodgeTickMs = 1000;
}  // namespace

void Controller::createPlayer() {
    rt::Clip* lane = laneClip(rules::Lane::Second);
    auto made = movie().library().make<Player>("Player");
    if (!lane || !made) return;
    Player& p = lane->add(std::move(made));
    p.gotoAndStop("rhalt");
    // The position is relative to the lane, so the lane's own x is subtracted: a lane at x -100
    // needs the screen centre plus 100.
    p.setPosition(rules::kScreenCentre - lane->x(), laneHeight / 2);
    player = rt::Ref<Player>(&p);
    if (auto* text = dynamic_cast<rt::TextField*>(game_.find("mc_hud.txt_target")))
        text->setText(std::to_string(p.guysAttracted) + "/" + std::to_string(target));
    addPlayerOnEnterFrame();
    addKeyBoardEvent();
}

void Controller::addPlayerOnEnterFrame() {
    if (Player* p = player.get())
        p->addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::movePlayerLeftOrRight>(*this));
}

// Rivals are checked before the guard, so a due queen or cheerleader can appear even while the
// player may not move. A pointer exactly at the screen centre changes neither flag, and the player
// keeps the last direction.
void Controller::movePlayer() {
    checkToCreateRivals();
    Player* p = player.get();
    if (!p || isMiniGameStarted || isAttacking || !p->canMove || gamePaused) return;
    if (refMouseX > rules::kScreenCentre) {
        // The followers are rearranged only on a change of direction, so the old flag must be
        // tested before it is overwritten below.
        if (!p->moveRight) arrangeAllFollowersArray(false, "right");
        p->walkType = "run";
        p->moveRight = true;
        p->moveLeft = false;
    } else if (refMouseX < rules::kScreenCentre) {
        if (!p->moveLeft) arrangeAllFollowersArray(false, "left");
        p->walkType = "run";
        p->moveLeft = true;
        p->moveRight = false;
    }
}

void Controller::checkToCreateRivals() {
    if (canCreatePromQueen && queensEndOutOfSight()) createPromQueen();
    if (canCreateCheerLeader) createCheerLeaders(1, true);
}

// Tells whether the end where a queen would enter is off screen. With a width of 800, flag 0 needs
// the school's x at -800 or less. For the other flag, a school at -1000 that is 3000 wide gives
// 1200, which is at least 800, so the right end is far enough away.
bool Controller::queensEndOutOfSight() const {
    double H = schoolX(), W = schoolW();
    return coorFlag == 0 ? H + sWidth <= 0 : H + W - sWidth >= sWidth;
}

void Controller::movePlayerLeftOrRight() {
    Player* p = player.get();
    rt::Clip* lane = laneClip(rules::Lane::Second);
    rt::Clip* hallway = school();
    if (!p || !lane || !hallway) return;
    if (currentLevel == 1 && !showedOnce && getClosestGuy()) {
        showedOnce = true;
        showHint(1);
    }
    bool blank = p->currentLabel() == "blank";
    if (gamePaused) {
        // A pause freezes the inner animation but leaves a blanked player alone; the play call at
        // the end of this method resumes it.
        if (rt::Clip* inner = p->inner(); inner && !blank) inner->stop();
        haltFollowers();
        return;
    }
    bool inLane = p->currentLane == rules::Lane::Second;
    bool right = p->moveRight && p->canMove && inLane;
    // Right wins if both flags are set, so a frame never moves the player both ways.
    bool left = !right && p->moveLeft && p->canMove && inLane;
    if (right || left) {
        // scrollStep works in screen coordinates, so the lane offset is added here and taken off
        // again when the result is stored.
        double screenX = p->x() + lane->x();
        rules::ScrollStep step =
            rules::scrollStep(hallway->x(), schoolW(), screenX, right ? rules::Run::Right : rules::Run::Left);
        hallway->setX(step.schoolX);
        p->setX(step.screenX - lane->x());
        // While the school scrolls, walkers get its shift worked into their step; when the player
        // moves instead, a shift of 0 gives them back their own pace. Any other result leaves the
        // speeds as they are.
        if (step.walkers == rules::WalkerSteps::Scrolled) setWalkerSteps(step.shift);
        if (step.walkers == rules::WalkerSteps::Own) setWalkerSteps(0);
        p->show(right ? "fastright" : "fastleft");
    }
    if (rt::Clip* inner = p->inner(); inner && !blank) inner->play();
    haltFollowers();
}

void Controller::setWalkerSteps(double shift) {
    for (Walker* w : scrollingWalkers()) w->speed = rules::walkerStep(w->actualSpeed, w->towardsRight(), shift);
}

void Controller::dodgeTeacherAndGeeks() {
    Player* p = player.get();
    if (!p || !rules::canDodge(p->y(), p->oriY, gamePaused)) return;
    rt::Clip* first = clip("lazerlane1");
    rt::Clip* second = clip("lazerlane2");
    // Shots are cleared before the player shifts and made again afterwards, and only for an attack
    // still in progress, on the layer that matches the target's lane.
    if (first) clearPlayerLaserShot(*first);
    if (second) clearPlayerLaserShot(*second);
    p->setY(p->y() + rules::kDodgeDepth);
    arrangeYPositionOfFollower();
    if (Walker* guy = currentGuyTarget.get(); guy && isAttacking) {
        rt::Clip* layer = guy->currentLane == rules::Lane::First ? first : second;
        if (layer) createPlayerLaserShot(*layer);
    }
    dodgeTimer = std::make_unique<rt::Timer>(*this, kDodgeTickMs);
    dodgeTimer->addEventListener(rt::events::kTimer, rt::Handler::bind<&Controller::backToOriginalPosition>(*this));
    dodgeTimer->start();
}

void Controller::backToOriginalPosition() {
    Player* p = player.get();
    // A refused tick returns with the listener still attached, so the next tick asks again. The
    // player therefore stays down as long as the rules see a pause or a geek or teacher too close.
    if (!p || !rules::dodgeReturnTick(dodgeCounter, gamePaused, playerAwayFromGeek())) return;
    if (dodgeTimer)
        dodgeTimer->removeEventListener(rt::events::kTimer,
                                        rt::Handler::bind<&Controller::backToOriginalPosition>(*this));
    rt::Clip* first = clip("lazerlane1");
    rt::Clip* second = clip("lazerlane2");
    if (first) clearPlayerLaserShot(*first);
    if (second) clearPlayerLaserShot(*second);
    p->setY(p->oriY);
    arrangeYPositionOfFollower();
    if (Walker* guy = currentGuyTarget.get(); guy && isAttacking) {
        rt::Clip* layer = guy->currentLane == rules::Lane::First ? first : second;
        if (layer) createPlayerLaserShot(*layer);
    }
}

// Teachers count as well as geeks. Both kinds are made in the second lane, like the player, so the
// x values can be compared without conversion. With no player the answer is true.
bool Controller::playerAwayFromGeek() const {
    Player* p = player.get();
    if (!p) return true;
    std::vector<double> crowd;
    for (const auto* list : {&geeksArray, &teachersArray})
        for (const auto& ref : *list)
            if (Walker* w = ref.get()) crowd.push_back(w->x());
    return rules::awayFromCrowd(p->x(), crowd);
}

}  // namespace perky_pemma
