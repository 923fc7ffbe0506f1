/*
 * Starts the hub without a display and lets tests steer it by driver commands while its service
 * calls are recorded. start builds the driver with a factory that hands the hub a
 * RecordingServices, which appends to the fixture's call list and answers from fields a test may
 * change at any time after start. Settings and level data must be written before start. Results
 * are read from the call list, the trace and the hub's own display tree.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "hub/hub_settings.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/sound/mixer.h"
#include "tests/support/temp_dir.h"
#include "tests/support/driver_lines.h"

namespace hub::test {

/// Records every hub-service call by name, and hands out configuration values a test sets.
struct RecordingServices : HubServices {
    // Keeps a reference to the caller's list, which must therefore outlive the recorder. In
    // HubFixture the list is declared before the driver and so is destroyed after it.
    explicit RecordingServices(std::vector<std::string>& log) : log(log) {}
    std::vector<std::string>& log;
    // Handed out as they stand at the moment of each call, so a value set between two calls shows
    // from the second one on.
    CrossPromotionEntries entries;
    std::shared_ptr<const rt::Pixels> promo;
    std::string link, campaign;
    void initPush() override { log.push_back("initPush"); }
    void initAchievements() override { log.push_back("initAchievements"); }
    void createBanner(bool phone) override { log.push_back(phone ? "createBanner phone" : "createBanner tablet"); }
    void alignBanner(std::string_view v, std::string_view h) override {
        log.push_back("alignBanner " + std::string(v) + " " + std::string(h));
    }
    void showBanner() override { log.push_back("showBanner"); }
    void hideBanner() override { log.push_back("hideBanner"); }
    void checkInterstitial() override { log.push_back("checkInterstitial"); }
    void requestConfiguration() override { log.push_back("requestConfiguration"); }
    void unlockAchievement(const std::string& key) override { log.push_back("unlock " + key); }
    void showAchievement() override { log.push_back("showAchievement"); }
    void resetBadge() override { log.push_back("resetBadge"); }
    CrossPromotionEntries crossPromotion() const override { return entries; }
    std::shared_ptr<const rt::Pixels> promoImage() const override { return promo; }
    std::string promoLink() const override { return link; }
    std::string promoCampaign() const override { return campaign; }
};

/// The hub started headless through the driver, with recorded service calls.
struct HubFixture : ::testing::Test {
    std::ostringstream out;
    std::vector<std::string> calls;
    std::filesystem::path dir = test_support::freshDir("hub");
    std::unique_ptr<app::Driver> driver;
    // Null until start has run, and dangling once the driver is reset, until the next start sets
    // it again.
    RecordingServices* recorder = nullptr;  // owned by the hub

    void writeSettings(const std::string& json) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "settings.json") << json;
    }
    void writeLevelData(const std::string& json) {
        std::filesystem::create_directories(dir / "hub");
        std::ofstream(dir / "hub" / "LevelData.json") << json;
    }
    void start() {
        app::SessionOptions o{.dataDir = dir, .modulesDir = KISSHUB_FIXTURE_MODULES, .settingKeys = hubSettingKeys()};
        // The settings file is passed only when a test has written one; otherwise the keys keep
        // their defaults.
        if (std::filesystem::exists(dir / "settings.json")) o.settingsFile = dir / "settings.json";
        driver = std::make_unique<app::Driver>(o, [this](rt::Movie& m) {
            auto made = std::make_unique<RecordingServices>(calls);
            // The raw pointer has to be taken before the move hands ownership to the hub.
            recorder = made.get();
            return makeHub(m, std::move(made));
        }, out);
    }
    void run(const std::string& lines) { test_support::runLines(*driver, lines); }
    rt::Runtime& runtime() { return driver->session().runtime(); }
    // The cast is unchecked: it relies on the stage's child named root being the hub that the
    // factory made.
    PackageClass& hub() { return *static_cast<PackageClass*>(runtime().stage().childByName("root")); }
    std::string label() { return hub().currentLabel(); }
    bool traced(const std::string& channel, const std::string& text) { return runtime().trace().contains(channel, text); }
    // Counts matching lines, not occurrences, so a line holding the text twice adds one.
    size_t count(const std::string& channel, const std::string& text) {
        size_t n = 0;
        for (const auto& l : runtime().trace().channelLines(channel))
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    /// From the splash to the level select.
    void toLevelSelect() { run("wait 5000\ntap root.tap_click"); }
};

}  // namespace hub::test
