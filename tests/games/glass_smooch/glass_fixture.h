#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <variant>
#include <vector>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/timeline/clip.h"
#include "tests/support/driver_lines.h"
#include "tests/support/module_fixture.h"
#include "tests/support/temp_dir.h"

namespace glass_smooch::test {

/// The module started headless through the driver, alone or from the hub, with helpers that play it.
struct GlassFixture : test_support::ModuleFixture {
    std::filesystem::path dir = test_support::freshDir("glass");

    /// A store file of the module, written before it starts.
    void writeStarData(const std::string& json) {
        std::filesystem::create_directories(dir / "glass_smooch");
        std::ofstream(dir / "glass_smooch" / "starData.json") << json;
    }
    nlohmann::json starData() {
        std::ifstream in(dir / "glass_smooch" / "starData.json");
        return nlohmann::json::parse(in);
    }
    void start(bool throughHub = false) { startModule("glass_smooch", dir, KISSHUB_MODULES_DIR, throughHub); }
    /// From the hub's splash to the module's title by game button 1.
    void openFromHub() { run("wait 5000\nreach 1 yes\ntap root.tap_click\ntap root.levelSelect.firstScreen.game1_btn\nwait 1"); }

    /// Controls and labelled art of the shown screen that lie under the top banner or the hub's own
    /// controls (mute button, home button, promotion sticker), by path.
    std::vector<std::string> layoutFaults() {
        static const rt::Rect kHubAreas[] = {{290, 0, 444, 80}, {952, 12, 60, 60}, {12, 704, 110, 52}, {850, 545, 174, 155}};
        std::vector<std::string> faults;
        std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
            if (!o.visible()) return;
            const auto* face = std::get_if<rt::RoundRect>(&o.art());
            bool needed = o.buttonMode || dynamic_cast<const rt::TextField*>(&o) || (face && !face->label.empty());
            if (needed)
                for (const rt::Rect& area : kHubAreas)
                    if (o.bounds().intersects(area)) faults.push_back(o.path());
            if (const auto* c = dynamic_cast<const rt::Container*>(&o))
                for (const auto& child : c->children()) walk(*child);
        };
        if (rt::DisplayObject* shown = find(screen())) walk(*shown);
        return faults;
    }

    /// From the title (once its intro is over) to the play screen of a level (1 to 4).
    void toLevel(int level) {
        run("wait 1600");
        tap("StartScreen.ui.start_btn");
        tap("SelectionScreen.ui.t_" + std::to_string(level));
        ASSERT_EQ(screen(), "GameScreen");
    }
    /// Runs frames until the play screen's guess has begun.
    void awaitGuess() {
        for (int i = 0; i < 24 * 60; ++i) {
            if (frame("GameScreen.ui") == 3) return;
            run("frames 1");
        }
        FAIL() << "the guess never began";
    }
    /// Taps a box of the guess and plays the reaction out.
    void pick(char box) {
        tap(std::string("GameScreen.ui.") + box + "_mc");
        run("wait 1600");
    }
};

}  // namespace glass_smooch::test
