/*
 * Drives the hub and the game modules through their screens with scripted driver lines, and checks
 * on each screen that what a player needs is not covered by the hub's own things. walks() supplies
 * the data: one Walk per module, its screens in the order of play. The parameterised test runs one
 * driver session per Walk, so the lines of a screen start from the state the one before left, and
 * an entry can't be moved or dropped without upsetting those after it. What one screen needed is
 * carried to the next, to be compared where a button may still be held. A separate test checks two
 * screens of the hub itself, with no game loaded.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/driver.h"
#include "hub/hub_settings.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "tests/support/driver_lines.h"
#include "tests/support/layout_check.h"
#include "tests/support/temp_dir.h"

namespace {

/// A screen of the walk: the driver lines that lead to it from the one before, and whether a hold
/// button of the screen before may still be held as it arrives.
struct Screen {
    // Goes into the failure trace beside the module's name, so a failure deep in a walk says which
    // screen it happened on.
    std::string name;
    std::string lines;
    // Screens are written as positional aggregates, so an entry that lists indicators has to spell
    // out this flag first, while one that needs neither stops after its lines. The flag has an
    // effect from the second screen on, because nothing has been gathered before the first.
    bool afterHold = false;
    // Paths are relative to the loader and keep their leading dot: ".root.game_mc.life1" is looked
    // up as "root.gameContainer.loader.root.game_mc.life1". Each one has to exist once the
    // screen's lines have run, or the walk ends there.
    std::vector<std::string> indicators = {};  // bars and meters a player reads, under the hosted loader
};

// One module's way from the hub to its last screen. The module name is used three times: as the
// stem of the .so file, in the name of the data directory and as the test's name, so it has to
// match the built file exactly and be unique among the walks.
struct Walk {
    std::string module;
    // Number of the game's button on the hub's level select: 7 makes the driver tap game7_btn. It
    // is independent of the order in which the walks are listed.
    int button;
    std::vector<Screen> screens;
};

// Stage path under which the hub holds the running game. The game paths in the walks are built on
// it, and the test looks it up again after each screen.
const std::string kHosted = "root.gameContainer.loader";

// The hub to a game's button; every walk starts here.
const char* kToLevelSelect = "wait 5000\nreach all yes\ntap root.tap_click\nframes 2";

// The bubble-pop game's first level won: with the random source at 0.9 no bubble is black, and each
// pink one is tapped half a second after it is placed, one a second, until 19 have scored 152.
std::string smoochWin(const std::string& main) {
    // The caller's prefix has to end in a dot, as the screen's name is joined straight onto it:
    // "...loader.main." gives "...loader.main.GameScreen.bubbles.bubble_1".
    std::string lines;
    // The one-second wait goes between taps, so the nineteenth has none: 18 waits of 1000 and the
    // closing 2100 make 20100 ms in all. The first tap comes at once and so depends on the wait
    // that ends the play screen before it.
    for (int bubble = 1; bubble <= 19; ++bubble)
        lines += "tap " + main + "GameScreen.bubbles.bubble_" + std::to_string(bubble) + (bubble < 19 ? "\nwait 1000\n" : "\n");
    // No newline at the end, as this is the last line of the screen's script. The next screen taps
    // a button of GameWinScreen, so the win has to be showing by the end of this wait.
    return lines + "wait 2100";
}

// Builds the scripts afresh from path prefixes, one or two for each game. Several prefixes hold
// the same text, but each game keeps its own, so a changed path in one game leaves the other walks
// alone.
std::vector<Walk> walks() {
    const std::string pp = kHosted + ".root.game_mc.";
    const std::string bz = kHosted + ".main.";
    const std::string mbr = kHosted + ".root.";
    const std::string mb = mbr + "game_mc.";
    const std::string ht = kHosted + ".root.game_mc.";
    // Both end in a newline so that they can be put in front of other lines. The press outlasts
    // its screen: in heart_tangle the one made in "play" stays down through the next two screens,
    // 3000 + 11500 + 10600 = 25100 ms, until letGo opens "passion scene". A new screen put between
    // them would be entered with the button down.
    const std::string hold = "press " + ht + "hit_mc\n", letGo = "release " + ht + "hit_mc\n";
    // Shared by the five heart_tangle screens that show the game in progress; a renamed clip here
    // stops that walk at "play", the first of them.
    const std::vector<std::string> htHud = {".root.game_mc.kissBar_mc", ".root.game_mc.life1_mc",
                                            ".root.game_mc.life3_mc", ".root.game_mc.timer_txt"};
    const std::string sw = kHosted + ".root.";
    // Pieces column by column for the match-three board: swiping the piece at (324.5, 325.5) up
    // wins level 1 by a cascade of refills of one kind.
    const std::string swBoard = "random 0.917 0.917 0.750 0.917 0.417 0.750 0.083 0.417 0.750 0.250 0.583 0.917 0.250 0.583 0.917 0.250 0.583 0.917 0.417 0.083 0.917 0.417 0.083 0.750 0.417 0.083 0.750 0.583 0.250 0.083 0.583 0.250 0.917 0.583 0.250 0.917 0.083 0.417 0.750 0.083 0.417 0.750 0.083 0.417 0.750 0.250 0.583 0.917 0.250 0.583 0.917 0.250 0.583 0.917 0.417 0.083 0.750 0.417 0.083 0.750 0.417 0.083 0.750 0.583 0.250 0.917 0.583 0.250 0.917 0.583 0.250 0.917 0.05";
    const std::string gs = kHosted + ".main.";
    const std::string so = kHosted + ".main.";
    // Presses and releases pair up across entries, not within them. In BistroBuss "kissing"
    // presses kiss_btn and "level lost" never lets go, which is why that screen is marked as
    // following a hold. Perky_Pemma presses flirt_btn again after the pause, and the release for
    // it opens the entry that follows. For sweetpair_2 the board's random values have to stand
    // ahead of the tap that starts play, in the same script.
    return {
        {"glass_smooch", 1,
         {{"start", "random 0.1\nwait 1600"},
          {"selection", "tap " + gs + "StartScreen.ui.start_btn\nwait 300"},
          {"intro", "tap " + gs + "SelectionScreen.ui.t_1\nwait 1000"},
          {"shuffle", "wait 3000"},
          {"guess", "wait 13000", false, {".main.GameScreen.ui.hud_mc"}},
          {"reaction", "tap " + gs + "GameScreen.ui.c_mc\nwait 500"},
          {"level won", "wait 1200"},
          {"level lost", "tap " + gs + "GameWinScreen.ui.mc.next_btn\nwait 14500\ntap " + gs + "GameScreen.ui.a_mc\nwait 1700"}}},
        {"Perky_Pemma", 5,
         {{"title", "wait 500"},
          {"level select", "tap " + pp + "btn_challenge\nframes 2"},
          {"tutorial page 1", "tap " + pp + "levelSelection.t_0\nframes 2"},
          {"tutorial page 2", "tap " + pp + "tutorial.btn_next\nframes 2"},
          {"tutorial page 3", "tap " + pp + "tutorial.btn_next\nframes 2"},
          {"play",
           "tap " + pp + "tutorial.btn_startflirt\nframes 30\npress " + pp + "mc_hud.flirt_btn",
           false,
           {".root.game_mc.mc_hud.energybar", ".root.game_mc.mc_hud.mc_clock"}},
          {"paused", "release " + pp + "mc_hud.flirt_btn\ntap " + pp + "mc_hud.btn_pause.btn\nframes 2"},
          {"level lost", "tap " + pp + "mc_hud.btn_pause.btn\npress " + pp + "mc_hud.flirt_btn\nwait 160000", true},
          {"level select over the end screen", "release 0 0\ntap " + pp + "mc_loose.btn_selectLevel\nframes 2"}}},
        {"BistroBuss", 7,
         {{"start", "wait 500"},
          {"selection", "tap " + bz + "StartScreen.ui.start_btn\nwait 300"},
          {"instruction", "tap " + bz + "SelectionScreen.ui.t_0\nwait 300"},
          {"menu", "tap " + bz + "InstructionScreen.ui.start_btn\nwait 300"},
          {"kissing",
           "tap " + bz + "GameScreen.ui.holder_mc.level.menu_mc.item_1\nwait 2500\npress " + bz +
               "GameScreen.ui.kiss_btn\nwait 100",
           false,
           {".main.GameScreen.ui.pBarMc", ".main.GameScreen.ui.heart_1", ".main.GameScreen.ui.heart_3"}},
          {"level lost", "wait 100000\nwait 1500", true}}},
        {"mighty_beau", 6,
         {{"title", "wait 500"},
          {"level select", "tap " + mbr + "startgame_btn\nframes 2"},
          {"tutorial page 1", "random 0.5\ntap " + mbr + "customLevelSelect.level_1\nframes 1", false,
           {".root.game_mc.life1", ".root.game_mc.life3", ".root.game_mc.progressBar"}},
          {"tutorial page 2", "tap " + mb + "tutorial.tut_Next\nframes 36"},
          {"tutorial page 3", "tap " + mb + "tutorial.tut_Next\nframes 16"},
          {"tutorial page 4", "press 500 500\nrelease 500 380\nframes 16"},
          {"tutorial page 5", "tap " + mb + "tutorial.tut_Next"},
          {"first-catch panel", "tap " + mb + "tutorial.tut_Next\nwait 3000"},
          {"duel", "tap " + mb + "geekpanel_mc.popup.tut_Next\nframes 40", false,
           {".root.game_mc.minigame_mc.Powerline_mc"}},
          {"hunk mini-game", "tap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\nwait 1100\nframes 113\nframes 34\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\nwait 1100\nframes 113\nframes 34\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\nwait 1100\nframes 113\nframes 34\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\nwait 1100\nframes 112\nframes 34\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\ntap " + mb + "minigame_mc.tap_btn\nframes 1\nwait 1100\nframes 217\nframes 1"},
          {"level won", "tap " + mb + "minigame_hunk.item1\ntap " + mb + "minigame_hunk.item2\ntap " + mb + "minigame_hunk.item3\ntap " + mb + "minigame_hunk.item4\ntap " + mb + "minigame_hunk.item5\ntap " + mb + "minigame_hunk.item6\ntap " + mb + "minigame_hunk.item7\ntap " + mb + "minigame_hunk.item8"},
          {"level lost", "tap " + mbr + "customLevelWin.btn_nextLevel\nwait 90000"},
          {"level select over the end frame", "tap " + mbr + "customGameOver.btn_levelSelect\nframes 2"}}},
        {"heart_tangle", 3,
         {{"intro", "random 0\nwait 500"},
          {"level select", "tap " + kHosted + ".root.intro.intro_mc.play_btn\nframes 2"},
          {"instructions page 1", "tap " + ht + "btn_1"},
          {"instructions page 2", "tap " + ht + "inst_mc"},
          {"play", "tap " + ht + "inst_mc\n" + hold + "wait 3000", false, htHud},
          {"first alert hint", "wait 11500", false, htHud},
          {"passion window", "wait 10600", false, htHud},
          {"passion scene", letGo + "tap " + ht + "bonus1\nframes 46", false, htHud},
          {"level won", "wait 5000\n" + hold + "wait 20000\n" + letGo + "tap " + ht + "bonus2\nframes 70"},
          {"level 2", "tap " + ht + "text_mc.nextLevel_btn\n" + hold + "wait 2000", false, htHud},
          {"level lost", letGo + "wait 150000"},
          {"level select again", "tap " + ht + "select_btn"}}},
        {"smooch_odyssey", 4,
         {{"start", "random 0.9\nwait 500"},
          {"level select", "tap " + so + "StartScreen.ui.playBtn\nframes 2"},
          {"how to play", "tap " + so + "SelectionScreen.ui.level_0\nframes 2"},
          {"play",
           "tap " + so + "InstructionScreen.ui.start_btn\nwait 2500",
           false,
           {".main.GameScreen.ui.txt_life", ".main.GameScreen.ui._timerBar", ".main.GameScreen.ui.power_red",
            ".main.GameScreen.ui.power_purple"}},
          {"level won", smoochWin(so)},
          {"level lost", "tap " + so + "GameWinScreen.ui.btns.next_btn\nwait 10000"}}},
        {"sweetpair_2", 2,
         {{"intro", "wait 500"},
          {"selection", "tap " + sw + "contBtn\nframes 2"},
          {"tutorial page 1", "tap " + sw + "select_0\nframes 2"},
          {"tutorial page 2", "tap " + sw + "instruction.btn_next"},
          {"tutorial page 5", "tap " + sw + "instruction.btn_next\ntap " + sw + "instruction.btn_next\ntap " + sw +
                                   "instruction.btn_next"},
          {"play",
           swBoard + "\ntap " + sw + "instruction.btn_startflirt\nframes 2",
           false,
           {".root.lovemeter_mc", ".root.couple_mc", ".root.time_txt", ".root.container_mc"}},
          {"level up", "press 324.5 325.5\nmove 324.5 265\nrelease 324.5 265\nwait 30000"},
          {"level 2", "seed 5\ntap " + sw + "contBtn\nframes 2", false, {".root.lovemeter_mc", ".root.container_mc"}},
          {"level lost", "wait 121000"},
          {"selection again", "tap " + sw + "levelselect\nframes 2"}}},
    };
}

// Holds no state of its own; it only turns each Walk into a separate test, so a module that fails
// or is skipped doesn't stop the others.
class LayoutWalk : public ::testing::TestWithParam<Walk> {};

// For each screen in turn the test runs its lines, gathers what the player needs from the game's
// display tree, adds the listed indicators, and compares the whole with the hub's coverings.
// Covered things are reported without ending the walk; a script that fails or a path that is
// missing ends it, as later screens build on this one.
TEST_P(LayoutWalk, NothingAPlayerNeedsLiesUnderTheHubsOwnOrWhereAHeldButtonWas) {
    const Walk& walk = GetParam();
    // Decided before any session is made, so a build with only some of the modules still runs the
    // walks it can.
    if (!std::filesystem::exists(std::filesystem::path(KISSHUB_MODULES_DIR) / (walk.module + ".so")))
        GTEST_SKIP() << walk.module << " is not built";
    // Declared ahead of the driver that is given it, so it is destroyed after the driver.
    std::ostringstream out;
    // The directory name carries the module's name, as in "layout-heart_tangle", so two walks
    // don't work on the same stored data.
    app::SessionOptions options{.dataDir = test_support::freshDir("layout-" + walk.module),
                                .modulesDir = KISSHUB_MODULES_DIR,
                                .settingKeys = hub::hubSettingKeys()};
    app::Driver driver(options, [](rt::Movie& m) { return hub::makeHub(m); }, out);
    test_support::runLines(driver, kToLevelSelect);
    // Leaves the hub and opens the game. No check follows here; the walk's first entry brings the
    // wait the game needs to reach its first screen.
    test_support::runLines(driver, "tap root.levelSelect.firstScreen.game" + std::to_string(walk.button) + "_btn");
    rt::Stage& stage = driver.session().runtime().stage();
    std::vector<test_support::Needed> before;
    for (const Screen& screen : walk.screens) {
        SCOPED_TRACE(walk.module + ", " + screen.name);
        test_support::runLines(driver, screen.lines, &out);
        // A fatal assertion inside a helper returns from that helper alone, so the test has to
        // stop itself. Going on would run the remaining scripts from the wrong screen and bury the
        // first failure under others.
        if (HasFatalFailure()) return;
        // Looked up anew on each screen, so no pointer is kept across driver lines that may change
        // the display tree.
        const rt::DisplayObject* hosted = stage.find(kHosted);
        ASSERT_NE(hosted, nullptr);
        auto needed = test_support::neededOn(*hosted, stage, kHosted);
        // With nothing gathered, the comparison below would pass without having compared anything.
        EXPECT_FALSE(needed.empty());
        for (const std::string& path : screen.indicators) {
            const rt::DisplayObject* indicator = stage.find(kHosted + path);
            ASSERT_NE(indicator, nullptr) << path;
            // Measured against the stage and not the indicator's parent, as the games nest these
            // clips at different depths.
            needed.push_back({kHosted + path, "indicator", indicator->bounds(&stage)});
        }
        // The coverings are asked for on each screen, after its lines have run, and each fault
        // becomes a failure of its own.
        for (const std::string& fault : test_support::coveredThings(needed, test_support::hubCoverings(stage)))
            ADD_FAILURE() << fault;
        // Here `before` still holds the list of the previous screen, so this has to come ahead of
        // the assignment below.
        if (screen.afterHold)
            for (const std::string& fault : test_support::underHeldButtons(before, needed)) ADD_FAILURE() << fault;
        // Handed on for unmarked screens too, since the next one may be marked. The indicators go
        // with it.
        before = std::move(needed);
    }
}

// The module's name replaces the running index in the test's name, so one game can be picked with
// a filter. GoogleTest accepts only letters, digits and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Modules, LayoutWalk, ::testing::ValuesIn(walks()),
                         [](const auto& info) { return info.param.module; });

TEST(LayoutWalkHub, TheHubsScreensKeepTheirTitlesAndButtonsClearOfTheBanner) {
    std::ostringstream out;
    app::SessionOptions options{.dataDir = test_support::freshDir("layout-hub"), .modulesDir = KISSHUB_MODULES_DIR,
                                .settingKeys = hub::hubSettingKeys()};
    app::Driver driver(options, [](rt::Movie& m) { return hub::makeHub(m); }, out);
    rt::Stage& stage = driver.session().runtime().stage();
    // The first element names the pair type, which lets the second be a bare brace list. The order
    // matters: the tap on root.tap_click needs the intro that the first script leaves.
    for (auto [name, lines] : {std::pair{"intro", "wait 5000\nreach all yes"}, {"level select", "tap root.tap_click\nframes 2"}}) {
        SCOPED_TRACE(name);
        test_support::runLines(driver, lines, &out);
        auto coverings = test_support::hubCoverings(stage);
        // Relies on hubCoverings putting the banner first. The list also has to have at least one
        // entry, as resize would otherwise add a default one.
        coverings.resize(1);  // the hub's own buttons are the hub's to place
        const rt::DisplayObject* root = stage.find("root");
        ASSERT_NE(root, nullptr);
        auto needed = test_support::neededOn(*root, stage, "root");
        // Drops the entry with exactly this path; anything listed under a longer path below the
        // volume control is still checked.
        std::erase_if(needed, [](const test_support::Needed& n) { return n.path == "root.volumeControl"; });
        for (const std::string& fault : test_support::coveredThings(needed, coverings)) ADD_FAILURE() << fault;
    }
}

}  // namespace
