/*
 * Plays the game through the application driver twice: loaded from the hub's menu, and as a module
 * on its own. Each test sends script lines, then reads the trace for events and the stage for
 * positions and children. start has to come before the other helpers, because they go through the
 * driver it creates. The same clips have a longer path under the hub, where the loader sits in
 * root.gameContainer, than alone, where the path begins at loader.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "hub/hub_settings.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/module/loader.h"
#include "runtime/movie/runtime.h"
#include "tests/support/driver_lines.h"
#include "tests/support/temp_dir.h"

namespace perky_pemma::test {
namespace {

// The real module file, loaded by the hub's game button 5 or alone, driven by script lines.
struct PerkyModuleDriverTest : ::testing::Test {
    std::ostringstream out;
    std::filesystem::path dir = test_support::freshDir("perky-driver");
    std::unique_ptr<app::Driver> driver;

    void start(bool alone) {
        app::SessionOptions o{.dataDir = dir, .modulesDir = KISSHUB_MODULES_DIR, .settingKeys = hub::hubSettingKeys()};
        if (alone) o.module = "Perky_Pemma";
        driver = std::make_unique<app::Driver>(
            o, [](rt::Movie& m) { return hub::makeHub(m); }, out);
    }
    void run(const std::string& lines) { test_support::runLines(*driver, lines, &out); }
    rt::Runtime& runtime() { return driver->session().runtime(); }
    bool traced(const std::string& channel, const std::string& text) {
        return runtime().trace().contains(channel, text);
    }
    rt::DisplayObject* find(const std::string& path) { return runtime().stage().find(path); }
    // The path must be on the stage: find gives null for one that is not, and the result is
    // dereferenced unchecked.
    double x(const std::string& path) { return find(path)->x(); }
};

TEST_F(PerkyModuleDriverTest, GameButtonFiveLoadsTheGameWhoseTitleLeadsToALevelSteeredAlongTheHallway) {
    start(false);
    run("wait 5000\ntap root.tap_click\ntap root.levelSelect.firstScreen.game5_btn\nwait 1");
    ASSERT_TRUE(traced("module", "loaded name=\"Perky_Pemma\""));
    EXPECT_TRUE(traced("analytics", "name=\"Select - PK\""));
    EXPECT_TRUE(traced("hub", "set-package-class module=\"Perky_Pemma\""));
    EXPECT_TRUE(traced("frame", "movie=\"Perky_Pemma\" frame=2 label=\"gameStart\""));
    EXPECT_TRUE(traced("sound", "start movie=\"Perky_Pemma\" link=\"Intro\""));
    EXPECT_EQ(runtime().stage().inputMode, rt::InputMode::Gesture);
    EXPECT_EQ(runtime().stage().frameRate(), 24);
    EXPECT_EQ(runtime().stage().stageWidth(), 1024);

    const std::string game = "root.gameContainer.loader.root.game_mc";
    run("frames 3\ntap " + game + ".btn_challenge\nframes 2");
    EXPECT_TRUE(traced("analytics", "name=\"PK - Start Game\""));
    EXPECT_TRUE(traced("store", "write movie=\"Perky_Pemma\" name=\"smo\" flush=1"));
    run("tap " + game + ".levelSelection.t_0\ntap " + game + ".tutorial.btn_skiptut\nframes 2");
    EXPECT_TRUE(traced("analytics", "name=\"Start Screen\""));
    EXPECT_TRUE(traced("sound", "start movie=\"Perky_Pemma\" link=\"Level1_3\""));
    EXPECT_EQ(find(game + ".levelSelection"), nullptr);

    // Reference for the three position checks below: 10 frames at 12 px bring the hallway 120 px
    // to the left, and the way back must end on this exact value.
    double hallway = x(game + ".mc_school");
    run("frames 10");
    EXPECT_EQ(x(game + ".mc_school"), hallway - 120) << "running right, the hallway scrolls 12 px a frame";
    // The pointer travels 40 px to the left before the release. Of the four frames that follow,
    // the first scrolls 12 px further, to 132, two leave the hallway still, and the fourth takes
    // 12 px back, which makes 120 again.
    run("press 300 600\nmove 260 600\nrelease 260 600\nframes 4");  // a drag to the left
    // One more scroll to the right as she turns, two steps back to 500, then it scrolls back.
    EXPECT_EQ(x(game + ".mc_school"), hallway - 120);
    run("frames 10");
    EXPECT_EQ(x(game + ".mc_school"), hallway);
    run("swipe right 300 600\nframes 12\nswipe down 300 600");
    auto* lane2 = dynamic_cast<rt::Container*>(find(game + ".lane2"));
    ASSERT_NE(lane2, nullptr);
    // Found by class name among the lane's children. The pointer is borrowed from the lane, so it
    // serves only until the module is unloaded below.
    rt::DisplayObject* heroine = nullptr;
    for (const auto& c : lane2->children())
        if (c->className() == "Player") heroine = c.get();
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->y(), 180.5) << "dodged out of her lane";
    run("wait 6000");
    EXPECT_EQ(heroine->y(), 30.5) << "and back after six ticks";

    // After this lane2 and heroine belong to an unloaded module, so the checks use the trace and a
    // fresh find.
    run("tap root.btnHome\nalert Yes\nwait 2000\nframes 24");
    EXPECT_TRUE(traced("module", "unload name=\"Perky_Pemma\""));
    EXPECT_EQ(find(game), nullptr) << "left through the leave-game alert, the whole module is gone";
}

TEST_F(PerkyModuleDriverTest, AloneTheModuleDropsItsHostCallsAndItsServiceEventsFindNobody) {
    std::filesystem::create_directories(dir / "Perky_Pemma");
    // The store has to be on disk before start, so that the module finds it on opening. The five
    // ones unlock five levels, which lets the test tap t_4, the fifth tile, at once.
    std::ofstream(dir / "Perky_Pemma" / "smo.json") << R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1]})";
    start(true);
    run("wait 1\nframes 3\ntap loader.root.game_mc.btn_challenge\nframes 2\ntap "
        "loader.root.game_mc.levelSelection.t_4\nframes 3");
    EXPECT_TRUE(traced("service", "unserved type=\"HIDEYOYO\""));
    EXPECT_TRUE(traced("service", "unserved type=\"SHOWTOPBANNER\""));
    EXPECT_FALSE(traced("store", "name=\"smo\" flush")) << "a valid store is not written on open";
    auto* lane1 = dynamic_cast<rt::Container*>(find("loader.root.game_mc.lane1"));
    auto* lane3 = dynamic_cast<rt::Container*>(find("loader.root.game_mc.lane3"));
    auto* lane2 = dynamic_cast<rt::Container*>(find("loader.root.game_mc.lane2"));
    // Each cast gives null for a missing clip as well as for one that is no container, so this
    // guards the loops below.
    ASSERT_TRUE(lane1 && lane2 && lane3);
    // Children are counted by the first three letters of their class name, so "Player" counts
    // under "Pla" and classes that differ only later in the name share one count. A kind that is
    // absent reads as 0 and fails its check.
    std::map<std::string, int> kinds;
    for (auto* lane : {lane1, lane2, lane3})
        for (const auto& c : lane->children()) ++kinds[c->className().substr(0, 3)];
    EXPECT_EQ(kinds["Tea"], 1);
    EXPECT_EQ(kinds["Gee"], 2);
    EXPECT_EQ(kinds["Guy"], 9);
    EXPECT_EQ(kinds["Pro"], 1);
    EXPECT_EQ(kinds["Che"], 2);
    EXPECT_EQ(kinds["Fam"], 4);
    EXPECT_EQ(kinds["Spe"], 1);
    EXPECT_EQ(kinds["Pla"], 1);
}

}  // namespace
}  // namespace perky_pemma::test
