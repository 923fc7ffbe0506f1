/*
 * Drives the hub with text commands sent through run, such as waits, taps, keys and alert answers,
 * then checks the frame label, the recorded service calls, the trace and the mixer volume. The
 * calls list and the trace build up over a session, so a test that cares about one step clears the
 * list or takes a count just before it. Table tests begin each row by dropping the driver and
 * emptying the data folder, then write the stored files, and only then call start, which reads
 * them. The screen size test needs no hub and uses a bare runtime.
 */
#include "hub/package_class.h"

#include "runtime/platform/reachability.h"
#include "tests/hub/hub_fixture.h"

namespace hub::test {
namespace {

TEST_F(HubFixture, StartUpReadsTheSoundSettingFromLevelData) {
    // An empty stored string means that no level data is written, and an empty after means that
    // the store is not compared. muteStatus is true when sound is on: it goes with volume 1 here,
    // and with soundEnabled being true in the second row.
    struct Case { std::string stored; double volume; bool muteStatus; std::string after; };
    // With nothing stored, both flags are written as true and the volume is 1. Once
    // previouslyViewed is stored, a missing soundEnabled counts as off, so the last row gives
    // volume 0 instead of the first-run default.
    for (const Case& c : {Case{"", 1, true, R"({"previouslyViewed":true,"soundEnabled":true})"},
                          Case{R"({"previouslyViewed":true,"soundEnabled":true})", 1, true, ""},
                          Case{R"({"previouslyViewed":true,"soundEnabled":false})", 0, false, ""},
                          Case{R"({"previouslyViewed":true})", 0, false, ""}}) {
        // The old session ends before its folder is deleted, so a row starts from its own stored
        // data and not from what the row before left on disk.
        driver.reset();
        std::filesystem::remove_all(dir);
        if (!c.stored.empty()) writeLevelData(c.stored);
        start();
        EXPECT_EQ(runtime().mixer().globalVolume(), c.volume) << c.stored;
        EXPECT_EQ(hub().statics().muteStatus, c.muteStatus) << c.stored;
        if (!c.after.empty()) {  // first run
            EXPECT_EQ(hub().statics().sharedObjectData->onDisk().dump(), c.after) << "first run: written and flushed";
        }
        run("activate");
        EXPECT_EQ(runtime().mixer().globalVolume(), c.volume) << "activation restores the setting: " << c.stored;
        // Deactivation brings the volume to 0 whatever the setting is; the rows with volume 1 are
        // the ones where this is a real change.
        run("deactivate");
        EXPECT_EQ(runtime().mixer().globalVolume(), 0);
    }
}

TEST_F(HubFixture, LevelDataOfTheWrongShapeIsRepairedAndTheHubStillStarts) {
    // Flags of the wrong type read as absent, and the store is written afresh with what they were read as.
    struct Case { std::string stored; double volume; std::string after; };
    // The order of the two checks shows in the results. A previouslyViewed of the wrong type makes
    // the start a first run, so the valid soundEnabled of false in the first row is replaced by
    // true. When previouslyViewed is a real true, a soundEnabled of "on" reads as absent and
    // becomes false. The unrelated key "other" is kept, and an array in place of an object counts
    // as nothing stored.
    for (const Case& c : {Case{R"({"previouslyViewed":"yes","soundEnabled":false})", 1, R"({"previouslyViewed":true,"soundEnabled":true})"},
                          Case{R"({"previouslyViewed":1})", 1, R"({"previouslyViewed":true,"soundEnabled":true})"},
                          Case{R"({"previouslyViewed":true,"soundEnabled":"on"})", 0, R"({"previouslyViewed":true,"soundEnabled":false})"},
                          Case{R"({"previouslyViewed":true,"soundEnabled":[true],"other":3})", 0,
                               R"({"other":3,"previouslyViewed":true,"soundEnabled":false})"},
                          Case{R"([true,true])", 1, R"({"previouslyViewed":true,"soundEnabled":true})"}}) {
        driver.reset();
        std::filesystem::remove_all(dir);
        writeLevelData(c.stored);
        start();
        ASSERT_NE(runtime().stage().childByName("root"), nullptr) << c.stored;
        EXPECT_EQ(runtime().mixer().globalVolume(), c.volume) << c.stored;
        // The dump is compared as text, so the key order and the spacing in the table must match
        // the output exactly.
        EXPECT_EQ(hub().statics().sharedObjectData->onDisk().dump(), c.after) << c.stored;
        // Waiting out the 5000 ms splash and tapping through to the next page shows that the
        // repaired hub also works, beyond merely building its root.
        run("wait 5000\ntap root.tap_click");
        EXPECT_EQ(label(), "LevelSelect") << c.stored;
    }
}

TEST_F(HubFixture, InitCallsTheServicesInOrderAndRegistersTenServiceEvents) {
    start();
    // The whole list is compared, so an added, missing or reordered service call at start-up fails
    // here.
    EXPECT_EQ(calls, (std::vector<std::string>{"initPush", "initAchievements", "createBanner phone"}));
    for (const char* type : {"SHOWTOPBANNER", "SHOWBOTBANNER", "HIDEBANNER", "CHECKINTERSTITIAL", "SHOWMOREGAMES",
                             "RATEUS", "FEEDBACK", "HIDEYOYO", "SHOWYOYO", "ACHIEVEMENTS"})
        EXPECT_TRUE(runtime().stage().hasEventListener(type)) << type;
}

TEST_F(HubFixture, SplashMovesToIntroOnceAt5000WhateverHappensBefore) {
    start();
    // 4000 + 999.9 leaves the clock at 4999.9 ms, just short of the change. The keys and the tap
    // in between must neither bring it forward nor restart the delay.
    run("wait 4000\nkey back\nkey menu\ntap stage\nwait 999.9");
    EXPECT_EQ(label(), "splash");
    run("wait 0.1");
    EXPECT_EQ(label(), "IntroPage");
    // The tap moves on to LevelSelect and the back key returns, so IntroPage is entered twice:
    // once from the splash and once by the key. The long wait would show a second firing of the
    // delay as one more entry.
    run("tap root.tap_click\nkey back\nwait 10000");
    EXPECT_EQ(label(), "IntroPage") << "the splash delay fired once";
    EXPECT_EQ(count("frame", "label=\"IntroPage\""), 2u);
}

TEST_F(HubFixture, EachTapOnIntroLeadsToLevelSelectOnceAndBackRearmsIt) {
    start();
    toLevelSelect();
    EXPECT_EQ(label(), "LevelSelect");
    EXPECT_EQ(count("analytics", "name=\"Game Start\""), 1u);
    // The frame's own script runs once the tap's handler has returned, so it places the banner last.
    EXPECT_EQ(calls, (std::vector<std::string>{"initPush", "initAchievements", "createBanner phone", "showBanner",
                                               "alignBanner ALIGN_TOP ALIGN_CENTER", "showBanner"}));
    // Going back must make the page's tap work again, so the second tap logs its own "Game Start"
    // and the count goes from 1 to 2.
    run("key back");
    EXPECT_EQ(label(), "IntroPage");
    run("tap root.tap_click");
    EXPECT_EQ(label(), "LevelSelect");
    EXPECT_EQ(count("analytics", "name=\"Game Start\""), 2u);
}

TEST_F(HubFixture, BackKeyByFrameAndAlertSupport) {
    // An empty alert means that none may be open afterwards. Without alert support the back key
    // does nothing on the three pages tried, even on LevelSelect, where it would otherwise go back
    // without asking. The menu key has no effect on any of them.
    struct Case { std::string frame; std::string key; bool alerts; std::string label; std::string alert; bool bannerHidden; };
    const std::vector<Case> cases = {
        {"splash", "back", true, "splash", "", false},
        {"IntroPage", "back", true, "IntroPage", "Are you sure you want to quit?", false},
        {"LevelSelect", "back", true, "IntroPage", "", true},
        {"gameScreen", "back", true, "gameScreen", "Do you want to select another Love Course?", false},
        {"IntroPage", "menu", true, "IntroPage", "", false},
        {"LevelSelect", "menu", true, "LevelSelect", "", false},
        {"gameScreen", "menu", true, "gameScreen", "", false},
        {"IntroPage", "back", false, "IntroPage", "", false},
        {"LevelSelect", "back", false, "LevelSelect", "", false},
        {"gameScreen", "back", false, "gameScreen", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame + " " + c.key + (c.alerts ? " alerts" : " no alerts"));
        driver.reset();
        std::filesystem::remove_all(dir);
        writeSettings(c.alerts ? "{}" : R"({"alertsSupported": false})");
        start();
        // The steps add up: IntroPage needs the wait, LevelSelect the wait and a tap, and
        // gameScreen also the game button and 1 ms for the module to load.
        if (c.frame != "splash") run("wait 5000");
        if (c.frame == "LevelSelect" || c.frame == "gameScreen") run("tap root.tap_click");
        if (c.frame == "gameScreen") run("tap root.levelSelect.firstScreen.game1_btn\nwait 1");
        // Reaching the frame has already made banner calls, so the list is emptied to count only
        // what the key causes.
        calls.clear();
        run("key " + c.key);
        EXPECT_EQ(label(), c.label);
        auto open = driver->session().platform().alerts().openAlerts();
        EXPECT_EQ(open.empty() ? std::string() : open.back().message, c.alert);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "hideBanner"), c.bannerHidden ? 1 : 0);
        // This check matters in the gameScreen rows, where a loaded module with a key handler of
        // its own is present while the key is pressed.
        EXPECT_FALSE(traced("hosted", "own-key-handler")) << "only the hub handles keys";
        // The cover is expected only with the question about another course; the quit question and
        // the rows without an alert leave it down.
        EXPECT_EQ(hub().coverShown(), c.alert.find("Love Course") != std::string::npos);
    }
}

TEST_F(HubFixture, QuitAlertYesEndsTheAppAndNoStaysInImmersiveFullScreen) {
    start();
    run("wait 5000\nkey back\nalert No");
    EXPECT_EQ(label(), "IntroPage");
    EXPECT_TRUE(traced("fullscreen", "immersive"));
    EXPECT_FALSE(driver->session().exited());
    // The first alert was closed by its answer, so the back key has to open a new one before Yes
    // can be given.
    run("key back\nalert Yes");
    EXPECT_TRUE(driver->session().exited());
}

TEST_F(HubFixture, GameButtonLoadsItsModuleAndHandsOverTheHostOnce) {
    start();
    toLevelSelect();
    calls.clear();
    run("tap root.levelSelect.firstScreen.game1_btn");
    // Both calls come from the tap itself, before any time passes, and in this order.
    EXPECT_EQ(calls, (std::vector<std::string>{"requestConfiguration", "hideBanner"}));
    EXPECT_TRUE(traced("analytics", "name=\"Select - GS\""));
    EXPECT_EQ(label(), "gameScreen");
    EXPECT_EQ(hub().levelNum(), 1);
    // The frame has already changed by now, but the module is handed the host only after its load
    // completes, which takes this 1 ms step.
    run("wait 1");
    EXPECT_EQ(count("hosted", "setPackageClass"), 1u);
    run("tap root.gameContainer.loader.hostedRoot");
    // The configuration request must be the last call, whereas the unlock and the interstitial
    // check below may stand anywhere in the list.
    EXPECT_EQ(calls.back(), "requestConfiguration") << "SHOWYOYO sends the configuration request";
    EXPECT_TRUE(hub().placed("gs_StickerLoader")->visible()) << "and shows the sticker";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "unlock ACH_7"), calls.end()) << "the host relays the key";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "checkInterstitial"), calls.end());
}

TEST_F(HubFixture, LeavingWithYesOrNoBeforeAndAfterTheLoadFinished) {
    // contentEvent names what the hosted content should be told. It is empty in the loading rows
    // because there is no content yet that could hear the answer.
    struct Case { bool loaded; std::string answer; std::string contentEvent; std::string label; };
    for (const Case& c : {Case{true, "Yes", "gameClosed", "LevelSelect"}, Case{true, "No", "gameResumed", "gameScreen"},
                          Case{false, "Yes", "", "LevelSelect"}, Case{false, "No", "", "gameScreen"}}) {
        SCOPED_TRACE(c.answer + (c.loaded ? " loaded" : " loading"));
        driver.reset();
        std::filesystem::remove_all(dir);
        start();
        toLevelSelect();
        // The hold must be in place before the game button is tapped; otherwise the load would
        // finish within the 1 ms wait and the row would test the loaded case.
        if (!c.loaded) run("hold-loads");
        run("tap root.levelSelect.firstScreen.game1_btn\nwait 1\ntap root.btnHome");
        EXPECT_TRUE(hub().coverShown());
        calls.clear();
        run("alert " + c.answer);
        EXPECT_FALSE(hub().coverShown());
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(traced("hosted", "gameClosed"), c.contentEvent == "gameClosed");
        EXPECT_EQ(traced("hosted", "gameResumed"), c.contentEvent == "gameResumed");
        if (c.answer == "Yes") {
            // Leaving aligns and shows the banner twice in a row, and the exact comparison expects
            // both pairs.
            EXPECT_EQ(calls, (std::vector<std::string>{"alignBanner ALIGN_TOP ALIGN_CENTER", "showBanner",
                                                       "alignBanner ALIGN_TOP ALIGN_CENTER", "showBanner"}));
            EXPECT_EQ(hub().loader(), nullptr);
            // The held load is let go only after the user has left, and 100 ms pass, so a load
            // that was merely postponed would show up as "made".
            run("release-loads\nwait 100");
            if (!c.loaded) {
                EXPECT_FALSE(traced("hosted", "made")) << "an abandoned load never completes";
            }
        }
    }
}

TEST_F(HubFixture, AFailedLoadLeavesAnEmptyGameScreenThatCanBeLeftAndReloadIsFresh) {
    start();
    toLevelSelect();
    // The second game's module fails to load, yet its screen must still offer the home button and
    // lead back to LevelSelect.
    run("tap root.levelSelect.firstScreen.game2_btn\nwait 1");
    EXPECT_TRUE(traced("module", "failed name=\"sweetpair_2\""));
    run("tap root.btnHome\nalert Yes\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
    rt::Loader* first = hub().loader();
    ASSERT_NE(first, nullptr);
    // The Ref turns false once its loader is destroyed, so it can be tested after the reload, when
    // the plain pointer must no longer be used.
    rt::Ref<rt::Loader> firstRef(first);
    run("tap root.btnHome\nalert Yes\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
    EXPECT_FALSE(firstRef) << "the old loader is gone";
    // Only the newest loader may remain in the container. Three games were opened but one failed,
    // so the content is made and given its host twice.
    EXPECT_EQ(hub().placed("gameContainer")->numChildren(), 1);
    EXPECT_EQ(count("hosted", "made"), 2u);
    EXPECT_EQ(count("hosted", "setPackageClass"), 2u);
}

TEST_F(HubFixture, PressesOnTheHomeButtonDoNotReachTheStageImmersiveListener) {
    start();
    toLevelSelect();
    run("tap root.levelSelect.firstScreen.game1_btn\nwait 1");
    // Earlier taps have added lines of their own, so the count is taken here and the checks
    // compare against it.
    size_t before = count("fullscreen", "immersive");
    run("press root.btnHome");
    EXPECT_EQ(count("fullscreen", "immersive"), before);
    run("release root.btnHome\npress root.gameContainer.loader.hostedRoot");
    EXPECT_EQ(count("fullscreen", "immersive"), before + 1) << "other presses do reach it";
}

TEST_F(HubFixture, TheFlagFollowsTheNewestMonitor) {
    start();
    run("network-change");
    auto flag = [this] { return hub().statics().netConnectionAvailable; };
    struct Step { std::string command; bool flag; };
    // The network change adds a second monitor, and from then on only that one decides. "reach 1
    // yes" leaves the flag false, "reach 2 yes" sets it, "reach 1 no" cannot clear it and "reach 2
    // no" does. The first monitor still exists, as the count of 2 below shows; its reports just no
    // longer matter.
    for (const Step& s : {Step{"reach 1 yes", false}, Step{"reach 2 yes", true}, Step{"reach 1 no", true},
                          Step{"reach 2 no", false}, Step{"reach all yes", true}}) {
        run(s.command);
        EXPECT_EQ(flag(), s.flag) << s.command;
    }
    EXPECT_EQ(driver->session().platform().reachability().monitors().size(), 2u);
}

TEST(HubUtil, TabletFromTheLongerSideInInches) {
    rt::Runtime runtime;
    rt::Stage& stage = runtime.stage();
    stage.fullScreenWidth = 1000;
    stage.fullScreenHeight = 600;
    struct Case { int dpi; double w, h; bool tablet; };
    // The limit is 5 inches, inclusive: 1000 / 200 = 5 is a tablet, 1000 / 201 = 4.98 is a phone.
    // With only the width given, 400 / 100 would be 4 inches, so the tablet result shows that the
    // unset height is filled from the stage. Given 400 by 450, the longer side is 4.5 inches, a
    // phone. A dpi of 0 counts as a tablet.
    for (const Case& c : {Case{200, util::kUnset, util::kUnset, true}, Case{201, util::kUnset, util::kUnset, false},
                          Case{100, 400, util::kUnset, true}, Case{100, 400, 450, false}, Case{0, util::kUnset, util::kUnset, true}}) {
        util::Screen screen{c.w, c.h, c.dpi};
        EXPECT_EQ(util::isTablet(stage, screen), c.tablet) << c.dpi << " " << c.w << " " << c.h;
        EXPECT_EQ(util::isPhone(stage, screen), !c.tablet);
    }
}

}  // namespace
}  // namespace hub::test

namespace hub::test {
namespace {

TEST_F(HubFixture, MuteButtonShowsTheStoredSettingAndItsPressesStayOffTheStage) {
    writeLevelData(R"({"previouslyViewed":true,"soundEnabled":false})");
    start();
    auto* button = hub().placed("volumeControl");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->className(), "VolumeControl_Main");
    // Frame 2 is the off picture and frame 1 the on picture, as the check after the restart shows.
    EXPECT_EQ(button->currentFrame(), 2) << "a stored off setting shows the off frame from the start";
    size_t before = count("fullscreen", "immersive");
    run("tap root.volumeControl");
    EXPECT_EQ(count("fullscreen", "immersive"), before) << "the mute button's press stops at the button";
    EXPECT_EQ(runtime().mixer().globalVolume(), 1);
    EXPECT_TRUE(hub().statics().muteStatus);
    // The fallback is false, so a missing or unsaved key fails the check instead of passing as on.
    EXPECT_EQ(hub().statics().sharedObjectData->onDisk().value("soundEnabled", false), true);
    run("restart");
    EXPECT_EQ(runtime().mixer().globalVolume(), 1) << "the choice survives a restart";
    // The button is looked up again because the earlier pointer belongs to the session before the
    // restart.
    EXPECT_EQ(hub().placed("volumeControl")->currentFrame(), 1);
}

}  // namespace
}  // namespace hub::test

namespace hub::test {
namespace {

TEST_F(HubFixture, UnloadRemovesTheModulesListenersOnTheApplicationObject) {
    start();
    toLevelSelect();
    // The application object belongs to the platform and outlives a loaded module, so a listener
    // that a module adds to it has to be taken off when the module is unloaded.
    rt::Application& app = driver->session().platform().application();
    run("tap root.levelSelect.firstScreen.game1_btn\nwait 1");
    EXPECT_TRUE(app.hasEventListener(rt::events::kKeyDown));
    run("tap root.btnHome\nalert Yes");
    run("key back");
    EXPECT_FALSE(traced("hosted", "own-key-handler"));
    // Without the hub's own key listener nothing is left: the module's went with it.
    app.removeEventListener(rt::events::kKeyDown, rt::Handler::bind<&PackageClass::handleKeys>(hub()));
    // The hub's listener was removed through a newly built handler, which works because handlers
    // match by object and method. Any listener still found here would be the module's.
    EXPECT_FALSE(app.hasEventListener(rt::events::kKeyDown));
}

}  // namespace
}  // namespace hub::test
