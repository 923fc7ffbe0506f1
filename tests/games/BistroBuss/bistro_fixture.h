#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "hub/hub_settings.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/timeline/clip.h"
#include "tests/support/temp_dir.h"
#include "tests/support/driver_lines.h"

namespace bistrobuss::test {

/// The module started headless through the driver, alone or from the hub, with helpers that play it.
/// Times given to at() are milliseconds from the start of the kissing phase (see awaitKissing()).
struct BistroFixture : ::testing::Test {
    std::ostringstream out;
    std::filesystem::path dir = test_support::freshDir("bistro");
    std::unique_ptr<app::Driver> driver;
    std::string base = "loader.main.";  // where the module's screens are
    double kissStart = 0;

    /// A store file of the module, written before it starts.
    void writeStarData(const std::string& json) {
        std::filesystem::create_directories(dir / "BistroBuss");
        std::ofstream(dir / "BistroBuss" / "starData.json") << json;
    }
    void start(bool throughHub = false) {
        app::SessionOptions o{.dataDir = dir, .modulesDir = KISSHUB_MODULES_DIR, .settingKeys = hub::hubSettingKeys()};
        app::HubFactory hub;
        if (throughHub) {
            hub = [](rt::Movie& m) { return hub::makeHub(m); };
            base = "root.gameContainer.loader.main.";
        } else {
            o.module = "BistroBuss";
        }
        driver = std::make_unique<app::Driver>(o, hub, out);
        if (!throughHub) run("wait 1");  // the load completes on the clock
    }
    void run(const std::string& lines) { test_support::runLines(*driver, lines); }
    rt::Runtime& runtime() { return driver->session().runtime(); }
    rt::DisplayObject* find(const std::string& path) { return runtime().stage().find(base + path); }
    rt::Clip* clip(const std::string& path) { return dynamic_cast<rt::Clip*>(find(path)); }
    int frame(const std::string& path) {
        rt::Clip* c = clip(path);
        return c ? c->currentFrame() : 0;
    }
    std::string text(const std::string& path) {
        auto* t = dynamic_cast<rt::TextField*>(find(path));
        return t ? t->text() : "<none>";
    }
    bool traced(const std::string& channel, const std::string& fragment) {
        return runtime().trace().contains(channel, fragment);
    }
    size_t count(const std::string& channel, const std::string& fragment) {
        size_t n = 0;
        for (const auto& l : runtime().trace().channelLines(channel))
            if (l.find(fragment) != std::string::npos) ++n;
        return n;
    }
    /// The screen now shown (StartScreen, SelectionScreen, ...), or "" when none.
    std::string screen() {
        auto* main = dynamic_cast<rt::Container*>(runtime().stage().find(base.substr(0, base.size() - 1)));
        if (!main) return "";
        for (const auto& child : main->children())
            if (child->onStage()) return child->name();
        return "";
    }
    void tap(const std::string& path) { run("tap " + base + path); }

    /// From the title to the play screen of a level, through the instructions for the first.
    void toLevel(int level) {
        tap("StartScreen.ui.start_btn");
        tap("SelectionScreen.ui.t_" + std::to_string(level));
        if (level == 0) tap("InstructionScreen.ui.start_btn");
        ASSERT_EQ(screen(), "GameScreen");
    }
    /// Picks a dish, then runs frames until the kissing phase has begun; its start is kissStart.
    void pickAndServe(int dish = 1) {
        run("wait 300");
        tap("GameScreen.ui.holder_mc.level.menu_mc.item_" + std::to_string(dish));
        awaitKissing();
    }
    void awaitKissing() {
        for (int i = 0; i < 24 * 10; ++i) {
            rt::DisplayObject* button = find("GameScreen.ui.kiss_btn");
            if (button && button->mouseEnabled()) {
                kissStart = runtime().now();
                return;
            }
            run("frames 1");
        }
        FAIL() << "the kissing phase never began";
    }
    /// Advances the clock to `ms` after the start of the kissing phase.
    void at(double ms) {
        double wait = kissStart + ms - runtime().now();
        ASSERT_GE(wait, 0) << "at(" << ms << ") lies in the past";
        std::ostringstream cmd;
        cmd.precision(17);
        cmd << "wait " << wait;
        run(cmd.str());
    }
    void press() { run("press " + base + "GameScreen.ui.kiss_btn"); }
    void release() { run("release " + base + "GameScreen.ui.kiss_btn"); }
    /// Kisses in the safe part of each watcher cycle until `points` are earned, the watcher delay
    /// being 10 s throughout (random 0.25) and no catch: ticks 1 to 11 of every 16-second cycle.
    void earn(int points, double fromCycle = 0) {
        for (int cycle = static_cast<int>(fromCycle); points > 0; ++cycle) {
            int now = std::min(points, 11);
            at(cycle * 16000.0 + 500);
            press();
            at(cycle * 16000.0 + now * 1000.0 + 500);
            if (screen() == "GameScreen") release();  // the last point may have opened the win screen
            points -= now;
        }
    }
    /// Plays as a careful player: holds the kiss button while no watcher is alert or looking, in
    /// quarter-second steps, until the play screen has gone; `each` runs at every step.
    void kissSafely(const std::function<void()>& each = {}) {
        bool down = false;
        for (int step = 0; step < 4 * 200 && screen() == "GameScreen"; ++step) {
            bool watched = false;
            for (int w = 1; w <= 4; ++w) {
                int f = frame("GameScreen.ui.holder_mc.level.enemy_" + std::to_string(w));
                watched = watched || f == 3 || f == 4;
            }
            if (watched == down) {
                watched ? release() : press();
                down = !watched;
            }
            if (each) each();
            run("wait 250");
        }
    }
};

}  // namespace bistrobuss::test
