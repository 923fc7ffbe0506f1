/*
 * Turns presses, drags and swipes on the stage into steering, and takes the level's handlers off
 * at its end. A press on the drag area stores downPoint, and moves are measured from it until a
 * gesture is recognised; the result is a dodge or a new refMouseX. Swipes give the same results
 * directly. removeAllListener clears levelRunning and then goes through the player, the timers and
 * each group of walkers.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/steering.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "runtime/display/stage.h"

namespace perky_pemma {

namespace {

constexpr std::string_view kDragArea = "hit_btn";

// Looks at the object that was hit, not at the stage the listener sits on, so presses on other
// clips are not taken for steering.
bool onDragArea(const rt::Event& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    return target && target->name() == kDragArea;
}

}  // namespace

void Controller::addKeyBoardEvent() {
    stage_.addEventListener(rt::events::kMouseDown, rt::Handler::bind<&Controller::onMouseDown>(*this));
    stage_.addEventListener(rt::events::kMouseMove, rt::Handler::bind<&Controller::onMouseMove>(*this));
    stage_.addEventListener(rt::events::kMouseUp, rt::Handler::bind<&Controller::onMouseUP>(*this));
    stage_.addEventListener(rt::events::kSwipe, rt::Handler::bind<&Controller::onSwipe>(*this));
}

// Mirrors addKeyBoardEvent; a listener added there needs its removal here, or it would outlive the
// level.
void Controller::removeKeyBoardEvent() {
    stage_.removeEventListener(rt::events::kMouseDown, rt::Handler::bind<&Controller::onMouseDown>(*this));
    stage_.removeEventListener(rt::events::kMouseMove, rt::Handler::bind<&Controller::onMouseMove>(*this));
    stage_.removeEventListener(rt::events::kMouseUp, rt::Handler::bind<&Controller::onMouseUP>(*this));
    stage_.removeEventListener(rt::events::kSwipe, rt::Handler::bind<&Controller::onSwipe>(*this));
}

void Controller::onMouseDown(rt::PointerEvent& press) {
    if (onDragArea(press)) downPoint = press.stage;
}

// One press gives one action: downPoint is cleared as soon as a drag is recognised, and further
// moves do nothing until the next press.
void Controller::onMouseMove(rt::PointerEvent& move) {
    if (!downPoint || !onDragArea(move)) return;
    switch (rules::readDrag(downPoint->x, downPoint->y, move.stage.x, move.stage.y)) {
        case rules::DragAction::Dodge:
            dodgeTeacherAndGeeks();
            downPoint.reset();
            break;
        case rules::DragAction::RunRight:
            refMouseX = rules::kRunRight;
            downPoint.reset();
            break;
        case rules::DragAction::RunLeft:
            refMouseX = rules::kRunLeft;
            downPoint.reset();
            break;
        // The starting point is kept, so a slow drag adds up from where the press began.
        case rules::DragAction::None:
            break;
    }
}

void Controller::onMouseUP() { downPoint.reset(); }

// One swipe may both steer and dodge. Clearing downPoint keeps later moves of the same gesture
// from being read as a drag as well.
void Controller::onSwipe(rt::SwipeEvent& swipe) {
    rules::SwipeAction action = rules::readSwipe(swipe.offsetX, swipe.offsetY);
    if (action.refMouseX) refMouseX = *action.refMouseX;
    if (action.dodge) dodgeTeacherAndGeeks();
    downPoint.reset();
}

void Controller::navigatePlayer() {
    stage_.addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::movePlayer>(*this));
}

// Each handler must be removed with the same method it was added with, which is why every kind of
// walker has its own call.
void Controller::removeAllListener() {
    // Cleared first, so stopMinigame and leaveHotGuy no longer give the player her steering back
    // if they run after this, and playDeathAnimation no longer counts a guy.
    levelRunning = false;
    if (Player* p = player.get())
        p->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::movePlayerLeftOrRight>(*this));
    if (dodgeTimer)
        dodgeTimer->removeEventListener(rt::events::kTimer,
                                        rt::Handler::bind<&Controller::backToOriginalPosition>(*this));
    stage_.removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::movePlayer>(*this));
    for (const auto& ref : hotGuysArray) {
        Walker* guy = ref.get();
        if (!guy) continue;
        // A flirt may still be on when the level ends, and its meter would go on draining energy.
        if (auto* meter = guy->find("mc_heart.innerheart"))
            meter->removeEventListener(rt::events::kEnterFrame,
                                       rt::Handler::bind<&Controller::decrementPlayerEnergy>(*this));
        guy->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::moveGuy>(*this));
    }
    stage_.removeEventListener(rt::events::kMouseUp, rt::Handler::bind<&Controller::leaveHotGuy>(*this));
    removeKeyBoardEvent();
    if (levelTimeObj) levelTimeObj->stop();
    // Vanished walkers leave empty references in the lists, so each is tested before its handler
    // is removed.
    auto stopAll = [this](const std::vector<rt::Ref<Walker>>& list, const rt::Handler& step) {
        for (const auto& ref : list)
            if (Walker* w = ref.get()) w->removeEventListener(rt::events::kEnterFrame, step);
    };
    stopAll(teachersArray, rt::Handler::bind<&Controller::moveTeacher>(*this));
    if (Walker* queen = promQueen.get())
        queen->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::movePromQueen>(*this));
    stopAll(geeksArray, rt::Handler::bind<&Controller::moveGeek>(*this));
    stopAll(cheerLeadersArray, rt::Handler::bind<&Controller::moveCheer>(*this));
    stopAll(famousFourArray, rt::Handler::bind<&Controller::moveFamousFour>(*this));
    if (Walker* boy = specialBoy.get(); boy && levelCount(levelFamousFour) == 1)
        boy->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::moveSpecialBoy>(*this));
    Walker* guy = currentGuyTarget.get();
    rt::Clip* bar = guy ? guy->minibar.get() : nullptr;
    // A bar on the target means a duel was still open: its timer is stopped and the flirt button
    // is disconnected before the bar is blanked.
    if (bar) {
        if (decrementTimer) decrementTimer->stop();
        if (auto* flirt = game_.find("mc_hud.flirt_btn"))
            flirt->removeEventListener(rt::events::kClick, rt::Handler::bind<&Controller::incrementBar>(*this));
        bar->gotoAndStop("blank");
        rt::Clip* holder = clip("mc_miniholder");
        // Taken off only while it is still in the holder, the same test takeBarOff makes.
        if (holder && bar->parent() == holder) takeOff(*bar);
    }
}

}  // namespace perky_pemma
