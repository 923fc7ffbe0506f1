/*
 * Builds the walkers of a level and puts them into the hallway. makeWalker creates the clip and
 * hands it to its lane; the create methods then choose x, set the heading, store a reference and
 * attach the per-frame step. Side, lane, heading and position come largely from random draws, so
 * the order of those calls affects the layout a given random sequence produces. Guys and the queen
 * prefer a free slot of the school and fall back to a computed place when none is left.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/hallway.h"
#include "games/Perky_Pemma/rules/walk_rules.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "runtime/movie/movie.h"
#include "runtime/time/random.h"

namespace perky_pemma {

using rules::Lane;
using rules::WalkerType;

// Returns null if the lane or the library clip is missing, and callers then skip the walker. The
// lane owns the new clip; the returned pointer is only borrowed, and the controller keeps it as a
// Ref.
Walker* Controller::makeWalker(std::string_view className, WalkerType type, Lane lane, double ownSpeed) {
    rt::Clip* layer = laneClip(lane);
    auto made = movie().library().make<Walker>(className);
    if (!layer || !made) return nullptr;
    made->type = type;
    made->currentLane = lane;
    made->actualSpeed = ownSpeed;
    made->setY(laneHeight / 2);
    manageScaling(*made, rules::laneScale(type, lane));
    return &layer->add(std::move(made));
}

// The heading must be stored first, because towardsRight decides both the sign of the step and the
// label that follow.
void Controller::setDirection(Walker& w, rules::Towards towards) {
    w.moveTowards = towards;
    w.speed = rules::walkerStep(w.actualSpeed, w.towardsRight());
    w.gotoAndStop(w.towardsRight() ? "runright" : "runleft");
}

void Controller::manageScaling(Walker& walker, double scale) { walker.setScale(scale); }

// Switches pointer input off for the walker and its children, so neither takes a click.
void Controller::addMouseEvent(Walker& guy) {
    guy.setMouseEnabled(false);
    guy.setMouseChildren(false);
}

void Controller::createTeacher() {
    for (int i = 0; i < totalTeachers; ++i) {
        int side = coin();
        int r = movie().random().below(rules::kSideSpread);
        // Side, spread and heading are drawn before the clip is made, so a clip that fails to load
        // does not change how many draws this pass uses.
        rules::Towards towards = rules::towardsOf(coin());
        (void)slotsArray.takeAt(draw());  // a teacher uses up a slot without standing on it
        Walker* t = makeWalker("Teacher", WalkerType::Teacher, Lane::Second, teacherSpeed);
        if (!t) continue;
        t->setX(rules::sideStartX(side, r));
        setDirection(*t, towards);
        teachersArray.emplace_back(t);
        createTeacherMovement(*t);
    }
}

void Controller::createGeeks() {
    for (int i = 0; i < totalGeeks; ++i) {
        int side = coin();
        int r = movie().random().below(rules::kSideSpread);
        rules::Towards towards = rules::towardsOf(coin());
        Walker* g = makeWalker("Geek", WalkerType::Geek, Lane::Second, geekSpeed);
        if (!g) continue;
        g->setX(rules::sideStartX(side, r));
        setDirection(*g, towards);
        geeksArray.emplace_back(g);
        createGeekMovement(*g);
    }
}

// Makes the starting guys or, with isKilled set, replacements for a lost one. Replacements repeat
// the type of the last one killed and get their place from replacementGuyX.
void Controller::createHotGuys(int totalHot, bool isKilled) {
    for (int i = 0; i < totalHot; ++i) {
        int type;
        if (isKilled) {
            type = lastKilledType;
        } else {
            // Cycles through the types: 0 gives 1, 1 gives 2, 2 gives 3, and 3 goes back to 1. The
            // counter is a member, so the cycle carries on across calls.
            hotTypeNum = hotTypeNum % 3 + 1;
            type = hotTypeNum;
        }
        if (type < 1 || type > 3) type = 1;  // no guy of another type exists
        Lane lane = rules::sideLane(coin());
        rules::Towards towards = rules::towardsOf(coin());
        Walker* guy = makeWalker("Guy" + std::to_string(type), WalkerType::HotGuy, lane, guySpeed);
        if (!guy) continue;
        guy->typeGuy = type;
        if (isKilled) {
            checkWhereToPlaceHotGuy(*guy);
            (void)slotsArray.takeAt(draw());
        } else if (auto slot = slotsArray.takeAt(draw())) {
            // Slots are offsets within the school, so its current scroll position is added.
            guy->setX(schoolX() + *slot);
        } else {
            guy->setX(rules::noSlotGuyX(coorFlag, schoolX(), schoolW(), draw()));
        }
        setDirection(*guy, towards);
        addMouseEvent(*guy);
        hotGuysArray.emplace_back(guy);
        createGuyMovement(*guy);
    }
}

void Controller::checkWhereToPlaceHotGuy(Walker& hotguy) {
    hotguy.setX(rules::replacementGuyX(schoolX(), schoolW(), draw()));
}

void Controller::createPromQueen() {
    if (totalPromQueenCreated >= levelCount(levelPromQueens)) return;
    // Lowered at once so that the next check does not make a second queen; fadeStep raises it
    // again when this one has gone and the quota allows more.
    canCreatePromQueen = false;
    // coorFlag picks the end of the slot list, just as it picks the end that queensEndOutOfSight
    // tests.
    auto slot = coorFlag == 0 ? slotsArray.takeFirst() : slotsArray.takeLast();
    Lane lane = rules::sideLane(coin());
    rules::Towards towards = rules::towardsOf(coin());
    Walker* queen = makeWalker("PromQueen", WalkerType::Queen, lane, promSpeed);
    if (!queen) return;
    queen->setX(slot ? schoolX() + *slot : rules::noSlotQueenX(coorFlag, schoolX(), schoolW()));
    setDirection(*queen, towards);
    // Counted only once the clip exists, so a failed creation does not use up the level's quota.
    ++totalPromQueenCreated;
    promQueen = rt::Ref<Walker>(queen);
    createPromQueenMovement(*queen);
}

void Controller::createCheerLeaders(int cheerNum, bool isKilled) {
    for (int i = 0; i < cheerNum; ++i) {
        canCreateCheerLeader = false;
        Lane lane = rules::sideLane(coin());
        rules::Towards towards = rules::towardsOf(coin());
        Walker* cheer = makeWalker("CheerLeader", WalkerType::CheerLeader, lane, cheerSpeed);
        if (!cheer) continue;
        // Here isKilled separates a later arrival, placed by the school's x and her own width,
        // from a starting cheerleader with a drawn position. checkToCreateRivals passes true.
        if (isKilled)
            checkWhereToPlaceCheer(*cheer);
        else
            cheer->setX(rules::startingCheerX(schoolX(), schoolW(), draw()));
        setDirection(*cheer, towards);
        ++totalCheerCreated;
        cheerLeadersArray.emplace_back(cheer);
        createCheerMovement(*cheer);
    }
}

void Controller::checkWhereToPlaceCheer(Walker& cheer) {
    cheer.setX(rules::replacementCheerX(schoolX(), cheer.width()));
}

// The whole group shares one heading and one base x, so it starts as a formation. The boy's lane
// is drawn before the girls are made, and he is placed from the same base.
void Controller::createFamousFourGroup() {
    rules::Towards towards = rules::towardsOf(coin());
    int boyLane = coin();
    double base = rules::groupBaseX(coorFlag, schoolX(), schoolW());
    for (const rules::GroupPlace& place : rules::famousFourPlaces(base)) {
        Walker* girl = makeWalker("FamousFour", WalkerType::FamousFour, place.lane, famousFourSpeed);
        if (!girl) continue;
        girl->setX(place.x);
        setDirection(*girl, towards);
        famousFourArray.emplace_back(girl);
        createFamousFourMovement(*girl);
    }
    rules::GroupPlace place = rules::specialBoyPlace(base, boyLane);
    Walker* boy = makeWalker("SpecialBoy", WalkerType::SpecialBoy, place.lane, specialBoySpeed);
    if (!boy) return;
    boy->setX(place.x);
    setDirection(*boy, towards);
    addMouseEvent(*boy);
    // turn compares walkers with this reference to find the leader of the group, so it must be set
    // before he takes his first step.
    specialBoy = rt::Ref<Walker>(boy);
    createSpecialBoyMovement(*boy);
}

// Each kind is bound to its own step handler here and in the methods below. For queens,
// cheerleaders and the famous four, fadeStep later removes the listener with an equal binding, so
// the two places must name the same method.
void Controller::createTeacherMovement(Walker& w) {
    w.addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::moveTeacher>(*this));
}
void Controller::createGeekMovement(Walker& w) {
    w.addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::moveGeek>(*this));
}
void Controller::createGuyMovement(Walker& w) {
    w.addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::moveGuy>(*this));
}
void Controller::createPromQueenMovement(Walker& w) {
    w.addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::movePromQueen>(*this));
}
void Controller::createCheerMovement(Walker& w) {
    w.addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::moveCheer>(*this));
}
void Controller::createFamousFourMovement(Walker& w) {
    w.addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::moveFamousFour>(*this));
}
void Controller::createSpecialBoyMovement(Walker& w) {
    w.addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::moveSpecialBoy>(*this));
}

}  // namespace perky_pemma
