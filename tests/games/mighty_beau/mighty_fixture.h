#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/mighty_beau/screens/game_mc_2.h"
#include "games/mighty_beau/screens/library.h"
#include "games/mighty_beau/screens/minigame_hunk_161.h"
#include "games/mighty_beau/screens/minigame_mc_30.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "kit/host/host.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "tests/support/temp_dir.h"

namespace mighty_beau::test {

/// A host that writes the keys it is given to the trace.
struct TraceHost : kit::Host {
    explicit TraceHost(rt::Trace& trace) : trace(trace) {}
    void unlockAchievement(const std::string& key) override { trace.write("host", "unlock key=" + key); }
    rt::Trace& trace;
};

/// The module's movie built in this process, its root on the stage on its title frame, with a host
/// and a listener that writes every service event to the trace as "service TYPE".
struct MightyModule {
    std::filesystem::path dir;
    rt::Runtime runtime;
    rt::Movie* movie = nullptr;
    rt::Ref<NL_DocumentClass> rootRef;
    TraceHost host{runtime.trace()};

    explicit MightyModule(const std::string& run = "")
        : dir(test_support::freshDir("mighty" + run)), runtime({.dataDir = dir}) {
        runtime.installPlatform(std::make_unique<rt::Platform>(runtime, rt::Platform::Def{.headless = true}));
        for (const char* type : {"SHOWTOPBANNER", "CHECKINTERSTITIAL", "SHOWYOYO", "HIDEYOYO", "SHOWMOREGAMES", "RATEUS",
                                 "ACHIEVEMENTS"})
            runtime.stage().addEventListener(type, rt::Handler::fn(runtime.stage(), type, [this](rt::Event& e) {
                runtime.trace().write("service", e.type());
            }));
    }

    /// The store "1343" as an earlier run left it.
    void writeStore(const std::string& json) {
        std::filesystem::create_directories(dir / "mighty_beau");
        std::ofstream(dir / "mighty_beau" / "1343.json") << json;
    }
    void unlockAll() {
        writeStore(R"({"previouslyViewed":true,"levelScore":[0,0,0,0],"bestScore":[10000,10000,10000,10000],
                      "levelCompleted":[true,true,true,true],"geekAttacked":0})");
    }

    void startModule(bool withHost = true) {
        runtime.enter([&] {
            movie = &runtime.createMovie("mighty_beau");
            registerLibrary(movie->library());
            rootRef = rt::Ref<NL_DocumentClass>(&runtime.stage().add(makeDocumentClass(*movie)));
            if (withHost) root().setPackageClass(&host);
        });
    }
    /// Level n started as the level select does; level 1 stands on its first tutorial page.
    game_mc_2& level(int n) {
        if (!movie) startModule();
        enter([&] { root().startLevel(n); });
        return runner();
    }
    /// Level n with the tutorial page gone and nothing spawned yet: the runner's first frame has
    /// not run, the spawn timer is off.
    game_mc_2& quietLevel(int n) {
        game_mc_2& r = level(n);
        enter([&] {
            if (auto* t = r.child<rt::Clip>("tutorial")) t->setVisible(false);
            r.showTutorial = r.pauseGame = false;
            r.restart.noo = true;  // no spawn on the first frame
        });
        return r;
    }

    void frames(int n) { runtime.advanceFrames(n); }
    void wait(double ms) { runtime.advance(ms); }
    void random(std::vector<double> values) { runtime.random().setFixed(std::move(values)); }
    template <class F>
    void enter(F&& f) {
        runtime.enter(std::forward<F>(f));
    }

    NL_DocumentClass& root() { return *rootRef; }
    NL_Statics& statics() { return NL_DocumentClass::statics(*movie); }
    game_mc_2& runner() { return *root().child<game_mc_2>("game_mc"); }
    minigame_mc_30& duel() { return *runner().child<minigame_mc_30>("minigame_mc"); }
    minigame_hunk_161& hunk() { return *runner().child<minigame_hunk_161>("minigame_hunk"); }
    rt::DisplayObject* find(std::string_view path) { return runtime.stage().find(path); }
    rt::Point centreOf(const rt::DisplayObject& o) {
        rt::Rect b = o.bounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tap(const rt::DisplayObject& o) {
        rt::Point p = centreOf(o);
        runtime.pointer().press(p);
        runtime.pointer().release(p);
    }
    void drag(double fromY, double toY, double x = 500) {
        runtime.pointer().press({x, fromY});
        runtime.pointer().release({x, toY});
    }

    /// The trace lines of these channels since `from`, as "channel details".
    std::vector<std::string> lines(std::initializer_list<std::string_view> channels, size_t from = 0) {
        std::vector<std::string> out;
        const auto& all = runtime.trace().lines();
        for (size_t i = from; i < all.size(); ++i)
            for (std::string_view c : channels)
                if (all[i].channel == c) out.push_back(all[i].channel + " " + all[i].details);
        return out;
    }
    size_t mark() const { return const_cast<rt::Runtime&>(runtime).trace().lines().size(); }
    size_t count(std::string_view channel, std::string_view text) {
        size_t n = 0;
        for (const auto& l : runtime.trace().lines())
            if (l.channel == channel && l.details.find(text) != std::string::npos) ++n;
        return n;
    }
};

struct MightyFixture : ::testing::Test, MightyModule {};

}  // namespace mighty_beau::test
