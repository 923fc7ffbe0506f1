/*
 * Handles a geek or teacher touching the heroine. checkCollisionWithPlayer tests the touch, ends a
 * running flirt, shows the crash on both characters, opens the pop-up and takes the toll in
 * followers. Both tolls go through the same one-follower removal, which a teacher's bump repeats.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include <algorithm>

#include "games/Perky_Pemma/rules/bump.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"

namespace perky_pemma {

void Controller::checkCollisionWithPlayer(Walker& walker) {
    Player* p = player.get();
    if (!levelRunning || !p) return;
    std::string label = p->currentLabel();
    rt::DisplayObject* herArea = p->hitarea();
    rt::DisplayObject* itsArea = walker.hitarea();
    if (!rules::bumpable(label) || !rules::walkerBumps(walker.currentLabel()) || !herArea || !itsArea ||
        !herArea->hitTestObject(*itsArea) || !p->canMove)
        return;
    stopAttack();
    hasCrashed = true;
    p->crashed = true;
    walker.gotoAndStop(walker.towardsRight() ? "expright" : "expleft");
    bool geek = walker.type == rules::WalkerType::Geek;
    showCaughtPopUp(geek ? "geek" : "teacher");
    if (geek)
        removeFollowersWhenHitWithGeek();
    else
        removeFollowersWhenHitWithTeacher();
    // The side she faced when touched; ending a flirt above keeps that side.
    p->gotoAndStop(rules::bumpLabel(label));
    // The touch test requires canMove, so clearing it keeps a walker that still overlaps her from
    // taking a second toll.
    p->canMove = false;
    resetAllSpeed();
}

void Controller::removeFollowersWhenHitWithGeek() {
    Player* p = player.get();
    if (!p || followerArray.empty()) return;
    p->guysAttracted = std::max(0, p->guysAttracted - 1);
    showFollowerCount();
    if (Follower* oldest = followerArray.front().get()) {
        oldest->gotoAndStop("blank");
        oldest->removed = true;
        takeOff(*oldest);
    }
    // The entry goes even if its ref is empty, so the list shrinks by one whenever guysAttracted
    // is lowered.
    followerArray.erase(followerArray.begin());
}

void Controller::removeFollowersWhenHitWithTeacher() {
    // The toll is worked out once from the starting size, because each pass of the loop shortens
    // followerArray.
    int toll = rules::followerToll(rules::WalkerType::Teacher, static_cast<int>(followerArray.size()));
    for (int i = 0; i < toll; ++i) removeFollowersWhenHitWithGeek();
}

}  // namespace perky_pemma
