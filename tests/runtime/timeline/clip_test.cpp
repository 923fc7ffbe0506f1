/*
 * Checks how a timeline clip builds its placed children, moves its playhead and runs frame
 * scripts. A test registers a definition in the movie's library, makes a clip from it, puts it on
 * the stage and then moves it by goto calls or by advancing the runtime's frames. Scripts and
 * listeners write to one log, so their order can be compared as a single string. Scripts are
 * queued, not run on the spot: a test must leave runtime.enter, call drainScripts or advance a
 * frame before it reads the log.
 */
#include "runtime/timeline/clip.h"

#include "tests/runtime/fixture.h"

namespace rt::test {
namespace {

// Ten frames: "a" on 1-4, "b" on 3-10, "c" on 6-6; labels at 1, 5 and 8.
ClipDef spans() {
    return {.className = "Spans",
            .frameCount = 10,
            .labels = {{1, "start"}, {5, "middle"}, {8, "end"}},
            .placed = {{.name = "a", .frames = {1, 4}, .art = RectArt{10, 10}},
                       {.name = "b", .frames = {3, 10}, .art = RectArt{10, 10}},
                       {.name = "c", .frames = {6, 6}, .art = RectArt{10, 10}}},
            .stopped = true};
}

struct ClipTest : RuntimeFixture {
    // Registers the Spans definition as well, so a test that looks it up by name must call this
    // first. The clip is moved into the stage, which owns it from then on.
    Clip& clip() {
        movie.library().add(spans());
        auto made = movie.library().make("Spans");
        return stage().add(std::move(made));
    }
    std::string names(const Clip& c) {
        std::string out;
        for (const auto& ch : c.children()) out += ch->name();
        return out;
    }
};

TEST_F(ClipTest, PlacedChildrenFollowTheirSpansKeptAcrossSharedFramesAndRebuiltFresh) {
    Clip& c = clip();
    EXPECT_EQ(names(c), "a");
    c.gotoAndStop(3);
    EXPECT_EQ(names(c), "ab");
    // A Ref tests false once its object is destroyed, so the test can see that b has ended; a raw
    // pointer could not be checked.
    Ref<DisplayObject> b(c.childByName("b"));
    b->setX(42);
    c.gotoAndStop(6);
    EXPECT_EQ(names(c), "bc");
    EXPECT_EQ(b.get(), c.childByName("b")) << "a child whose span covers both frames keeps its instance";
    EXPECT_EQ(b->x(), 42);
    Ref<DisplayObject> a1;
    // Frame 1 lies before b's span of 3-10, so b ends here, while a, gone since frame 6, is built
    // again.
    c.gotoAndStop(1);
    a1 = Ref<DisplayObject>(c.childByName("a"));
    EXPECT_FALSE(b) << "span ended: destroyed";
    c.gotoAndStop(3);
    EXPECT_NE(c.childByName("b"), nullptr);
    EXPECT_NE(c.childByName("b")->x(), 42) << "coming back builds a new instance";
    EXPECT_TRUE(a1);
}

TEST_F(ClipTest, DepthFollowsPlacementOrderBelowCodeAddedChildren) {
    Clip& c = clip();
    named(c, "code");
    // b is first built now, after "code" was added, yet it must go below it: a, b, code and not a,
    // code, b.
    c.gotoAndStop(3);
    EXPECT_EQ(names(c), "abcode");
    c.gotoAndStop(6);
    EXPECT_EQ(names(c), "bccode");
}

TEST_F(ClipTest, GoToClampsIgnoresUnknownLabelsAndReportsLabels) {
    Clip& c = clip();
    struct Case { std::function<void()> go; int frame; std::string label; };
    // The cases run in order on one clip, so each starts from the frame the one before it left,
    // and "nowhere" stays on 7. Frame 7 has no label of its own and reports the last one before
    // it, "middle" from frame 5.
    std::vector<Case> cases = {
        {[&] { c.gotoAndStop(99); }, 10, "end"},
        {[&] { c.gotoAndStop(-3); }, 1, "start"},
        {[&] { c.gotoAndStop("middle"); }, 5, "middle"},
        {[&] { c.gotoAndStop(7); }, 7, "middle"},
        {[&] { c.gotoAndStop("nowhere"); }, 7, "middle"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].go();
        EXPECT_EQ(c.currentFrame(), cases[i].frame) << i;
        EXPECT_EQ(c.currentLabel(), cases[i].label) << i;
    }
    EXPECT_TRUE(runtime.trace().contains("timeline", "label=\"nowhere\""));
    EXPECT_EQ(c.frameOf("end"), 8);
    EXPECT_EQ(c.frameOf("nowhere"), 0);
}

TEST_F(ClipTest, ScriptsFromCodeRunAfterTheCallbackInOrderAndNotForTheCurrentFrame) {
    Clip& c = clip();
    Clip& d = stage().add(std::make_unique<Clip>(movie, movie.library().clipDef("Spans")));
    for (int f : {1, 3, 5}) c.addFrameScript(f, [&, f] { log.push_back("c" + std::to_string(f)); });
    d.addFrameScript(5, [&] { log.push_back("d5"); });
    runtime.drainScripts();
    EXPECT_EQ(joined(), "c1") << "a new clip's frame-1 script runs once queued";
    log.clear();
    // Both gotos queue their script while the callback still runs, so "callback" is logged first
    // and the scripts follow in the order of the gotos.
    runtime.enter([&] {
        c.gotoAndStop(3);
        d.gotoAndStop(5);
        log.push_back("callback");
    });
    EXPECT_EQ(joined(), "callback c3 d5");
    log.clear();
    runtime.enter([&] { c.gotoAndStop(3); });
    EXPECT_EQ(joined(), "") << "going to the frame shown runs no script";
    // Going to frame 5 queues c5, but the clip is on frame 1 when the queue runs, so only c1 is
    // logged.
    runtime.enter([&] {
        c.gotoAndStop(5);
        c.gotoAndStop(1);
    });
    EXPECT_EQ(joined(), "c1") << "a script queued for a frame already left does not run";
}

TEST_F(ClipTest, AnEmptyScriptClearsTheFramesScript) {
    Clip& c = clip();
    c.addFrameScript(3, [&] { log.push_back("c3"); });
    c.addFrameScript(3, {});
    EXPECT_FALSE(c.hasFrameScript(3));
    runtime.enter([&] { c.gotoAndStop(3); });
    EXPECT_EQ(joined(), "");
    EXPECT_TRUE(runtime.trace().channelLines("error").empty());
}

TEST_F(ClipTest, ScriptSeesChildrenOfItsFrame) {
    Clip& c = clip();
    bool sawC = false;
    // c is placed on frame 6 alone, so the script finds it only if the children are built before
    // the script runs.
    c.addFrameScript(6, [&] { sawC = c.childByName("c") != nullptr; });
    runtime.enter([&] { c.gotoAndPlay(6); });
    EXPECT_TRUE(sawC);
}

TEST_F(ClipTest, PlaybackAdvancesOnePerFrameWrapsAndRunsScriptsInTheFramePhase) {
    Clip& c = clip();
    c.addFrameScript(1, [&] { log.push_back("1@" + std::to_string(runtime.frameCount())); });
    c.addFrameScript(10, [&] { log.push_back("10@" + std::to_string(runtime.frameCount())); });
    runtime.drainScripts();
    log.clear();
    // From 8 the three advances show 9, 10 and 1: frame 10 is reached at count 2 and the wrap to 1
    // at count 3.
    c.gotoAndPlay(8);
    runtime.drainScripts();
    runtime.advanceFrames(3);
    EXPECT_EQ(c.currentFrame(), 1);
    EXPECT_EQ(joined(), "10@2 1@3");
    c.stop();
    runtime.advanceFrames(2);
    EXPECT_EQ(c.currentFrame(), 1);
}

TEST_F(ClipTest, OffStageClipIsInertAndItsScriptWaitsForTheStage) {
    movie.library().add(spans());
    auto off = movie.library().make("Spans");
    Clip& c = *off;
    c.addFrameScript(4, [&] { log.push_back("4"); });
    runtime.enter([&] { c.gotoAndPlay(4); });
    runtime.advanceFrames(3);
    EXPECT_EQ(c.currentFrame(), 4) << "off the stage it does not advance";
    EXPECT_EQ(joined(), "");
    c.stop();
    runtime.enter([&] { stage().addChild(std::move(off)); });
    EXPECT_EQ(joined(), "4");
}

TEST_F(ClipTest, LibraryMakesBoundClassesAndTracesUnknownNames) {
    struct Button : Clip {
        Button(Movie& m, const ClipDef* d) : Clip(m, d) {
            // Added in the constructor, while the clip is not yet on a stage; it runs at the first
            // drain after stage().add.
            addFrameScript(1, [this] { stop(); setName("ready"); });
        }
    };
    movie.library().bind<Button>({.className = "Button", .frameCount = 2});
    auto b = movie.library().make<Button>("Button");
    ASSERT_NE(b, nullptr);
    Clip& placed = stage().add(std::move(b));
    runtime.drainScripts();
    EXPECT_EQ(placed.name(), "ready");
    EXPECT_EQ(movie.library().make("Missing"), nullptr);
    EXPECT_TRUE(runtime.trace().contains("library", "name=\"Missing\""));
}

}  // namespace
}  // namespace rt::test

namespace rt::test {
namespace {

// A clip whose added-to-stage listener looks for its sibling, and whose frame-1 script logs.
struct Looker : Clip {
    Looker(Movie& m, const ClipDef* d, std::vector<std::string>& log) : Clip(m, d), log_(log) {
        // "b" comes after "a" in Parent's placement list, so the listener on "a" finds it only if
        // both are built before the first is announced.
        addEventListener(events::kAddedToStage, Handler::fn(*this, "look", [this](Event&) {
            log_.push_back(std::string("sibling ") + (parent()->childByName("b") ? "there" : "missing"));
        }));
        addFrameScript(1, [this] { log_.push_back("child script"); });
    }
    std::vector<std::string>& log_;
};

struct ClipBuildTest : RuntimeFixture {
    Clip& parent() {
        // A factory is passed because Looker's constructor needs the log besides the movie and the
        // definition.
        movie.library().add({.className = "Looker"}, [this](Movie& m, const ClipDef& d) -> std::unique_ptr<Clip> {
            return std::make_unique<Looker>(m, &d, log);
        });
        movie.library().add({.className = "Parent",
                             .frameCount = 2,
                             .placed = {{.name = "a", .className = "Looker", .frames = {2, 2}},
                                        {.name = "b", .frames = {2, 2}, .art = RectArt{4, 4}}}});
        Clip& p = stage().add(movie.library().make("Parent"));
        p.addFrameScript(2, [&] { log.push_back("parent script"); });
        runtime.drainScripts();
        return p;
    }
};

TEST_F(ClipBuildTest, ChildrenOfAFrameAreAllInPlaceBeforeAnyIsAnnounced) {
    Clip& p = parent();
    p.stop();
    // With a goto inside a callback the child's script runs before the parent's; when playback
    // reaches the frame, the next test expects the opposite order.
    runtime.enter([&] { p.gotoAndStop(2); });
    EXPECT_EQ(joined(), "sibling there child script parent script");
}

TEST_F(ClipBuildTest, ScriptsOfChildrenBuiltByPlaybackRunAfterTheFramesReachedWithOrWithoutListeners) {
    for (bool listener : {false, true}) {
        log.clear();
        Clip& p = parent();
        if (listener) p.addEventListener(events::kEnterFrame, Handler::fn(p, "ef", [](Event&) {}));
        runtime.advanceFrames(1);
        EXPECT_EQ(joined(), "sibling there parent script child script") << listener;
        // Without this the first round's clip would stay on the stage and could write to the log
        // of the second round.
        p.destroy();
        runtime.collectGarbage();
    }
}

TEST_F(ClipBuildTest, AnEnterFrameListenerMayEndItsOwnMovie) {
    Movie& module = runtime.createMovie("module");
    struct Ender : Clip {
        using Clip::Clip;
        int frames = 0;
        void onFrame() {
            runtime().unloadMovie(movie());
            ++frames;  // still safe: deletion waits for the end of the step
        }
    };
    // The clip belongs to the module's movie but stands on the fixture's stage, so unloading the
    // movie must also take it off that stage.
    Ender& e = stage().add(std::make_unique<Ender>(module));
    e.addEventListener(events::kEnterFrame, Handler::bind<&Ender::onFrame>(e));
    runtime.advanceFrames(2);
    EXPECT_EQ(runtime.movies().size(), 1u);
    EXPECT_EQ(stage().numChildren(), 0);
}

}  // namespace
}  // namespace rt::test
