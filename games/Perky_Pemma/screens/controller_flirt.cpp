#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/closest_guy.h"
#include "runtime/display/container.h"

namespace perky_pemma {

namespace {
constexpr rt::Color kPlayerLaser = 0x33FFFF;
constexpr double kLaserBlur = 5, kLaserThickness = 2;
}  // namespace

void Controller::attackHotGuy() {
    if (!levelRunning) return;
}

void Controller::leaveHotGuy() {}

void Controller::decrementPlayerEnergy(rt::Event&) {}

Walker* Controller::getClosestGuy() const {
    Player* p = player.get();
    if (!p) return nullptr;
    std::vector<Walker*> guys;
    for (const auto& ref : hotGuysArray)
        if (Walker* g = ref.get()) guys.push_back(g);
    if (Walker* boy = specialBoy.get()) guys.push_back(boy);
    std::vector<rules::GuyPlace> places;
    for (Walker* g : guys) places.push_back({g->x(), g->y(), g->isDead});
    auto best = rules::closestGuy(p->x(), p->y(), places);
    return best ? guys[*best] : nullptr;
}

double Controller::DistanceTwoPoints(double x1, double x2, double y1, double y2) const {
    return rules::distanceTwoPoints(x1, x2, y1, y2);
}

void Controller::createPlayerLaserShot(rt::Clip& layer) {
    Player* p = player.get();
    Walker* guy = currentGuyTarget.get();
    rt::Container* space = layer.parent();
    if (!p || !guy || !space || !p->mcRef() || !guy->mcRef()) return;
    layer.setPosition(0, 0);
    layer.graphics().clear();
    layer.setFilters({rt::GlowFilter{.color = (kPlayerLaser << 8) | 0xFF, .blurX = kLaserBlur, .blurY = kLaserBlur}});
    rt::Point from = space->globalToLocal(p->mcRef()->localToGlobal({0, 0}));
    rt::Point to = space->globalToLocal(guy->mcRef()->localToGlobal({0, 0}));
    layer.graphics().lineStyle(kLaserThickness, kPlayerLaser);
    layer.graphics().moveTo(from.x, from.y);
    layer.graphics().lineTo(to.x, to.y);
}

void Controller::clearPlayerLaserShot(rt::Clip& layer) { layer.graphics().clear(); }

}  // namespace perky_pemma
