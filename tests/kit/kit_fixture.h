#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/sound/mixer.h"
#include "runtime/timeline/clip.h"
#include "tests/support/temp_dir.h"

namespace kit::test {

/// A data folder of its own for the running test, emptied first.
inline std::filesystem::path freshDataDir() { return test_support::freshDir("kit"); }

inline constexpr double kMusicMs = 30000;  // looping music
inline constexpr double kPopMs = 500;      // one-shot
inline constexpr double kChimeMs = 2000;   // a second effect

/// A movie whose library holds the three fixture sounds.
inline rt::Movie& soundMovie(rt::Runtime& runtime, std::string name) {
    rt::Movie& movie = runtime.createMovie(std::move(name));
    movie.library().addSound({"Music", kMusicMs});
    movie.library().addSound({"Pop", kPopMs});
    movie.library().addSound({"Chime", kChimeMs});
    return movie;
}

/// The details of the trace's sound lines of one kind ("start", "stop"), reduced to link and the
/// given fields: "Music from=0 volume=1".
inline std::vector<std::string> soundLines(rt::Runtime& runtime, std::string_view kind) {
    std::vector<std::string> out;
    for (const std::string& line : runtime.trace().channelLines("sound")) {
        if (line.rfind(std::string(kind) + " ", 0) != 0) continue;
        auto link = line.find("link=\"");
        if (link == std::string::npos) continue;
        auto close = line.find('"', link + 6);
        out.push_back(line.substr(link + 6, close - link - 6) + line.substr(close + 1));
    }
    return out;
}

inline void tap(rt::Runtime& runtime, rt::Point at) {
    runtime.pointer().press(at);
    runtime.pointer().release(at);
}

/// A runtime with a fresh data folder and one game movie holding the fixture sounds.
struct KitFixture : ::testing::Test {
    std::vector<std::string> log;  // before the runtime: its teardown may still log
    rt::Runtime runtime{{.dataDir = freshDataDir()}};
    rt::Movie& movie = soundMovie(runtime, "game");

    rt::Stage& stage() { return runtime.stage(); }
    std::string joined() const {
        std::string out;
        for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
        return out;
    }
};

}  // namespace kit::test
