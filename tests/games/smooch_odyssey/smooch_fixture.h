#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/timeline/clip.h"
#include "tests/support/driver_lines.h"
#include "tests/support/temp_dir.h"

namespace smooch_odyssey::test {

/// The module started headless through the driver, alone or from the hub, with helpers that play it.
/// Times given to at() are milliseconds from the start of play, 2000 ms after the play screen opened.
struct SmoochFixture : ::testing::Test {
    std::ostringstream out;
    std::filesystem::path dir = test_support::freshDir("smooch");
    std::unique_ptr<app::Driver> driver;
    std::string base = "loader.main.";  // where the module's screens are
    double playStart = 0;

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
    void start(bool throughHub = false) {
        app::SessionOptions o{.dataDir = dir, .modulesDir = KISSHUB_MODULES_DIR};
        app::HubFactory hub;
        if (throughHub) {
            hub = [](rt::Movie& m) { return hub::makeHub(m); };
            base = "root.gameContainer.loader.main.";
        } else {
            o.module = "smooch_odyssey";
        }
        driver = std::make_unique<app::Driver>(o, hub, out);
        if (!throughHub) run("wait 1");  // the load completes on the clock
    }
    void run(const std::string& lines) { test_support::runLines(*driver, lines, &out); }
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
