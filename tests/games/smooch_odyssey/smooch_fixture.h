#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/module_fixture.h"
#include "tests/support/temp_dir.h"

namespace smooch_odyssey::test {

/// The module started headless through the driver, alone or from the hub, with helpers that play it.
/// Times given to at() are milliseconds from the start of play, 2000 ms after the play screen opened.
struct SmoochFixture : test_support::ModuleFixture {
    std::filesystem::path dir = test_support::freshDir("smooch");
    double playStart = 0;

    void start(bool throughHub = false) { startModule("smooch_odyssey", dir, KISSHUB_MODULES_DIR, throughHub); }

    /// The store file of the module, written before it starts.
    void writeStore(const std::string& json) {
        std::filesystem::create_directories(dir / "smooch_odyssey");
        std::ofstream(dir / "smooch_odyssey" / "gameId.json") << json;
    }
    /// What the store file holds now.
    nlohmann::json onDisk() {
        std::ifstream in(dir / "smooch_odyssey" / "gameId.json");
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    std::string lives() { return text("GameScreen.ui.txt_life"); }

    /// From the start screen to the play screen of a level (through how-to-play for the first),
    /// then on to the start of play.
    void toLevel(int level) {
        tap("StartScreen.ui.playBtn");
        tap("SelectionScreen.ui.level_" + std::to_string(level));
        if (level == 0) tap("InstructionScreen.ui.start_btn");
        ASSERT_EQ(screen(), "GameScreen");
        playStart = runtime().now() + 2000;
    }
    /// Advances the clock to `ms` after the start of play.
    void at(double ms) {
        double wait = playStart + ms - runtime().now();
        ASSERT_GE(wait, 0) << "at(" << ms << ") lies in the past";
        std::ostringstream cmd;
        cmd.precision(17);
        cmd << "wait " << wait;
        run(cmd.str());
    }

    struct Shown {
        std::string name, colour;
        double width;
    };
    /// The bubbles on the screen, bottom first.
    std::vector<Shown> bubbles() {
        std::vector<Shown> out;
        auto* layer = dynamic_cast<rt::Container*>(find("GameScreen.bubbles"));
        if (!layer) return out;
        for (const auto& child : layer->children())
            if (auto* c = dynamic_cast<rt::Clip*>(child.get()); c && c->className() == "Bubble")
                out.push_back({c->name(), c->currentLabel(), c->width()});
        return out;
    }
    /// Taps every bubble of the colour (any colour for ""), topmost first; how many were tapped.
    int pop(const std::string& colour = "pink") {
        std::vector<Shown> shown = bubbles();
        int n = 0;
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (colour.empty() || it->colour == colour) {
                tap("GameScreen.bubbles." + it->name);
                ++n;
            }
        return n;
    }
    /// Plays on in 100-ms steps until `ms` after the start of play, tapping every pink bubble at each
    /// step while the play screen lasts.
    void popUntil(double ms, const std::string& colour = "pink") {
        while (screen() == "GameScreen" && runtime().now() + 100 <= playStart + ms) {
            pop(colour);
            run("wait 100");
        }
        if (screen() == "GameScreen") at(ms);
    }
};

}  // namespace smooch_odyssey::test
