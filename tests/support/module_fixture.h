#pragma once
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/timeline/clip.h"
#include "tests/support/driver_lines.h"
#include "tests/support/temp_dir.h"

namespace test_support {

/// A game module of the screen framework started headless through the driver, alone or from the
/// hub, with the lookups its tests share. Paths given to the lookups start below the module's Main.
/// A test binary that uses it defines KISSHUB_MODULES_DIR.
struct ModuleFixture : ::testing::Test {
    explicit ModuleFixture(std::string moduleName)
        : module(std::move(moduleName)), dir(freshDir(module)), base("loader.main.") {}

    std::string module;
    std::ostringstream out;
    std::filesystem::path dir;
    std::unique_ptr<app::Driver> driver;
    std::string base;  // where the module's screens are

    void start(bool throughHub = false) {
        app::SessionOptions o{.dataDir = dir, .modulesDir = KISSHUB_MODULES_DIR};
        app::HubFactory hub;
        if (throughHub) {
            hub = [](rt::Movie& m) { return hub::makeHub(m); };
            base = "root.gameContainer.loader.main.";
        } else {
            o.module = module;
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
