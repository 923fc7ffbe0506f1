#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {

/// Keeps the achievement keys the module passes to its host.
struct KeyHost : kit::Host {
    std::vector<std::string> keys;
    std::function<void(const std::string&)> seen;  // called as each key arrives, to look at what stands then
    void unlockAchievement(const std::string& key) override {
        keys.push_back(key);
        if (seen) seen(key);
    }
};

/// A level played to its clock's end by fast-forwarding it, with the host and the stage's
/// service events recorded as "time type".
struct LevelEndModule : PerkyModule {
    using PerkyModule::PerkyModule;
    KeyHost host;
    std::vector<std::string> services;

    void listen(std::initializer_list<const char*> types) {
        enter([&] {
            for (const char* type : types)
                runtime.stage().addEventListener(
                    type, rt::Handler::fn(runtime.systemMovie(), type, [this](rt::Event& e) {
                        services.push_back(std::to_string(static_cast<long>(runtime.now())) + " " +
                                           std::string(e.type()));
                    }));
        });
    }
    Controller& hosted(int n) {
        toController();
        enter([&] { root().setPackageClass(&host); });
        return level(n);
    }
    /// The last second of the clock with this many followers, then the 50 ms to the judgement.
    void runOut(int followers, bool crashed = false) {
        enter([&] {
            c().currentLevelTimeLeft = 1;
            c().player->guysAttracted = followers;
            c().hasCrashed = crashed;
        });
        wait(1000 + 50);
    }
    std::vector<std::string> analytics() {
        std::vector<std::string> out;
        for (const auto& l : runtime.trace().channelLines("analytics")) out.push_back(l);
        return out;
    }
    /// Index of the first analytics line holding `text` at or after `from`; -1 if none.
    int indexOf(const std::string& text, int from = 0) {
        auto lines = analytics();
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return -1;
    }
    rt::Point centre(std::string_view path) { return centreOf(path); }
    bool topmostIs(std::string_view path, std::string_view owner) {
        rt::DisplayObject* hit = runtime.stage().hitTarget(centreOf(path));
        for (; hit; hit = hit->parent())
            if (hit->name() == owner) return true;
        return false;
    }
};

struct LevelEndFixture : ::testing::Test, LevelEndModule {};

}  // namespace perky_pemma::test
