#pragma once
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/Perky_Pemma/screens/controller.h"
#include "games/Perky_Pemma/screens/document_class.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "games/Perky_Pemma/screens/perky_library.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/input/pointer.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "tests/support/temp_dir.h"

namespace perky_pemma::test {

/// The module's movie built in this process (no module file): its root on the stage, standing on
/// "gameStart" as it does once the hub has loaded it.
struct PerkyModule {
    std::filesystem::path dir;
    rt::Runtime runtime;
    rt::Movie* movie = nullptr;
    rt::Ref<DocumentClass> rootRef;

    explicit PerkyModule(const std::string& run = "")
        : dir(test_support::freshDir("perky" + run)), runtime({.dataDir = dir}) {
        runtime.installPlatform(std::make_unique<rt::Platform>(runtime, rt::Platform::Def{.headless = true}));
    }

    /// The store "smo" as a previous run left it on disk.
    void writeStore(const std::string& json) {
        std::filesystem::create_directories(dir / "Perky_Pemma");
        std::ofstream(dir / "Perky_Pemma" / "smo.json") << json;
    }
    void unlockAll() { writeStore(R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1]})"); }

    /// Changes the module's library before the root is made (a fixture that shows a fault).
    std::function<void(rt::Library&)> adjustLibrary;

    void startModule() {
        runtime.enter([&] {
            movie = &runtime.createMovie("Perky_Pemma");
            registerLibrary(movie->library());
            if (adjustLibrary) adjustLibrary(movie->library());
            auto made = makeDocumentClass(*movie);
            rootRef = rt::Ref<DocumentClass>(&runtime.stage().add(std::move(made)));
            root().gotoAndStop("gameStart");
        });
    }
    /// The controller made as the game clip reaches frame 7, with the level select over it.
    Controller& toController() {
        if (!movie) startModule();
        runtime.enter([&] { game().gotoAndStop(7); });
        return c();
    }
    /// A level started as the level select would, with the select taken away.
    Controller& level(int n) {
        if (!movie || !game().classObject()) toController();
        runtime.enter([&] {
            if (auto* select = game().childByName("levelSelection")) select->destroy();
            c().currentLevel = n;
            c().initLevel(n);
        });
        return c();
    }
    void frames(int n) { runtime.advanceFrames(n); }
    void wait(double ms) { runtime.advance(ms); }
    void random(std::vector<double> values) { runtime.random().setFixed(std::move(values)); }
    template <class F>
    void enter(F&& f) {
        runtime.enter(std::forward<F>(f));
    }

    DocumentClass& root() { return *rootRef; }
    mc_game_1& game() { return *dynamic_cast<mc_game_1*>(root().childByName("game_mc")); }
    Controller& c() { return *game().classObject(); }
    Player& heroine() { return *c().player; }
    rt::Clip& child(std::string_view path) { return *dynamic_cast<rt::Clip*>(game().find(path)); }
    std::string text(std::string_view path) { return dynamic_cast<rt::TextField*>(game().find(path))->text(); }
    double screenX(rt::DisplayObject& o) { return o.localToGlobal({0, 0}).x; }
    rt::Point centreOf(std::string_view path) {
        rt::Rect b = game().find(path)->bounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void press(rt::Point p) { runtime.pointer().press(p); }
    void move(rt::Point p) { runtime.pointer().move(p); }
    void release(rt::Point p) { runtime.pointer().release(p); }
    void tap(rt::Point p) {
        press(p);
        release(p);
    }
    void swipe(int x, int y, rt::Point at = {512, 500}) { runtime.pointer().swipe(x, y, at); }
    bool traced(std::string_view channel, std::string_view text) { return runtime.trace().contains(channel, text); }
    size_t count(std::string_view channel, std::string_view text) {
        size_t n = 0;
        for (const auto& l : runtime.trace().channelLines(channel))
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
};

struct PerkyFixture : ::testing::Test, PerkyModule {};

}  // namespace perky_pemma::test
