/*
 * Checks what a movie owns and what becomes of it when the movie is unloaded. Clips, timers,
 * scheduled calls, sounds and listeners belong to a movie and must end with it, while its stores
 * are written to disk and found again under the same movie name. Fixture commands are also
 * registered per movie and answer only when the platform runs headless.
 */
#include "runtime/movie/movie.h"

#include <filesystem>

#include "runtime/platform/platform.h"
#include "runtime/sound/mixer.h"
#include "runtime/time/timer.h"
#include "runtime/time/tweens.h"
#include "tests/runtime/fixture.h"
#include "tests/support/temp_dir.h"

namespace rt::test {
namespace {

using test_support::freshDir;

struct Level {  // class-level state of a module
    int current = 0;
};

TEST(MovieFixtureCommands, AnswerOnlyInAHeadlessRunAndOnlyByTheirName) {
    for (bool headless : {true, false}) {
        Runtime runtime({.dataDir = freshDir("fixture-commands")});
        // The commands depend on the platform's headless flag, so it is installed before the movie
        // registers one.
        runtime.installPlatform(std::make_unique<Platform>(runtime, Platform::Def{.headless = headless}));
        Movie& module = runtime.createMovie("module");
        std::vector<std::string> seen;
        module.addFixtureCommand("place", [&](const std::vector<std::string>& args, std::string& error) {
            seen = args;
            error = "told";
            return args.size() == 2;
        });
        std::string error;
        // The answer has three states: no value when no command ran, otherwise the command's own
        // true or false. The error text comes from the command too.
        std::optional<bool> answer = module.runFixtureCommand("place", {"a", "b"}, error);
        std::optional<bool> other = module.runFixtureCommand("board", {}, error);
        EXPECT_EQ(other, std::nullopt);
        if (headless) {
            EXPECT_EQ(answer, true);
            EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
            // One argument instead of two makes the command return false, which differs from the
            // empty answer for an unknown name.
            EXPECT_EQ(module.runFixtureCommand("place", {"a"}, error), false);
            EXPECT_EQ(error, "told");
        } else {
            EXPECT_EQ(answer, std::nullopt) << "nothing of it exists in the window";
            EXPECT_TRUE(seen.empty());
        }
    }
}

TEST(MovieUnload, EndsEverythingTheMovieOwnsAndWritesItsStores) {
    auto dir = freshDir("unload");
    Runtime runtime({.dataDir = dir});
    std::vector<std::string> log;
    Movie& module = runtime.createMovie("module");
    Clip& root = runtime.stage().add(std::make_unique<Clip>(module));
    Clip& stray = runtime.stage().add(std::make_unique<Clip>(module));  // a module clip put straight on the stage
    // A Ref turns false once its clip is destroyed, so it can be tested after the unload where the
    // plain reference could not.
    Ref<Clip> strayRef(&stray);
    root.addEventListener(events::kRemovedFromStage, Handler::fn(root, "bye", [&](Event&) { log.push_back("removed"); }));
    // The clock does not move before the unload, so neither this call nor the timer below is due
    // yet. The later advance(1000) passes both of their delays of 10.
    [[maybe_unused]] auto t = runtime.scheduler().callLater(module, 10, [&] { log.push_back("timer"); });
    auto timer = std::make_unique<Timer>(module, 10);
    timer->addEventListener(events::kTimer, Handler::fn(module, "tick", [&](Event&) { log.push_back("tick"); }));
    timer->start();
    root.addEventListener(events::kEnterFrame, Handler::fn(root, "ef", [&](Event&) { log.push_back("frame"); }));
    // The listener sits on the stage, which outlives the movie. Its owner is the movie, and that
    // is how the unload finds it.
    runtime.stage().addEventListener("SHOWTOPBANNER", Handler::fn(module, "svc", [&](Event&) { log.push_back("stage"); }));
    runtime.mixer().play(module, SoundDef{"Loop", 500}, 0, 1, 100);
    module.store("smo").data()["level"] = 3;
    module.state<Level>().current = 4;

    // Removes and deletes the root first, so its "removed" line comes from a listener that is
    // still active. The stray clip is left for the unload to destroy.
    runtime.stage().removeChild(root).reset();
    runtime.unloadMovie(module);
    timer.reset();  // the module's code owned it; it was already inert
    EXPECT_EQ(log, std::vector<std::string>{"removed"});
    EXPECT_FALSE(strayRef);
    EXPECT_TRUE(runtime.mixer().playing().empty());
    EXPECT_FALSE(runtime.stage().hasEventListener("SHOWTOPBANNER"));
    runtime.advance(1000);
    Event e("SHOWTOPBANNER");
    // Dispatching by hand checks that the stage listener is really gone, since no clock would
    // trigger it.
    runtime.stage().dispatchEvent(e);
    EXPECT_EQ(log, std::vector<std::string>{"removed"}) << "no callback of an unloaded movie runs";

    // The same name leads to the same stored data, but class-level state belongs to the movie
    // object and starts at its default.
    Movie& again = runtime.createMovie("module");
    EXPECT_EQ(again.state<Level>().current, 0) << "loaded again, it starts afresh";
    EXPECT_EQ(again.store("smo").data()["level"], 3) << "only its store carries over";
    EXPECT_EQ(runtime.movies().size(), 1u);
}

TEST(MovieStores, ScopedByMovieName) {
    auto dir = freshDir("scope");
    Runtime runtime({.dataDir = dir});
    Movie& a = runtime.createMovie("a");
    Movie& b = runtime.createMovie("b");
    a.store("starData").data()["stars"] = 1;
    // Asking for the store creates an empty one under b's own scope, though a has one of the same
    // name.
    EXPECT_TRUE(b.store("starData").data().empty());
    // Writes only stores with changes: a's has a new entry, b's was merely read, so no file
    // appears for it.
    runtime.writeDirtyStores("exit");
    EXPECT_TRUE(std::filesystem::exists(a.store("starData").file()));
    EXPECT_FALSE(std::filesystem::exists(b.store("starData").file())) << "a clean store writes nothing";
}

}  // namespace
}  // namespace rt::test
