#pragma once
#include "games/Perky_Pemma/screens/controller.h"
#include "runtime/time/scheduler.h"
#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {

/// A level started directly (no tutorial), every walker parked far off without its step, and the
/// heroine standing facing right, so that a test places exactly the walkers it needs.
struct PlayFixture : PerkyFixture {
    Controller& play(int n) {
        if (!movie) {
            unlockAll();
            toController();
        }
        random({0.5});
        enter([&] {
            if (auto* select = game().childByName("levelSelection")) select->destroy();
            c().initLevel(n);
            for (Walker* w : walkers()) park(*w);
            heroine().canMove = false;
        });
        frames(1);
        return c();
    }
    std::vector<Walker*> walkers() {
        std::vector<Walker*> out = c().scrollingWalkers();
        if (Walker* boy = c().specialBoy.get(); boy && std::find(out.begin(), out.end(), boy) == out.end())
            out.push_back(boy);
        return out;
    }
    void park(Walker& w) {
        for (const rt::Handler& step :
             {rt::Handler::bind<&Controller::moveTeacher>(c()), rt::Handler::bind<&Controller::moveGeek>(c()),
              rt::Handler::bind<&Controller::moveGuy>(c()), rt::Handler::bind<&Controller::movePromQueen>(c()),
              rt::Handler::bind<&Controller::moveCheer>(c()), rt::Handler::bind<&Controller::moveFamousFour>(c()),
              rt::Handler::bind<&Controller::moveSpecialBoy>(c())})
            w.removeEventListener(rt::events::kEnterFrame, step);
        w.setX(-20000);
    }
    /// A parked walker placed `dx` px from the heroine, walking the given way.
    Walker& placeAt(Walker& w, double dx, bool right = true) {
        enter([&] {
            w.setX(heroine().x() + dx);
            w.moveTowards = right ? rules::Towards::Right : rules::Towards::Left;
            w.gotoAndStop(right ? "runright" : "runleft");
        });
        return w;
    }
    Walker& guy(size_t i = 0) { return *c().hotGuysArray.at(i); }
    rt::Clip& energy() { return child("mc_hud.energybar"); }
    void setEnergy(int frame) {
        enter([&] { energy().gotoAndStop(frame); });
    }
    rt::Clip* meterOf(Walker& w) { return dynamic_cast<rt::Clip*>(w.find("mc_heart.innerheart")); }
    rt::Point flirtButton() { return centreOf("mc_hud.flirt_btn"); }
    void pressFlirt() { press(flirtButton()); }
    void releaseFlirt() { release(flirtButton()); }
    void tapFlirt() { tap(flirtButton()); }
    /// Whether her movement step is registered (adding it again changes nothing when it is).
    bool heroineSteps() {
        auto step = rt::Handler::bind<&Controller::movePlayerLeftOrRight>(c());
        size_t before = runtime.scheduler().enterFrameCount();
        bool had = false;
        enter([&] {
            heroine().addEventListener(rt::events::kEnterFrame, step);
            had = runtime.scheduler().enterFrameCount() == before;
            if (!had) heroine().removeEventListener(rt::events::kEnterFrame, step);
        });
        return had;
    }
};

}  // namespace perky_pemma::test
