/*
 * Keeps the line of won guys behind the player. followerArray runs from oldest to newest, and each
 * follower's currentSlot is turned by followerSlotArray into a distance behind her. Joining,
 * turning and changing lanes all start short tweens towards the new place, and haltFollowers makes
 * the line stand.
 */
#include "games/Perky_Pemma/screens/controller.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/time/tweens.h"

namespace perky_pemma {

namespace {

constexpr double kFollowerTweenSeconds = 0.8;

void tweenTo(Follower& f, std::vector<std::pair<rt::Prop, double>> to) {
    (void)f.runtime().tweens().to(f,
                                  {.seconds = kFollowerTweenSeconds, .to = std::move(to), .ease = rt::Ease::QuadOut});
}

}  // namespace

// The follower goes into the second lane's clip but starts outside it, on the side the guy came
// from: with a laneHeight of 80 that is y -40 from the first lane and 120 otherwise.
// animateRecentFollower then brings him in.
void Controller::attachGuyBehindPlayer(Walker& guy) {
    rt::Clip* lane = laneClip(rules::Lane::Second);
    std::string className =
        guy.type == rules::WalkerType::SpecialBoy ? "SpecialFollower" : "HotFollower" + std::to_string(guy.typeGuy);
    auto made = movie().library().make<Follower>(className);
    if (!lane || !made) return;
    made->gotoAndStop("left");
    made->setPosition(guy.x(), guy.currentLane == rules::Lane::First ? -laneHeight / 2 : laneHeight * 1.5);
    made->type = guy.typeGuy;
    // The newest stands in slot 0; older ones make room when arrangeFollowersArray is called with
    // flag true.
    made->currentSlot = 0;
    Follower& f = lane->add(std::move(made));
    followerArray.emplace_back(&f);
}

// With flag true after each arrival, three guys end in slots 2, 1 and 0, oldest first. A player
// who does not face right is treated as facing left.
void Controller::arrangeFollowersArray(bool flag) {
    Player* p = player.get();
    if (!p || followerArray.empty()) return;
    std::string_view side = p->facesRight() ? "right" : "left";
    if (Follower* newest = followerArray.back().get()) animateRecentFollower(*newest);
    // Stops before the last entry, which was handled above. Writing i + 1 keeps the unsigned
    // comparison free of a subtraction from size.
    for (size_t i = 0; i + 1 < followerArray.size(); ++i)
        if (Follower* f = followerArray[i].get()) arrangeOldFollower(*f, flag, side);
}

void Controller::arrangeAllFollowersArray(bool flag, std::string_view side) {
    for (const auto& ref : followerArray)
        if (Follower* f = ref.get()) arrangeOldFollower(*f, flag, side);
}

void Controller::arrangeOldFollower(Follower& follower, bool flag, std::string_view side) {
    Player* p = player.get();
    if (!p) return;
    if (flag) ++follower.currentSlot;
    double behind = followerSlotArray.distance(follower.currentSlot);
    bool right = side == "right";
    follower.show(right ? "right" : "left");
    // Behind depends on her direction: at x 400 with a distance of 60 he goes to 340 if she faces
    // right and to 460 if she faces left.
    tweenTo(follower, {{rt::Prop::X, right ? p->x() - behind : p->x() + behind}});
}

// Unlike the older ones he also needs a y target, because he starts outside the lane.
void Controller::animateRecentFollower(Follower& follower) {
    Player* p = player.get();
    if (!p) return;
    double behind = followerSlotArray.distance(follower.currentSlot);
    bool right = p->facesRight();
    follower.show(right ? "right" : "left");
    tweenTo(follower, {{rt::Prop::Y, p->y()}, {rt::Prop::X, right ? p->x() - behind : p->x() + behind}});
}

void Controller::arrangeYPositionOfFollower() {
    for (const auto& ref : followerArray)
        if (Follower* f = ref.get()) moveToYPosition(*f);
}

void Controller::moveToYPosition(Follower& follower) {
    if (Player* p = player.get()) tweenTo(follower, {{rt::Prop::Y, p->y()}});
}

void Controller::haltFollowers() {
    Player* p = player.get();
    if (!p) return;
    bool right = p->facesRight(), left = p->facesLeft();
    for (const auto& ref : followerArray) {
        Follower* f = ref.get();
        if (!f) continue;
        if (right) f->show("rhalt");
        if (left) f->show("lhalt");
        // The pose is set in either case, but the inner clip is frozen while the game is paused
        // and plays otherwise.
        if (rt::Clip* inner = f->inner()) gamePaused ? inner->stop() : inner->play();
    }
}

}  // namespace perky_pemma
