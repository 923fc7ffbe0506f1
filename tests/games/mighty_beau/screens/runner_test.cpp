/*
 * Plays the runner itself: the heroine's lanes, the spawning of geeks, the tutorial pages, catches
 * that lead to a duel, and the end scene that leads to the hunk game. Checks script the random
 * draws, call a spawn step or step frames, and then look at enemyarray and the runner's flags.
 * Several flags can hold play at once, pauseGame for the standstill, showTutorial for a page,
 * gamepos for the first catch's panel and a pending duel, so many checks ask which one may release
 * it. Frames move the geeks, while the duel's delay and the walk run on time and need wait().
 */
#include "games/mighty_beau/screens/game_mc_2.h"

#include "tests/games/mighty_beau/mighty_fixture.h"

namespace mighty_beau::test {
namespace {

// Adds ways to put a geek in an exact place, so that a catch or a page comes on a known frame
// instead of after a long random run.
struct Runner : MightyFixture {
    // Returns plain pointers in list order, so a test can compare geeks by identity rather than by
    // position.
    std::vector<Geek*> geeks() {
        std::vector<Geek*> out;
        for (auto& r : runner().enemyarray) out.push_back(r.get());
        return out;
    }
    /// A geek spawned now by one spawn step (random values: kind, lane, then the rest).
    Geek* spawn(std::vector<double> draws) {
        // The draws must be set before the spawn step, which consumes them.
        random(std::move(draws));
        enter([&] { runner().createEnemy(); });
        // Gives the last listed geek. If the step spawned nothing, that is an older geek, and null
        // comes back only for an empty list.
        return runner().enemyarray.empty() ? nullptr : runner().enemyarray.back().get();
    }
    rt::DisplayObject& heroine() { return *runner().player; }
    /// A geek placed just right of the heroine in her lane, caught on the next frame.
    Geek* catcher(std::vector<double> draws = {0.0, 0.5, 0.0}) {
        Geek* g = spawn(std::move(draws));
        enter([&] {
            // Lane switching is turned off so the geek is still in her lane when the frame runs.
            g->swap = false;
            // At 24 px a frame, the table's speed for levels 1 and 2, the geek is 30 px from her
            // after one frame.
            g->setPosition(heroine().x() + 24 + 30, heroine().y());
        });
        return g;
    }
};

TEST_F(Runner, LevelOneStartsOnPageOneAndTheFirstGeekComesInLaneTwoRightAfterIt) {
    startModule();
    game_mc_2& r = level(1);
    EXPECT_TRUE(r.pauseGame);
    EXPECT_TRUE(r.showTutorial);
    EXPECT_EQ(r.lifes, 3);
    EXPECT_EQ(heroine().x(), 200);
    EXPECT_EQ(heroine().y(), 480);
    EXPECT_DOUBLE_EQ(heroine().scaleX(), 0.40);
    random({0.0, 0.0, 0.0});  // a lane draw of 0 would say lane 0
    // While page 1 is open no frame may spawn, however many pass.
    frames(30);
    EXPECT_TRUE(r.enemyarray.empty());
    enter([&] { tap(*r.find("tutorial.tut_Next")); });
    EXPECT_FALSE(r.pauseGame);
    EXPECT_EQ(r.child<rt::Clip>("tutorial")->currentFrame(), 2);
    frames(1);
    ASSERT_EQ(r.enemyarray.size(), 1u);
    Geek* g = r.enemyarray[0].get();
    // Lane 2 comes out against the scripted draws, so the first geek's lane is fixed and not
    // random.
    EXPECT_EQ(g->lane, 2);
    EXPECT_EQ(g->y(), 660);
    EXPECT_DOUBLE_EQ(g->scaleX(), 0.45);
    EXPECT_FALSE(g->swap);
    EXPECT_EQ(g->currspeed, 24);
}

TEST_F(Runner, TutorialPagesShowAsAGeekPassesAndPageThreeWaitsForASwipe) {
    startModule();
    game_mc_2& r = level(1);
    rt::Clip& tutorial = *r.child<rt::Clip>("tutorial");
    random({0.0});
    enter([&] { tap(*r.find("tutorial.tut_Next")); });
    frames(1);
    Geek* g = r.enemyarray.at(0).get();
    // Page 2 waits for the geek to reach x 720, so no page may show before that.
    while (g->x() > 720) {
        EXPECT_FALSE(r.showTutorial);
        frames(1);
    }
    EXPECT_TRUE(r.showTutorial);
    EXPECT_EQ(tutorial.currentFrame(), 2);
    EXPECT_EQ(tutorial.x(), 565);
    EXPECT_EQ(tutorial.y(), 250);
    enter([&] { tap(*r.find("tutorial.tut_Next")); });
    EXPECT_EQ(tutorial.currentFrame(), 3);
    EXPECT_EQ(tutorial.y(), 0);
    while (!r.showTutorial) frames(1);
    // The position is looked at once a frame and the geek moves 24 px each time, so it stops
    // somewhere above 336 and no further than 360.
    EXPECT_LE(g->x(), 360);
    EXPECT_GT(g->x(), 360 - 24);
    EXPECT_EQ(tutorial.currentFrame(), 3);
    // A tap or a small drag does not go on; a swipe does, and moves her.
    enter([&] { drag(500, 492); });
    EXPECT_TRUE(r.showTutorial);
    enter([&] { drag(500, 300); });
    EXPECT_FALSE(r.showTutorial);
    EXPECT_FALSE(r.pauseGame);
    EXPECT_EQ(tutorial.currentFrame(), 4);
    EXPECT_EQ(r.plrCounter, 0);  // one lane, not two: the release fed only the page
    // One lane up adds 8 px to her starting x of 200.
    EXPECT_EQ(heroine().x(), 208);
    while (!r.showTutorial) frames(1);
    EXPECT_LE(g->x(), 0);
    enter([&] { tap(*r.find("tutorial.tut_Next")); });
    // Closing page 4 goes straight to page 5 and play stays paused; closing page 5 hides the
    // tutorial and resumes.
    EXPECT_EQ(tutorial.currentFrame(), 5);
    EXPECT_TRUE(r.pauseGame);
    enter([&] { tap(*r.find("tutorial.tut_Next")); });
    EXPECT_FALSE(tutorial.visible());
    EXPECT_FALSE(r.pauseGame);
}

TEST_F(Runner, SwipesMoveHerOneLaneAndEightPixels) {
    unlockAll();
    game_mc_2& r = quietLevel(2);
    struct Step {
        double from, to;
        int lane;
        double x, y;
    };
    // The steps build on each other. Lanes 0, 1 and 2 stand at y 320, 480 and 660 with x 208, 200
    // and 192, and a swipe past the outer lanes changes neither. Long drags still move one lane:
    // 400 to 700 goes from lane 0 to lane 1.
    for (const Step& s : {Step{500, 490, 1, 200, 480}, Step{500, 400, 0, 208, 320}, Step{500, 400, 0, 208, 320},
                          Step{400, 700, 1, 200, 480}, Step{400, 411, 2, 192, 660}, Step{400, 700, 2, 192, 660}}) {
        enter([&] { drag(s.from, s.to); });
        EXPECT_EQ(r.plrCounter, s.lane) << s.from << "->" << s.to;
        EXPECT_EQ(heroine().x(), s.x) << s.from << "->" << s.to;
        EXPECT_EQ(heroine().y(), s.y) << s.from << "->" << s.to;
    }
    enter([&] { r.pauseGame = true; });
    enter([&] { drag(700, 400); });
    EXPECT_EQ(r.plrCounter, 2);  // paused: nothing moves
}

TEST_F(Runner, ALevelSpawnsItsQuotaAndRaisesTheEndFlagAtGeekQuotaMinusTwo) {
    const int quota[] = {15, 18, 20, 25};
    for (int n : {1, 2, 3, 4}) {
        MightyModule m("quota" + std::to_string(n));  // a level starts from another root frame
        m.unlockAll();
        game_mc_2& r = m.level(n);
        // Clears the tutorial and its pause by hand so level 1 spawns like the others. The restart
        // is told of the resumption because its first step may already have passed while the page
        // held play.
        m.enter([&] {
            if (auto* t = r.child<rt::Clip>("tutorial")) t->setVisible(false);
            r.showTutorial = r.pauseGame = false;
            r.restart.resume();
        });
        m.random({0.5});
        m.frames(1);  // the first frame's spawn step starts the spawn timer
        ASSERT_TRUE(r.spawnTimerRunning());
        int spawned = static_cast<int>(r.enemyarray.size());
        EXPECT_EQ(spawned, 1);
        // Geeks are removed after each step, since five listed ones would block the next spawn and
        // the quota would never be reached.
        m.enter([&] { r.removeGeek(*r.enemyarray.front().get()); });
        // Five steps beyond the quota show that spawning really stops there.
        for (int step = 0; step < quota[n - 1] + 5; ++step) {
            size_t before = r.enemyarray.size();
            m.random({0.5});
            m.enter([&] { r.createEnemy(); });
            if (r.enemyarray.size() > before) ++spawned;
            // In level 1 the quota is 15, so the flag is false up to the 12th geek and true from
            // the 13th on.
            EXPECT_EQ(r.endflag, spawned >= quota[n - 1] - 2) << "level " << n << " geek " << spawned;
            m.enter([&] {
                while (!r.enemyarray.empty()) r.removeGeek(*r.enemyarray.front().get());
            });
        }
        EXPECT_EQ(spawned, quota[n - 1]) << n;
        EXPECT_FALSE(r.spawnTimerRunning());
    }
}

TEST_F(Runner, FiveListedGeeksSkipASpawnWithoutCounting) {
    unlockAll();
    game_mc_2& r = quietLevel(3);
    random({0.5});
    for (int i = 0; i < 5; ++i) enter([&] { r.createEnemy(); });
    ASSERT_EQ(r.enemyarray.size(), 5u);
    EXPECT_EQ(r.count, 5);
    // A sixth step finds the list full. It must not raise the count, or the level would end with
    // fewer geeks than its quota.
    enter([&] { r.createEnemy(); });
    EXPECT_EQ(r.enemyarray.size(), 5u);
    EXPECT_EQ(r.count, 5);
    enter([&] { r.pauseGame = true; });
    // Makes room in the list, so the pause is the one reason left for the next step to do nothing.
    enter([&] { r.removeGeek(*r.enemyarray.front().get()); });
    enter([&] { r.createEnemy(); });
    EXPECT_EQ(r.count, 5);  // paused: not counted either
}

TEST_F(Runner, EndSceneEntersOnTheNextUnpausedFrameAndTheWalkStartsTheHunkGame) {
    unlockAll();
    game_mc_2& r = quietLevel(2);
    enter([&] {
        r.endflag = true;
        r.pauseGame = true;
    });
    // The end flag alone is not enough: while play is paused, the scene does not enter.
    frames(3);
    EXPECT_FALSE(r.done);
    enter([&] { r.pauseGame = false; });
    frames(1);
    ASSERT_TRUE(r.endbg);
    EXPECT_EQ(r.endbg->name(), "endbg1");
    EXPECT_EQ(r.endbg->x(), 1440);
    EXPECT_EQ(r.endbg->child<rt::Clip>("hunk_mc")->currentFrame(), 2);
    int moved = 0;
    while (!r.pauseGame && moved < 400) {
        frames(1);
        ++moved;
    }
    // The distance is 1440 - 600 = 840 px, which at 4 px a frame takes 210 frames.
    EXPECT_EQ(moved, 210);  // 1440 to 600 by 4 px
    EXPECT_EQ(r.endbg->x(), 600);
    EXPECT_EQ(r.child<rt::Clip>("minigame_hunk")->currentFrame(), 1);
    // Her walk runs on time, not frames. After 3000 ms the hunk game is still closed, and by 4100
    // ms she has arrived and it is open.
    wait(3000);
    EXPECT_DOUBLE_EQ(heroine().scaleX(), 0.4);
    EXPECT_EQ(r.child<rt::Clip>("minigame_hunk")->currentFrame(), 1);
    wait(1100);
    // Her goal is relative to the end scene, which stands at 600, and comes to x 860.
    EXPECT_EQ(heroine().x(), 600 + 300 - 40);
    EXPECT_EQ(heroine().y(), 480);
    EXPECT_EQ(r.child<rt::Clip>("minigame_hunk")->currentFrame(), 2);
    enter([&] { drag(500, 300); });  // the stage listeners are gone
    EXPECT_EQ(r.plrCounter, 1);
}

TEST_F(Runner, TheFirstCatchWaitsForThePanelAndLaterCatchesStartTheDuelHalfASecondLater) {
    unlockAll();
    game_mc_2& r = quietLevel(2);
    Geek* first = catcher();
    Geek* after = spawn({0.0, 0.0, 0.0});  // spawned after it: leaves with it
    frames(1);
    EXPECT_TRUE(r.pauseGame);
    EXPECT_TRUE(r.gamepos);
    EXPECT_FALSE(statics().firstgeek);
    EXPECT_EQ(r.child<rt::Clip>("geekpanel_mc")->y(), 0);
    // The duel's kind is the frame the catching geek shows.
    EXPECT_EQ(r.tk, first->currentFrame());
    // Far longer than the half second of a later catch, which shows that the first one waits for
    // the panel's button and not for a timer.
    wait(2000);
    EXPECT_EQ(duel().currentFrame(), 1);
    enter([&] { drag(500, 300); });  // a swipe is not the panel's button
    EXPECT_TRUE(r.gamepos);
    enter([&] { tap(*r.find("geekpanel_mc.popup.tut_Next")); });
    EXPECT_FALSE(r.gamepos);
    EXPECT_EQ(duel().currentFrame(), 2);
    EXPECT_TRUE(r.enemyarray.empty());
    (void)after;

    // Back in play, the next catch, and one in the next level, wait 500 ms.
    enter([&] {
        // Ends the duel by hand, since its outcome does not matter here. The runner has to be
        // unpaused again before another geek can catch her.
        duel().gotoAndStop(1);
        r.pauseGame = false;
        r.unPauseAll();
    });
    // Level 2 has three kinds, so a kind draw of 0.99 gives the last one, kind 3.
    Geek* second = catcher({0.99, 0.5, 0.0});
    frames(1);
    EXPECT_TRUE(r.duelPending());
    EXPECT_FALSE(r.gamepos);
    EXPECT_EQ(r.tk, 3);
    // The two waits bracket the 500 ms delay, at 499 and 501.
    wait(499);
    EXPECT_EQ(duel().currentFrame(), 1);
    wait(2);
    EXPECT_EQ(duel().currentFrame(), 2);
    EXPECT_EQ(duel().child<rt::Clip>("geek_mc")->currentFrame(), 3);
    EXPECT_TRUE(r.enemyarray.empty());  // only one went: none came after it
    (void)second;
}

TEST_F(Runner, ACatchTakesTheCatchingGeekAndTheOneListedAfterItByIdentity) {
    unlockAll();
    game_mc_2& r = quietLevel(2);
    // With the first catch marked as done, the panel stays away and the duel starts by its timer.
    enter([&] { statics().firstgeek = false; });
    Geek* before = spawn({0.0, 0.0, 0.0});
    enter([&] { before->swap = false; before->setX(1200); });
    Geek* caught = catcher();
    Geek* after = spawn({0.0, 0.0, 0.0});
    Geek* last = spawn({0.0, 0.0, 0.0});
    // Moved out of reach, so these two cannot catch her in the same frame.
    enter([&] {
        after->setX(1300);
        last->setX(1400);
    });
    frames(1);
    ASSERT_TRUE(r.duelPending());
    // Whatever leaves the list meanwhile, the start removes only the two geeks of the catch.
    enter([&] { r.removeGeek(*before); });
    // The list was before, caught, after, last. Removing the first shifts the others down by one,
    // so a start that remembered positions would take the wrong geeks; going by identity leaves
    // just the last.
    wait(600);
    EXPECT_EQ(duel().currentFrame(), 2);
    EXPECT_EQ(geeks(), std::vector<Geek*>{last});
    (void)caught;
}

TEST_F(Runner, APageDoesNotResumePlayWhileACatchIsPending) {
    startModule();
    game_mc_2& r = level(1);
    enter([&] { statics().firstgeek = false; });
    enter([&] { tap(*r.find("tutorial.tut_Next")); });  // page 1 closed
    Geek* g = catcher();
    // Page 2 comes up in the same pass as the catch.
    enter([&] { g->setX(heroine().x() + 54); });
    Geek* other = spawn({0.0, 0.0, 0.0});
    // One frame at 24 px takes this geek from 744 to 720, the point where page 2 opens.
    enter([&] { other->setX(744); });
    frames(1);
    ASSERT_TRUE(r.showTutorial);
    ASSERT_TRUE(r.duelPending());
    enter([&] { tap(*r.find("tutorial.tut_Next")); });
    EXPECT_FALSE(r.showTutorial);
    // Closing a page normally resumes play, but here that would let the runner go on during the
    // half second before the duel.
    EXPECT_TRUE(r.pauseGame);  // the duel's end resumes play
    wait(600);
    EXPECT_EQ(duel().currentFrame(), 2);
}

TEST_F(Runner, OneReleaseOnANextButtonFeedsOnlyThePanelOrThePageItBelongsTo) {
    startModule();
    game_mc_2& r = level(1);
    enter([&] { tap(*r.find("tutorial.tut_Next")); });  // page 1 closed
    Geek* g = catcher();
    Geek* other = spawn({0.0, 0.0, 0.0});
    // firstgeek is left as the module sets it, so this catch opens the panel and waits for its
    // button.
    enter([&] { other->setX(744); });  // page 2 comes up in the same pass as the first catch
    frames(1);
    ASSERT_TRUE(r.gamepos);
    ASSERT_TRUE(r.showTutorial);
    rt::Clip& tutorial = *r.child<rt::Clip>("tutorial");
    enter([&] {
        r.find("geekpanel_mc.shade")->setVisible(false);  // so the page's own button can be reached
        tutorial.setPosition(0, 0);
    });
    // Page and panel each have a button of the same name, and one release must not count for both.
    // If it did, the duel would start while the player was only turning a page.
    enter([&] { tap(*r.find("tutorial.tut_Next")); });
    EXPECT_EQ(tutorial.currentFrame(), 3);  // the page went on
    EXPECT_TRUE(r.gamepos);                 // the panel did not
    EXPECT_EQ(duel().currentFrame(), 1);
    EXPECT_TRUE(r.pauseGame);
    // The reverse case: the panel's button starts the duel and leaves the page where it was.
    enter([&] { tap(*r.find("geekpanel_mc.popup.tut_Next")); });
    EXPECT_FALSE(r.gamepos);
    EXPECT_EQ(duel().currentFrame(), 2);
    EXPECT_EQ(tutorial.currentFrame(), 3);
    (void)g;
}

TEST_F(Runner, AnAppPauseMidLevelStopsSpawningAndTheLevelGoesOn) {
    unlockAll();
    game_mc_2& r = level(2);
    frames(1);
    EXPECT_TRUE(r.spawnTimerRunning());
    // Kept to show that six seconds of waiting add no geek while the flag is up.
    int count = r.count;
    enter([&] { statics().pauseGameNew = true; });  // as a deactivation leaves it while frames run
    frames(1);
    EXPECT_FALSE(r.spawnTimerRunning());
    wait(6000);
    EXPECT_EQ(r.count, count);
    enter([&] { statics().pauseGameNew = false; });
    // One frame after the flag drops the spawn timer is back, without the 120 frame wait of a
    // resumption.
    frames(1);
    EXPECT_TRUE(r.spawnTimerRunning());
    wait(1600);
    EXPECT_GT(r.count, count);
}

TEST_F(Runner, DuelHooksForTheRunner) {
    unlockAll();
    game_mc_2& r = quietLevel(2);
    // Lives dim from the highest number down, so the first loss touches life3 and leaves life2 at
    // full alpha.
    enter([&] { r.reduceHealth(); });
    EXPECT_EQ(r.childByName("life3")->alpha(), 0.5);
    EXPECT_EQ(r.childByName("life2")->alpha(), 1);
    // Whatever the timer did before, a reset must leave it stopped.
    enter([&] { r.resetAll(); });
    EXPECT_FALSE(r.spawnTimerRunning());
}

}  // namespace
}  // namespace mighty_beau::test
