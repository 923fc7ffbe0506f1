#pragma once
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "hub/hub_settings.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/timeline/clip.h"
#include "tests/support/driver_lines.h"

namespace test_support {

/// A game module run through the driver, with lookups under the module's main screen (`base`, a
/// dotted path ending in ".") and reads of the trace. The fixture of each game makes `driver`.
struct ModuleFixture : ::testing::Test {
    std::ostringstream out;
    std::unique_ptr<app::Driver> driver;
    std::string base = "loader.main.";

    /// The module alone (in "loader", loaded once the clock has moved), or the hub, whose game button
    /// then loads it under "root.gameContainer.loader".
    void startModule(const std::string& module, const std::filesystem::path& dataDir, const std::string& modulesDir,
                     bool throughHub) {
        app::SessionOptions o{.dataDir = dataDir, .modulesDir = modulesDir, .settingKeys = hub::hubSettingKeys()};
        app::HubFactory hub;
        if (throughHub) {
            hub = [](rt::Movie& m) { return hub::makeHub(m); };
            base = "root.gameContainer.loader.main.";
        } else {
            o.module = module;
            base = "loader.main.";
        }
        driver = std::make_unique<app::Driver>(o, hub, out);
        if (!throughHub) run("wait 1");  // the load completes on the clock
    }
    void run(const std::string& lines) { runLines(*driver, lines, &out); }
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
    /// Lines of a channel that contain one of the fragments, in trace order, reduced to the fragment.
    std::vector<std::string> inOrder(const std::string& channel, const std::vector<std::string>& fragments) {
        std::vector<std::string> found;
        for (const auto& line : runtime().trace().channelLines(channel))
            for (const auto& f : fragments)
                if (line.find(f) != std::string::npos) found.push_back(f);
        return found;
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
};

}  // namespace test_support
