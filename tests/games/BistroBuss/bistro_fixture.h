#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/timeline/clip.h"
#include "tests/support/temp_dir.h"
#include "tests/support/driver_lines.h"
#include "tests/support/module_fixture.h"

namespace bistrobuss::test {

/// The module started headless through the driver, alone or from the hub, with helpers that play it.
/// Times given to at() are milliseconds from the start of the kissing phase (see awaitKissing()).
struct BistroFixture : test_support::ModuleFixture {
    std::filesystem::path dir = test_support::freshDir("bistro");
    double kissStart = 0;

    /// A store file of the module, written before it starts.
    void writeStarData(const std::string& json) {
        std::filesystem::create_directories(dir / "BistroBuss");
        std::ofstream(dir / "BistroBuss" / "starData.json") << json;
    }
    void start(bool throughHub = false) { startModule("BistroBuss", dir, KISSHUB_MODULES_DIR, throughHub); }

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
