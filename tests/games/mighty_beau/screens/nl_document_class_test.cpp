/*
 * Exercises the module's root: the saved store it opens, the level select it fills from that
 * store, the frame rate and pause flag it sets on application events, the music, and the route of
 * achievements to the host. Most checks prepare the store first, then start the module, act on the
 * root and read the result from the store on disk, the stage or the runtime's trace. A store has
 * to be written before startModule(), because the root reads and repairs it while opening. The
 * sequence of pause events is stateful, each step starting from what the one before it left.
 */
#include "games/mighty_beau/screens/nl_document_class.h"

#include "games/mighty_beau/screens/overlays.h"
#include "kit/sound/sound_manager.h"
#include "runtime/app/application.h"
#include "tests/games/mighty_beau/mighty_fixture.h"

namespace mighty_beau::test {
namespace {

using DocumentClass = MightyFixture;

TEST_F(DocumentClass, FirstRunWritesTheStoreAtTheTitleAndOpensOnlyLevelOne) {
    startModule();
    rt::LocalStore& store = movie->store("1343");
    // The defaults are flushed once as the title opens, before any button is tapped.
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(store.onDisk(), nlohmann::json::parse(R"({"previouslyViewed":true,"levelScore":[0,0,0,0],
        "bestScore":[10000,10000,10000,10000],"levelCompleted":[true,false,false,false],"geekAttacked":0})"));
    enter([&] { tap(*root().childByName("startgame_btn")); });
    EXPECT_TRUE(runtime.trace().contains("analytics", "name=\"MBU - Start Game \""));
    EXPECT_TRUE(runtime.trace().contains("service", "SHOWTOPBANNER"));
    auto* select = root().child<rt::Clip>("customLevelSelect");
    ASSERT_NE(select, nullptr);
    for (int i = 1; i <= 4; ++i) {
        auto* tile = select->child<rt::Clip>("level_" + std::to_string(i));
        // A locked tile both refuses the mouse and shows its lock, so the two are checked as
        // opposites of each other.
        EXPECT_EQ(tile->mouseEnabled(), i == 1) << i;
        EXPECT_EQ(tile->childByName("lock_MC")->visible(), i != 1) << i;
    }
    enter([&] { tap(*select->childByName("level_3")); });  // locked: nothing
    EXPECT_EQ(root().currentFrame(), 1);
    enter([&] { tap(*select->childByName("level_1")); });
    EXPECT_EQ(root().currentFrameLabel(), "lblgame");
    // The raw string needs the x delimiter because the text itself contains a parenthesis followed
    // by a quote, which would end a plain one.
    EXPECT_TRUE(runtime.trace().contains("analytics", R"x(name="MBU - Start (1)" params={"Source":"Level Selection Screen"})x"));
}

TEST_F(DocumentClass, LevelSelectOpensLevelNByItsStoredEntryAtIndexNMinusOne) {
    // Level 3 is closed between open neighbours, which shows that each tile follows its own entry
    // and not the highest level reached.
    writeStore(R"({"previouslyViewed":true,"levelScore":[0,0,0,0],"bestScore":[10000,10000,10000,10000],
                  "levelCompleted":[true,true,false,true],"geekAttacked":0})");
    startModule();
    EXPECT_EQ(movie->store("1343").flushCount(), 0);  // a later run in shape writes nothing
    enter([&] { root().qvxLevelSelect(); });
    auto* select = root().child<rt::Clip>("customLevelSelect");
    const bool open[] = {true, true, false, true};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(select->child<rt::Clip>("level_" + std::to_string(i))->mouseEnabled(), open[i - 1]) << i;
}

TEST_F(DocumentClass, AStoreOfTheWrongShapeIsRepairedOnOpen) {
    // Each field is off in its own way: levelScore is missing, levelCompleted is too short and
    // geekAttacked is a string. Only bestScore has the right shape, and it is the one kept with
    // its values.
    writeStore(R"({"previouslyViewed":true,"levelCompleted":[true,true],"geekAttacked":"two","bestScore":[1,2,3,4]})");
    startModule();
    rt::LocalStore& store = movie->store("1343");
    // All repairs together cost a single flush.
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(store.onDisk(), nlohmann::json::parse(R"({"previouslyViewed":true,"levelScore":[0,0,0,0],
        "bestScore":[1,2,3,4],"levelCompleted":[true,true,false,false],"geekAttacked":0})"));
}

TEST_F(DocumentClass, PauseResumeAndCloseSetTheFrameRateAndThePauseFlag) {
    startModule();
    rt::Application& app = runtime.platform().application();
    struct Step {
        const char* what;
        double rate;
        bool paused;
    };
    // Deactivation and activation come from the application, while the other names are events
    // dispatched on the root itself.
    auto act = [&](std::string_view what) {
        enter([&] {
            if (what == "deactivate") app.deactivate();
            else if (what == "activate") app.activate();
            else {
                rt::Event e(what);
                root().dispatchEvent(e);
            }
        });
    };
    // The closing event restores 24 but leaves the flag as it finds it, so it appears twice: after
    // a deactivation the flag stays true, after a resumption it stays false.
    for (const Step& s : {Step{"deactivate", 0, true}, Step{"activate", 24, false}, Step{"gamePaused", 0, true},
                          Step{"gameResumed", 24, false}, Step{"deactivate", 0, true}, Step{"gameClosed", 24, true},
                          Step{"gameResumed", 24, false}, Step{"gameClosed", 24, false}}) {
        act(s.what);
        EXPECT_EQ(runtime.stage().frameRate(), s.rate) << s.what;
        EXPECT_EQ(statics().pauseGameNew, s.paused) << s.what;
    }
    // Off the stage the root leaves the frame rate alone, and still raises the flag.
    runtime.stage().setFrameRate(30);
    std::unique_ptr<rt::DisplayObject> off;
    // Removal hands over ownership of the root. It has to be held here, since the steps below
    // still act on the root and it goes back on the stage at the end.
    enter([&] { off = runtime.stage().removeChild(root()); });
    act("deactivate");
    // The rate of 30 is neither of the values the root sets, 0 and 24, so any write would show.
    EXPECT_EQ(runtime.stage().frameRate(), 30);
    EXPECT_TRUE(statics().pauseGameNew);
    act("gameClosed");
    EXPECT_EQ(runtime.stage().frameRate(), 30);
    enter([&] { runtime.stage().addChild(std::move(off)); });
}

TEST_F(DocumentClass, TitleMutesTheModuleUntilTheFirstLevelStarts) {
    startModule();
    auto& sounds = kit::NL_SoundManager::callBack(*movie);
    ASSERT_TRUE(root().vc);
    EXPECT_FALSE(root().vc->visible());
    // The mute set at the title has to be lifted by the level start, or the music checked below
    // would run unheard.
    EXPECT_TRUE(sounds.muteStatus());
    level(2);
    EXPECT_FALSE(sounds.muteStatus());
    EXPECT_TRUE(runtime.trace().contains("sound", R"(link="Level2and4Sound" from=0 volume=1)"));
    EXPECT_TRUE(runtime.trace().contains("analytics", "name=\"Start Screen\""));
}

TEST_F(DocumentClass, MusicByLevel) {
    for (auto [n, link] : {std::pair{1, "Level1and3Sound"}, {2, "Level2and4Sound"}, {3, "Level1and3Sound"}, {4, "Level2and4Sound"}}) {
        // Each level gets a fresh module, so a start line in the trace can only come from that
        // level.
        MightyModule m(std::to_string(n));
        m.unlockAll();
        m.level(n);
        // The runner counts levels from 0 while the root counts from 1: level 3 on the root is 2
        // here.
        EXPECT_EQ(m.runner().level, n - 1);
        EXPECT_TRUE(m.runtime.trace().contains("sound", std::string("start movie=\"mighty_beau\" link=\"") + link)) << n;
    }
}

TEST_F(DocumentClass, SkipLevelActsOnlyBelowTheLastLevel) {
    unlockAll();
    level(3);
    enter([&] { root().qvxSkipLevel(); });
    EXPECT_EQ(root().level, 4);
    // A skip logs the same source as the next button of the win overlay.
    EXPECT_TRUE(runtime.trace().contains("analytics", R"x(name="MBU - Start (4)" params={"Source":"Win Screen"})x"));
    // Level 4 is the last, so from its win screen a skip must change neither the level nor the
    // frame and must log no start.
    enter([&] { root().gotoAndStop("levelcomplete"); });
    enter([&] { root().qvxSkipLevel(); });
    EXPECT_EQ(root().level, 4);
    EXPECT_EQ(root().currentFrameLabel(), "levelcomplete");
    EXPECT_FALSE(runtime.trace().contains("analytics", "MBU - Start (5)"));
}

TEST_F(DocumentClass, AchievementsReachTheHostOnlyWhenOneIsSet) {
    // The argument false starts the module without a host, so the first unlock has nowhere to go.
    // Once setPackageClass() supplies one, the same call reaches it.
    startModule(false);
    NL_DocumentClass::unlockAchievement(*movie, "ACH_18");
    EXPECT_FALSE(runtime.trace().contains("host", "ACH_18"));
    root().setPackageClass(&host);
    NL_DocumentClass::unlockAchievement(*movie, "ACH_18");
    EXPECT_TRUE(runtime.trace().contains("host", "unlock key=ACH_18"));
}

}  // namespace
}  // namespace mighty_beau::test
