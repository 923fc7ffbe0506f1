/*
 * Loads fixture modules through a Loader and follows them from the load call to completion,
 * failure or unload. A load finishes when the runtime's clock advances, or on release() while
 * loads are held back. The fixture module reports what it does on the "fixture" trace channel, and
 * the hub's own listeners write to the log, so both sides can be checked. Unloading has to silence
 * the module completely while its stored data survives for the next load.
 */
#include "runtime/module/loader.h"

#include <filesystem>

#include "runtime/module/modules.h"
#include "runtime/sound/mixer.h"
#include "tests/runtime/fixture.h"
#include "tests/support/temp_dir.h"

namespace rt::test {
namespace {

struct LoaderTest : ::testing::Test {
    Runtime runtime{{.dataDir = test_support::freshDir("loader"), .modulesDir = KISSHUB_FIXTURE_MODULES}};
    Movie& hub = runtime.createMovie("hub");
    std::vector<std::string> log;

    Loader& loader() {
        // Every call puts another Loader on the stage, with its listeners attached before any load
        // starts. The hub movie owns the handlers, so unloading a module does not take them away.
        auto& l = runtime.stage().add(std::make_unique<Loader>(hub));
        l.info().addEventListener(events::kComplete, Handler::fn(hub, "hub-complete", [this](Event&) {
            log.push_back("hub-complete");
        }));
        l.info().addEventListener(events::kIoError, Handler::fn(hub, "hub-error", [this](Event& e) {
            log.push_back("error:" + static_cast<TextEvent&>(e).text);
        }));
        return l;
    }
    std::vector<std::string> fixtureLines() { return runtime.trace().channelLines("fixture"); }
    size_t count(const std::string& line) {
        auto lines = fixtureLines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(LoaderTest, LoadsBuildsRootUnderTheLoaderAndReportsCompletionInListenerOrder) {
    Loader& l = loader();
    l.load("fixture_module");
    // load() only starts the work: there is no content until the clock moves, which gives callers
    // time to add listeners after the call.
    EXPECT_EQ(l.state(), Loader::State::Loading);
    EXPECT_EQ(l.content(), nullptr);
    runtime.advance(1);
    ASSERT_TRUE(l.loaded());
    ASSERT_NE(l.content(), nullptr);
    EXPECT_EQ(l.content()->parent(), &l);
    EXPECT_EQ(log, std::vector<std::string>{"hub-complete"});
    auto lines = fixtureLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "made visits=1 loads=1");
    EXPECT_EQ(lines[1], "on-stage");
    EXPECT_EQ(lines[2], "complete-seen-by-module") << "the hub's listener, added before the load, ran first";
}

TEST_F(LoaderTest, UnloadStopsTimersFramesTweensSoundsAndStageListenersAndWritesTheStore) {
    Loader& l = loader();
    l.load("fixture_module");
    runtime.advance(250);
    EXPECT_EQ(count("tick"), 2u);
    EXPECT_GT(count("frame"), 0u);
    EXPECT_EQ(runtime.mixer().playing().size(), 1u);
    l.unloadAndStop();
    // Counted after the unload, so lines the module writes while being torn down are not mistaken
    // for late callbacks.
    size_t before = fixtureLines().size();
    Event ping("PING");
    // The ping tests the module's stage listener, and the long advance gives its timers, frames
    // and tweens the chance to fire.
    runtime.stage().dispatchEvent(ping);
    runtime.advance(20000);
    EXPECT_EQ(fixtureLines().size(), before) << "no callback of the unloaded module ran";
    EXPECT_TRUE(runtime.mixer().playing().empty());
    EXPECT_EQ(l.numChildren(), 0);
    EXPECT_TRUE(runtime.trace().contains("store", "reason=\"unload\""));
}

TEST_F(LoaderTest, ReloadStartsAfreshButKeepsTheStore) {
    Loader& l = loader();
    l.load("fixture_module");
    runtime.advance(1);
    l.unloadAndStop();
    l.load("fixture_module");
    runtime.advance(1);
    EXPECT_EQ(fixtureLines().back(), "complete-seen-by-module");
    // Both counters rise when the root is made. The class-level one is back at 1 in the second
    // load, while the stored one has reached 2.
    EXPECT_EQ(count("made visits=1 loads=2"), 1u) << "class-level state is new, the stored count carried over";
}

TEST_F(LoaderTest, AbandonedLoadNeverCompletes) {
    Loader& l = loader();
    l.load("fixture_module");
    // Unloading before the clock moves must cancel the pending load, so neither the hub nor the
    // module reports anything.
    l.unloadAndStop();
    runtime.advance(100);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(fixtureLines().empty());

    runtime.modules().hold(true);
    l.load("fixture_module");
    runtime.advance(100);
    EXPECT_EQ(runtime.modules().waiting(), 1u);
    l.unloadAndStop();
    // release() returns how many held loads it completed; the unloaded one no longer counts
    // although it was waiting a moment ago.
    EXPECT_EQ(runtime.modules().release(), 0);
    EXPECT_TRUE(log.empty());
    l.load("fixture_module");
    // No advance is needed: release() itself completes the load and the hub hears of it before the
    // call returns.
    EXPECT_EQ(runtime.modules().release(), 1);
    EXPECT_EQ(log, std::vector<std::string>{"hub-complete"});
}

TEST_F(LoaderTest, BadModulesReportAFailureAndNothingCrashes) {
    struct Case { std::string name, reason; };
    for (const Case& c : {Case{"missing_module", "no module file"}, Case{"not_a_module", "not_a_module"},
                          Case{"broken_module", "fixture refuses to start"}, Case{"../escape", "not a module name"}}) {
        log.clear();
        // A new Loader per case keeps one failure from affecting the next.
        Loader& l = loader();
        l.load(c.name);
        runtime.advance(1);
        EXPECT_EQ(l.state(), Loader::State::Failed) << c.name;
        // Exactly one entry means that a failed load reports its error once and no completion
        // besides.
        ASSERT_EQ(log.size(), 1u) << c.name;
        EXPECT_NE(log[0].find(c.reason), std::string::npos) << log[0];
        EXPECT_EQ(l.content(), nullptr);
    }
    // The one movie left is the hub.
    EXPECT_EQ(runtime.movies().size(), 1u) << "the failed module's movie is gone again";
}

}  // namespace
}  // namespace rt::test
