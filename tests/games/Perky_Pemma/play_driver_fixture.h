#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "games/Perky_Pemma/screens/controller.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "hub/package_class.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"
#include "tests/support/driver_lines.h"
#include "tests/support/temp_dir.h"

namespace perky_pemma::test {

/// The module file run alone by the driver, every level unlocked; a level is started by taps, then
/// its walkers are parked far off without their steps so a test places the ones it needs, and
/// input goes in as driver commands only (the module's own code handles every press).
struct PerkyPlayDriverFixture : ::testing::Test {
    std::ostringstream out;
    std::filesystem::path dir = test_support::freshDir("perky-play-driver");
    std::unique_ptr<app::Driver> driver;
    const std::string game = "loader.root.game_mc";
    const std::string flirt = game + ".mc_hud.flirt_btn";

    void start() {
        std::filesystem::create_directories(dir / "Perky_Pemma");
        std::ofstream(dir / "Perky_Pemma" / "smo.json") << R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1]})";
        app::SessionOptions o{.dataDir = dir, .modulesDir = KISSHUB_MODULES_DIR, .module = "Perky_Pemma"};
        driver = std::make_unique<app::Driver>(o, [](rt::Movie& m) { return hub::makeHub(m); }, out);
    }
    void run(const std::string& lines) { test_support::runLines(*driver, lines); }
    rt::Runtime& runtime() { return driver->session().runtime(); }
    template <class F>
    void enter(F&& f) {
        runtime().enter(std::forward<F>(f));
    }

    /// Level `n` picked on the select and its tutorial skipped; walkers parked, the heroine standing.
    /// `stepping` names one walker that keeps its step, standing still 400 px ahead of her.
    Controller& play(int n, const std::function<Walker*(Controller&)>& stepping = {}) {
        start();
        run("random 0.5\nwait 1\nframes 3\ntap " + game + ".btn_challenge\nframes 2\ntap " + game +
            ".levelSelection.t_" + std::to_string(n - 1) + "\ntap " + game + ".tutorial.btn_skiptut\nframes 2");
        EXPECT_TRUE(c().levelRunning);
        EXPECT_EQ(c().currentLevel, n);
        enter([&] {
            Walker* kept = stepping ? stepping(c()) : nullptr;
            for (Walker* w : walkers())
                if (w != kept) park(*w);
            if (kept) {
                kept->speed = kept->actualSpeed = 0;  // a speed reset leaves him standing too
                kept->setX(c().player->x() + 400);
            }
            c().player->canMove = false;
        });
        run("frames 1");
        return c();
    }
    Controller& c() {
        return *dynamic_cast<mc_game_1*>(runtime().stage().find(game))->classObject();
    }
    std::vector<Walker*> walkers() {
        std::vector<Walker*> out = c().scrollingWalkers();
        if (Walker* boy = c().specialBoy.get(); boy && std::find(out.begin(), out.end(), boy) == out.end())
            out.push_back(boy);
        return out;
    }
    /// A walker's only listener at a level's start is its step; the module registered it, so it is
    /// dropped wholesale rather than matched.
    void park(Walker& w) {
        w.removeAllListeners();
        w.setX(-20000);
    }
    /// A parked walker placed `dx` px from the heroine, walking the given way.
    Walker& placeAt(Walker& w, double dx, bool right = true) {
        enter([&] {
            w.setX(c().player->x() + dx);
            w.moveTowards = right ? rules::Towards::Right : rules::Towards::Left;
            w.gotoAndStop(right ? "runright" : "runleft");
        });
        return w;
    }
    Walker& guy(size_t i = 0) { return *c().hotGuysArray.at(i); }
    rt::Clip& clip(const std::string& path) { return *dynamic_cast<rt::Clip*>(runtime().stage().find(game + "." + path)); }
    int energy() { return clip("mc_hud.energybar").currentFrame(); }
    void setEnergy(int frame) {
        enter([&] { clip("mc_hud.energybar").gotoAndStop(frame); });
    }
    /// The times, from `since` on, at which a channel's lines holding `text` were traced.
    std::vector<double> timesOf(const std::string& channel, const std::string& text, double since) {
        std::vector<double> at;
        for (const rt::Trace::Line& l : runtime().trace().lines())
            if (l.channel == channel && l.time >= since && l.details.find(text) != std::string::npos)
                at.push_back(l.time);
        return at;
    }
};

}  // namespace perky_pemma::test
