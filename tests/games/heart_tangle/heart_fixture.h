#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "games/heart_tangle/screens/game_mc_31.h"
#include "games/heart_tangle/screens/main_timeline.h"
#include "hub/package_class.h"
#include "kit/host/host.h"
#include "kit/sound/sound_manager.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"
#include "tests/support/driver_lines.h"
#include "tests/support/temp_dir.h"

namespace heart_tangle::test {

/// Records the keys a module relays, in place of the hub.
struct KeyHost : kit::Host {
    std::vector<std::string> keys;
    void unlockAchievement(const std::string& key) override { keys.push_back(key); }
};

inline constexpr const char* kAllOpen =
    R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[1,1,1],"stars":[0,0,0]})";

/// The module file run alone by the driver with a chosen store, a recording host and fixed random
/// values; levels are started by taps and held through driver lines, as a player does.
struct HeartFixture : ::testing::Test {
    std::ostringstream out;
    std::filesystem::path dir = test_support::freshDir("heart-tangle");
    std::unique_ptr<app::Driver> driver;
    KeyHost host;
    const std::string game = "loader.root.game_mc";

    /// `store`: the stored "heartTangle" (empty: a first run); `random`: the values of the random source.
    void start(const std::string& store = kAllOpen, const std::string& random = "0.5") {
        if (!store.empty()) {
            std::filesystem::create_directories(dir / "heart_tangle");
            std::ofstream(dir / "heart_tangle" / "heartTangle.json") << store;
        }
        app::SessionOptions o{.dataDir = dir, .modulesDir = KISSHUB_MODULES_DIR, .module = "heart_tangle"};
        driver = std::make_unique<app::Driver>(o, [](rt::Movie& m) { return hub::makeHub(m); }, out);
        run("random " + random + "\nwait 1\nframes 3");
        enter([&] { root().setPackageClass(&host); });
        run("tap loader.root.intro.intro_mc.play_btn\nframes 2");
    }
    /// From the level select: level n started (level 1 through its two instruction pages).
    void level(int n) {
        run("tap " + game + ".btn_" + std::to_string(n));
        if (n == 1) run("tap " + game + ".inst_mc\ntap " + game + ".inst_mc");
        levelAt = runtime().now();
    }
    /// Runs on until `ms` after the level's play started.
    void until(double ms) { wait(levelAt + ms - runtime().now() + 0.001); }  // lands just past ms
    double levelAt = 0;
    void run(const std::string& lines) { test_support::runLines(*driver, lines, &out); }
    void press() { run("press " + game + ".hit_mc"); }
    void release() { run("release " + game + ".hit_mc"); }
    void wait(double ms) { run("wait " + std::to_string(ms)); }
    rt::Runtime& runtime() { return driver->session().runtime(); }
    template <class F>
    void enter(F&& f) {
        runtime().enter(std::forward<F>(f));
    }
    MainTimeline& root() { return *dynamic_cast<MainTimeline*>(runtime().stage().find("loader.root")); }
    game_mc_31& g() { return *dynamic_cast<game_mc_31*>(runtime().stage().find(game)); }
    rt::Clip& clip(const std::string& path) { return *dynamic_cast<rt::Clip*>(runtime().stage().find(game + "." + path)); }
    bool has(const std::string& path) { return runtime().stage().find(game + "." + path) != nullptr; }
    int frameOf(const std::string& path) { return clip(path).currentFrame(); }
    int bar() { return frameOf("kissBar_mc"); }
    std::string label() { return g().currentFrameLabel(); }
    rt::Clip& inner(int watcher) { return clip("obstacle" + std::to_string(watcher) + "_mc.inObstacle_mc"); }
    bool traced(const std::string& channel, const std::string& text) { return runtime().trace().contains(channel, text); }
    int count(const std::string& channel, const std::string& text) {
        int n = 0;
        for (const rt::Trace::Line& l : runtime().trace().lines())
            if (l.channel == channel && l.details.find(text) != std::string::npos) ++n;
        return n;
    }
    bool playing(const std::string& link) {
        for (const auto& s : kit::SoundManager::callBack(g().movie()).inGameSound())
            if (s->linkName() == link) return true;
        return false;
    }
    /// Both watchers kept idle: their alerts moved past the level's end.
    void quietWatchers() {
        enter([&] { g().time.assign(13, 10000); });
    }
    /// The watched one set to stare now (watcher `n`), as its alert would leave it.
    void stare(int n) {
        enter([&] {
            g().mc = &clip("obstacle" + std::to_string(n) + "_mc");
            inner(n).gotoAndStop("stare");
        });
    }
};

}  // namespace heart_tangle::test
