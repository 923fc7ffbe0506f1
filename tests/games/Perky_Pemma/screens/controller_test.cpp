/*
 * Covers what happens around the play itself: opening and repairing the saved unlocks, filling a
 * level from its tables, ending one level and starting another, pausing, and choosing a level. One
 * controller outlives its levels: initLevel starts a level, removeAllListener ends it, and the
 * next initLevel runs on the same object. Many checks therefore ask what a start must reset and
 * what it must carry over. For the store, the data in memory, the copy on disk and the number of
 * flushes are compared separately.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/level_tables.h"
#include "runtime/sound/mixer.h"
#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {
namespace {

using PerkyControllerTest = PerkyFixture;
using rules::Lane;

TEST_F(PerkyControllerTest, TheFirstRunWritesAndFlushesTheStoreALaterRunKeepsIt) {
    Controller& first = toController();
    // Nothing was stored beforehand, so the controller writes the defaults itself: only the first
    // level open. The single flush is what makes the disk copy equal to the data in memory.
    EXPECT_EQ(first.SOData->data().dump(), R"({"levelUnlocked":[1,0,0,0,0],"previouslyViewed":true})");
    EXPECT_EQ(first.SOData->onDisk(), first.SOData->data());
    EXPECT_EQ(first.SOData->flushCount(), 1);
}

TEST_F(PerkyControllerTest, AStoreIsFlushedOnOpenOnlyWhenItWasRepaired) {
    struct Case {
        const char* stored;
        const char* unlocks;
        int flushes;
    };
    int n = 0;
    // An intact store is left alone and not flushed. In the second case the two good entries
    // survive, while the text entry and the two missing ones become 0. Without any list the
    // default with only level 1 open is written. Both repairs cost one flush.
    for (const Case& c : {Case{R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,0,0]})", "[1,1,1,0,0]", 0},
                          Case{R"({"previouslyViewed":true,"levelUnlocked":[1,1,"x"]})", "[1,1,0,0,0]", 1},
                          Case{R"({"previouslyViewed":true})", "[1,0,0,0,0]", 1}}) {
        // A module of its own for each case, with suffixes -1 to -3. The store must be written
        // before toController(), since opening is when the repair happens.
        PerkyModule run("-" + std::to_string(++n));
        run.writeStore(c.stored);
        Controller& ctl = run.toController();
        EXPECT_EQ(ctl.SOData->data()["levelUnlocked"].dump(), c.unlocks) << c.stored;
        EXPECT_EQ(ctl.SOData->flushCount(), c.flushes) << c.stored;
        EXPECT_EQ(ctl.SOData->onDisk()["levelUnlocked"].dump(), c.unlocks) << c.stored;
    }
}

TEST_F(PerkyControllerTest, EachLevelStartsWithTheWalkersOfItsTables) {
    unlockAll();
    struct Census {
        int teachers, geeks, guys, queens;  // queens and cheerleaders: over the whole level
        bool group;
        int cheerleaders, cheer;  // cheer: walking at the start, one for a count of 1, two for more
        int target, seconds;
    };
    // Row n - 1 belongs to level n. The numbers also feed the slot check below: level 3 has 1
    // teacher, 7 guys and a queen, so 102 - 1 - 7 - 1 = 93 slots must be left.
    const Census census[] = {{0, 0, 5, 0, false, 0, 0, 3, 40},
                             {0, 1, 6, 1, false, 3, 2, 5, 60},
                             {1, 1, 7, 2, true, 5, 2, 7, 90},
                             {1, 2, 8, 3, true, 7, 2, 10, 120},
                             {1, 2, 9, 4, true, 10, 2, 12, 150}};
    for (int n = 1; n <= 5; ++n) {
        Controller& ctl = level(n);
        const auto& [teachers, geeks, guys, queens, group, cheerleaders, cheer, target, seconds] = census[n - 1];
        // The over-the-level counts that decide whether another queen or cheerleader comes.
        EXPECT_EQ(ctl.levelCount(ctl.levelPromQueens), queens) << n;
        EXPECT_EQ(ctl.levelCount(ctl.levelCheerLeaders), cheerleaders) << n;
        EXPECT_EQ(static_cast<int>(ctl.teachersArray.size()), teachers) << n;
        EXPECT_EQ(static_cast<int>(ctl.geeksArray.size()), geeks) << n;
        EXPECT_EQ(static_cast<int>(ctl.hotGuysArray.size()), guys) << n;
        EXPECT_EQ(static_cast<int>(ctl.cheerLeadersArray.size()), cheer) << n;
        EXPECT_EQ(static_cast<bool>(ctl.promQueen), queens > 0) << n;
        // Only one queen walks at a time, so a level with several starts with a count of 1 and the
        // others come later.
        EXPECT_EQ(ctl.totalPromQueenCreated, queens > 0 ? 1 : 0) << n;
        EXPECT_EQ(ctl.totalCheerCreated, cheer) << n;
        EXPECT_EQ(ctl.famousFourArray.size(), group ? 4u : 0u) << n;
        EXPECT_EQ(static_cast<bool>(ctl.specialBoy), group) << n;
        EXPECT_EQ(ctl.target, target) << n;
        EXPECT_EQ(ctl.currentLevelTime, seconds) << n;
        EXPECT_EQ(ctl.currentLevelTimeLeft, ctl.currentLevelTime) << n;
        EXPECT_EQ(text("mc_hud.txt_target"), "0/" + std::to_string(ctl.target)) << n;
        // Each teacher uses up a slot, each starting guy and the first queen take one.
        EXPECT_EQ(ctl.slotsArray.size(), 102 - teachers - guys - (queens > 0 ? 1 : 0)) << n;
        for (size_t i = 0; i < ctl.hotGuysArray.size(); ++i) {
            Walker& g = *ctl.hotGuysArray[i];
            EXPECT_EQ(g.typeGuy, static_cast<int>(i % 3) + 1) << "types in turn 1, 2, 3: level " << n;
            EXPECT_EQ(g.className(), "Guy" + std::to_string(g.typeGuy));
            // The second lane is kept free of hot guys; she, the teachers and the geeks are the
            // ones placed in lane2.
            EXPECT_NE(g.currentLane, Lane::Second);
            EXPECT_FALSE(g.mouseEnabled() || g.mouseChildren()) << "hot guys take no presses";
        }
        // She shares this container with teachers and geeks, so the child order alone decides who
        // covers whom.
        rt::Clip& lane2 = child("lane2");
        EXPECT_EQ(ctl.player->parent(), &lane2);
        for (const auto* list : {&ctl.teachersArray, &ctl.geeksArray}) {
            for (const auto& w : *list) {
                EXPECT_EQ(w->parent(), &lane2);
                EXPECT_LT(lane2.childIndex(*w), lane2.childIndex(*ctl.player)) << "she is drawn over them";
            }
        }
        if (ctl.specialBoy) {
            EXPECT_FALSE(ctl.specialBoy->mouseEnabled());
        }
        // A fresh level wants her to run right.
        EXPECT_EQ(ctl.refMouseX, 1024);
        // Ends the level before the loop starts the next one.
        enter([&] { ctl.removeAllListener(); });
    }
    // Level 5 ran just before and had the group, so a reference left over from it would show here.
    EXPECT_FALSE(static_cast<bool>(level(2).specialBoy)) << "no special boy after a level with the group";
}

TEST_F(PerkyControllerTest, ALevelStartHidesTheStickerLogsItsScreenAndPlaysTheLevelMusic) {
    int hideYoYo = 0;
    toController();
    // The listener is added after the controller exists but before the level starts, so it catches
    // the one event sent by the start.
    enter([&] {
        runtime.stage().addEventListener(
            "HIDEYOYO", rt::Handler::fn(runtime.systemMovie(), "hide", [&](rt::Event&) { ++hideYoYo; }));
    });
    level(1);
    EXPECT_EQ(hideYoYo, 1);
    EXPECT_EQ(count("analytics", "name=\"Start Screen\""), 1u);
    // Exactly one sound may be playing, which also rules out music carried over from an earlier
    // screen.
    ASSERT_EQ(runtime.mixer().playing().size(), 1u);
    EXPECT_EQ(runtime.mixer().playing()[0].link, "Level1_3");
    EXPECT_FALSE(child("inst_mc").visible());
    // The middle of the hallway lies at the middle of the view: 512 - 6144 / 2 = -2560.
    EXPECT_EQ(child("mc_school").x(), -2560) << "the hallway is centred";
    EXPECT_EQ(child("mc_school").width(), 6144);
    EXPECT_EQ(c().schoolWidth, 6144);
    EXPECT_EQ(c().currentLevel, 1);
}

// Dirties as much of the level's state as it can, ends the level and starts another on the same
// controller. Flags, counters, timers, walkers, bars and laser lines must start anew; the score
// and the duel pop-up count must survive. A new field that belongs to one level should be added
// both to the dirtying block and to the checks after initLevel.
TEST_F(PerkyControllerTest, ALevelAfterOneEndedInGodModeInADuelAndDodgedStartsAfresh) {
    unlockAll();
    Controller& ctl = level(4);
    frames(2);
    swipe(0, 1);  // dodged, with her dodge timer running
    ASSERT_TRUE(ctl.dodgeTimer);
    // Two ticks of the dodge have been counted by now, so dodgeCounter is not 0 when the level
    // ends.
    wait(2500);
    // Gives the library a clip for the duel's bar. Its last frame carries the label blank, which
    // the teardown is expected to leave it on.
    movie->library().add({.className = "TugBar", .frameCount = 101, .labels = {{101, "blank"}}, .stopped = true});
    rt::Clip* bar = nullptr;
    enter([&] {
        auto made = movie->library().make("TugBar");
        // The pointer has to be taken before std::move hands the clip to its holder, because made
        // is empty afterwards.
        bar = made.get();
        child("mc_miniholder").addChild(std::move(made));
        bar->gotoAndStop(50);
        // Three parts of a duel that the teardown must undo: the bar hung on a guy, the running
        // timer and the click handler on the flirt button.
        ctl.hotGuysArray[0]->minibar = rt::Ref<rt::Clip>(bar);
        ctl.decrementTimer = std::make_unique<rt::Timer>(ctl, 1000);
        ctl.decrementTimer->start();
        game()
            .find("mc_hud.flirt_btn")
            ->addEventListener(rt::events::kClick, rt::Handler::bind<&Controller::incrementBar>(ctl));
    });
    // The fields that a start must reset are given values it would not give them, so a missed one
    // shows up below. For example, energyGained is 0 here and 11 after a start, and _canFlirt is
    // false here and true afterwards.
    enter([&] {
        ctl.score = 5400;
        ctl.cheerMiniPopupCount = 1;
        ctl.godModeAni = ctl.throwAni = ctl.isMiniGameStarted = ctl.isAttacking = ctl.hasCrashed = true;
        ctl.gamePaused = ctl.pausedForMiniGame = ctl.showedOnce = true;
        ctl._canFlirt = false;
        ctl.energyGained = 0;
        ctl.currentGuyTarget = ctl.hotGuysArray[0];
        ctl.minigameCounter = 7;
        ctl.lastKilledType = 2;
        ctl.hotTypeNum = 3;
        ctl.lostBy = "energy";
        ctl.canCreatePromQueen = ctl.canCreateCheerLeader = true;
        ctl.totalCheerCreated = 6;
        ctl.totalPromQueenCreated = 3;
        ctl.player->godMode = true;
        child("mc_hud.godemodebar").gotoAndPlay(120);
        child("mc_hud.energybar").gotoAndStop(100);
        child("mc_hud.energybar").setAlpha(0);
        for (const char* s : {"mc_gamewin", "mc_loose", "mc_levelwin"}) child(s).gotoAndStop("screen");
        // Lines are left on a layer of each kind, and all four layers are checked after the start.
        child("lazerlane1").graphics().lineStyle(2, 0x33FFFF);
        child("lazerlane1").graphics().lineTo(10, 10);
        child("cheerlazerlane2").graphics().lineStyle(2, 0xFF0000);
        child("cheerlazerlane2").graphics().lineTo(10, 10);
        // Off the centre, so that -2560 after the start proves the hallway was put back.
        child("mc_school").setX(-4000);
        ctl.removeAllListener();
    });
    EXPECT_FALSE(ctl.levelRunning);
    EXPECT_EQ(bar->currentLabel(), "blank") << "the duel's bar is taken away";
    EXPECT_EQ(bar->parent(), nullptr);
    EXPECT_FALSE(ctl.decrementTimer->running());
    EXPECT_FALSE(game().find("mc_hud.flirt_btn")->hasEventListener(rt::events::kClick)) << "no duel taps any more";
    // Copied before the next start, which fills hotGuysArray with other walkers; the copy is what
    // the new ones are compared with.
    std::vector<rt::Ref<Walker>> oldGuys = ctl.hotGuysArray;
    // Has to be set before initLevel, since the start itself draws coorFlag.
    random({0.7});  // coorFlag 1
    enter([&] { ctl.initLevel(3); });

    EXPECT_TRUE(ctl.levelRunning);
    EXPECT_EQ(ctl.currentLevel, 3);
    EXPECT_FALSE(ctl.currentGuyTarget);
    EXPECT_EQ(ctl.energyGained, 11);
    for (bool flag : {ctl.isMiniGameStarted, ctl.hasCrashed, ctl.isAttacking, ctl.gamePaused, ctl.pausedForMiniGame,
                      ctl.godModeAni, ctl.throwAni, ctl.showedOnce, ctl.canCreatePromQueen, ctl.canCreateCheerLeader})
        EXPECT_FALSE(flag);
    EXPECT_TRUE(ctl._canFlirt);
    EXPECT_EQ(ctl.minigameCounter, 0);
    EXPECT_EQ(ctl.dodgeCounter, 0);
    EXPECT_EQ(ctl.lastKilledType, 0);
    EXPECT_EQ(ctl.hotTypeNum, 1) << "0 at the start, then one step per starting guy: 7 guys end on type 1";
    EXPECT_EQ(ctl.totalPromQueenCreated, 1);
    EXPECT_EQ(ctl.totalCheerCreated, 2);
    EXPECT_EQ(ctl.lostBy, "");
    EXPECT_FALSE(ctl.dodgeTimer);
    EXPECT_EQ(ctl.coorFlag, 1);
    EXPECT_EQ(ctl.followerArray.size(), 0u);
    EXPECT_EQ(ctl.hotGuysArray.size(), 7u);
    for (const auto& old : oldGuys)
        for (const auto& now : ctl.hotGuysArray) EXPECT_NE(old.get(), now.get()) << "new lists of new walkers";
    EXPECT_EQ(ctl.score, 5400) << "the score is kept";
    EXPECT_EQ(ctl.cheerMiniPopupCount, 1) << "the duel pop-up count is kept";
    EXPECT_EQ(child("mc_school").x(), -2560);
    EXPECT_EQ(child("mc_hud.godemodebar").currentLabel(), "blank");
    EXPECT_FALSE(child("mc_hud.godemodebar").isPlaying());
    EXPECT_EQ(child("mc_hud.energybar").currentFrame(), 46) << "frame 1 refills the bar to the start value";
    EXPECT_EQ(child("mc_hud.energybar").alpha(), 1);
    for (const char* s : {"mc_gamewin", "mc_loose", "mc_levelwin"}) EXPECT_EQ(child(s).currentLabel(), "blank") << s;
    for (const char* l : {"lazerlane1", "lazerlane2", "cheerlazerlane1", "cheerlazerlane2"})
        EXPECT_TRUE(child(l).graphics().empty()) << l;
    EXPECT_EQ(child("mc_hud.btn_pause").currentLabel(), "play");
    Player& p = heroine();
    EXPECT_EQ(p.y(), 30.5);
    EXPECT_FALSE(p.godMode);
    random({0.5});
    wait(8000);
    EXPECT_EQ(ctl.dodgeCounter, 0) << "the old dodge timer is gone with its level";
    EXPECT_EQ(p.y(), 30.5);
}

// The two flags are requests that a later frame serves. No frame runs between setting them and
// initLevel, so only the reset inside the start can drop them.
TEST_F(PerkyControllerTest, ARivalAskedForAsALevelEndsDoesNotWalkIntoTheNext) {
    unlockAll();
    Controller& ctl = level(4);
    frames(2);
    enter([&] {
        ctl.canCreatePromQueen = ctl.canCreateCheerLeader = true;  // a queen and a cheerleader were just thrown
        ctl.removeAllListener();
        ctl.initLevel(1);
    });
    frames(3);
    EXPECT_FALSE(ctl.promQueen);
    EXPECT_TRUE(ctl.cheerLeadersArray.empty()) << "level 1 has no rival girls";
}

TEST_F(PerkyControllerTest, ANumberThatIsNoLevelStartsNothing) {
    toController();
    // Valid levels are 1 to 5, so these lie just below, just above and further below. The call
    // must return before it makes a player.
    for (int n : {0, 6, -1}) {
        enter([&] { c().initLevel(n); });
        EXPECT_FALSE(c().levelRunning) << n;
        EXPECT_FALSE(c().player) << n;
    }
}

TEST_F(PerkyControllerTest, PauseStopsTheGameAndItsGodModeBarAndResumesThem) {
    Controller& ctl = level(1);
    // The third frame is the first one that scrolls the hallway, so there is real movement for the
    // pause to stop.
    frames(3);
    enter([&] {
        ctl.player->godMode = true;
        // Sets the countdown running by hand; the checks below count on it advancing by one frame
        // per frame.
        child("mc_hud.godemodebar").gotoAndPlay(2);
    });
    frames(10);
    rt::Point pause = centreOf("mc_hud.btn_pause.btn");
    tap(pause);
    EXPECT_TRUE(ctl.gamePaused);
    EXPECT_EQ(child("mc_hud.btn_pause").currentLabel(), "pause");
    // Read after the tap, so these are the values at which the game stopped.
    double hallway = child("mc_school").x(), guy = ctl.hotGuysArray[0]->x();
    int bar = child("mc_hud.godemodebar").currentFrame();
    frames(12);
    EXPECT_EQ(child("mc_school").x(), hallway);
    EXPECT_EQ(ctl.hotGuysArray[0]->x(), guy);
    EXPECT_EQ(child("mc_hud.godemodebar").currentFrame(), bar) << "the god-mode countdown stands still";
    EXPECT_FALSE(heroine().inner()->isPlaying());
    EXPECT_FALSE(ctl.hotGuysArray[0]->inner()->isPlaying());
    EXPECT_EQ(child("mc_hud.btn_pause").currentLabel(), "pause") << "the button holds its label";
    tap(pause);
    EXPECT_FALSE(ctl.gamePaused);
    EXPECT_EQ(child("mc_hud.btn_pause").currentLabel(), "play");
    frames(2);
    EXPECT_EQ(child("mc_hud.godemodebar").currentFrame(), bar + 2) << "it goes on from the same frame";
    EXPECT_NE(child("mc_school").x(), hallway);
    // The pause button and the duel pop-up hold the game by separate flags. While the pop-up's
    // flag is set, a tap must not set gamePaused as well.
    enter([&] { ctl.pausedForMiniGame = true; });
    tap(pause);
    EXPECT_FALSE(ctl.gamePaused) << "ignored while the duel pop-up holds play";
}

TEST_F(PerkyControllerTest, TheLevelSelectStartsOnlyUnlockedLevelsAndLeaves) {
    // Levels 1 and 2 are open. Tiles count from 0, so t_1 is level 2 and shows frame 1 as open,
    // while t_2 is level 3 and shows frame 2 as locked.
    writeStore(R"({"previouslyViewed":true,"levelUnlocked":[1,1,0,0,0]})");
    toController();
    EXPECT_EQ(child("levelSelection.t_1").currentFrame(), 1);
    EXPECT_EQ(child("levelSelection.t_2").currentFrame(), 2);
    tap(centreOf("levelSelection.t_3"));
    EXPECT_FALSE(c().levelRunning) << "a locked tile takes no tap";
    tap(centreOf("levelSelection.t_1"));
    // Choosing a tile leads to the tutorial first; the level runs only once that has been skipped.
    tap(centreOf("tutorial.btn_skiptut"));
    EXPECT_TRUE(c().levelRunning);
    EXPECT_EQ(c().currentLevel, 2);
    EXPECT_EQ(game().childByName("levelSelection"), nullptr);
    // Level 2 is being played, so this opens the third entry. The store was intact when opened,
    // which is why the flush count is still 0 afterwards.
    enter([&] { c().unlockNextLevel(); });
    EXPECT_EQ(c().SOData->data()["levelUnlocked"].dump(), "[1,1,1,0,0]");
    EXPECT_EQ(c().SOData->flushCount(), 0) << "the unlock is not flushed";
}

}  // namespace
}  // namespace perky_pemma::test
