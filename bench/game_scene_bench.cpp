/*
 * Measures real game modules in play. A GameScene names a module, an optional save file and the
 * script that leads to the scene; Running turns it into a live headless driver with a data folder
 * of its own. FrameOf times single frames and rebuilds the scene when its frames run out, while
 * WholeLevelOf times all the frames in one go. The data folder depends only on the module and the
 * process, so one Running of a module must be gone before the next is made.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver.h"
#include "hub/hub_settings.h"
#include "runtime/movie/runtime.h"

namespace {

// About 16.67 ms, the time a 60 Hz display allows for a frame.
constexpr double kFrame60HzMs = 1000.0 / 60.0;

// A real game scene: one module run alone by the headless driver, brought by a script to its
// busiest part (a level in play), with its saves written first so the level can be picked.
struct GameScene {
    const char* module;
    // Must point to a string, not be null, because the constructor reads its first character to
    // see whether there is a save.
    const char* store;      // file under the module's data folder; empty: none
    const char* storeJson;
    const char* script;     // driver lines, one a line, that reach the scene
    int frames;             // frames of play the scene lasts; a run starts the scene over after them
};

std::filesystem::path benchDir(const std::string& name) {
    // The process id keeps benchmarks running at the same time apart, as in
    // kisshub-bench-heart_tangle-4242. Anything left there under the same name is removed, so no
    // old save leaks into the scene; the folder itself is not created here.
    auto dir = std::filesystem::temp_directory_path() / ("kisshub-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

class Running {
public:
    explicit Running(const GameScene& scene) : dir_(benchDir(scene.module)) {
        // The save is written before the driver exists, so it is in place when the module starts.
        // A scene without a save creates no folder at this point.
        if (*scene.store) {
            std::filesystem::create_directories(dir_ / scene.module);
            std::ofstream(dir_ / scene.module / scene.store) << scene.storeJson;
        }
        // The other options keep their defaults: headless, seed 1, no trace echo. The fixed seed
        // gives each rebuild of a scene the same starting point.
        app::SessionOptions o{.dataDir = dir_,
                              .modulesDir = KISSHUB_MODULES_DIR,
                              .settingKeys = hub::hubSettingKeys(),
                              .module = scene.module};
        // The empty factory means no hub, since the module runs alone. Output goes to a string so
        // it does not mix with the benchmark's report.
        driver_ = std::make_unique<app::Driver>(o, app::HubFactory{}, out_);
        std::istringstream in(scene.script);
        for (std::string line; std::getline(in, line);) {
            std::string error;
            // A refused line throws instead of going on, because a script that stops short would
            // leave some other screen to be measured. The message names the module, the line and
            // the driver's reason.
            if (!line.empty() && !driver_->execute(line, error))
                throw std::runtime_error(std::string(scene.module) + ": " + line + ": " + error);
        }
    }
    ~Running() {
        // The driver goes first, so the session no longer uses the folder when it is removed.
        driver_.reset();
        std::filesystem::remove_all(dir_);
    }
    rt::Runtime& runtime() { return driver_->session().runtime(); }

private:
    std::filesystem::path dir_;
    // Declared before the driver, which writes to it, and so destroyed after it.
    std::ostringstream out_;
    std::unique_ptr<app::Driver> driver_;
};

// One frame of the scene per iteration; the scene starts over (untimed) once its frames are used.
void FrameOf(benchmark::State& state, const GameScene& scene) {
    std::unique_ptr<Running> run;
    int left = 0;
    double spentMs = 0;
    for (auto _ : state) {
        // Starting at 0 makes the first iteration build the scene through the same path as later
        // restarts.
        if (left == 0) {
            state.PauseTiming();
            // The old run must be destroyed before the new one is built, as both use the same
            // folder. Assignment alone would build first and destroy second, and the old
            // destructor would then delete the new run's data.
            run.reset();
            run = std::make_unique<Running>(scene);
            left = scene.frames;
            state.ResumeTiming();
        }
        // A second clock around the frame itself feeds the counters, so they leave out the
        // rebuilds as well as the cost of pausing and resuming the benchmark's timer.
        auto from = std::chrono::steady_clock::now();
        run->runtime().advanceFrames(1);
        spentMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
        --left;
    }
    double perFrame = spentMs / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame;
    // The share of a 60 Hz frame that one game frame uses: 4 ms gives 0.24, and anything above 1
    // would miss the display's rate.
    state.counters["of_60Hz_frame"] = perFrame / kFrame60HzMs;
}

// A whole level from its first frame to its last, against the time it lasts on the clock.
void WholeLevelOf(benchmark::State& state, const GameScene& scene) {
    double wallMs = 0, simulatedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<Running>(scene);
        // Loading and the script have already moved the runtime's clock, so only the difference
        // from here counts as level time.
        double start = run->runtime().now();
        state.ResumeTiming();
        auto from = std::chrono::steady_clock::now();
        run->runtime().advanceFrames(scene.frames);
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
        simulatedMs += run->runtime().now() - start;
        state.PauseTiming();
        // Torn down while the timer is paused, so destroying the session and deleting its folder
        // are not charged to the level.
        run.reset();
        state.ResumeTiming();
    }
    // Simulated time over real time: a level of 150 s run in 500 ms gives 300.
    state.counters["times_real_time"] = simulatedMs / wallMs;
}

// Lane-running, level 5 (150 s, the most walkers), every level unlocked.
const GameScene kLaneRunningLevel5{
    "Perky_Pemma", "smo.json", R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1]})",
    "random 0.5\nwait 1\nframes 3\ntap loader.root.game_mc.btn_challenge\nframes 2\n"
    "tap loader.root.game_mc.levelSelection.t_4\nframes 2",
    150 * 24};

// Sneak-kiss, level 4, a dish served, the watchers at work.
const GameScene kSneakKissLevel4{
    "BistroBuss", "starData.json",
    R"({"levels":[{"lock":false,"stars":3},{"lock":false,"stars":3},{"lock":false,"stars":3},{"lock":false,"stars":1}]})",
    "random 0.25\nwait 1\ntap loader.main.StartScreen.ui.start_btn\ntap loader.main.SelectionScreen.ui.t_3\n"
    "wait 300\ntap loader.main.GameScreen.ui.holder_mc.level.menu_mc.item_1\nwait 2500",
    60 * 24};

// The other games, each in a level in play.
const GameScene kGlassSmooch{"glass_smooch", "", "",
                             "random 0.1\nwait 1601\ntap loader.main.StartScreen.ui.start_btn\n"
                             "tap loader.main.SelectionScreen.ui.t_1\nwait 2000",
                             12 * 24};
// The script ends with a press and no release, so the pointer is still down when the 240 measured
// frames begin.
const GameScene kHeartTangle{"heart_tangle", "", "",
                             "random 0\nwait 1\nframes 3\ntap loader.root.intro.intro_mc.play_btn\n"
                             "tap loader.root.game_mc.btn_1\ntap loader.root.game_mc.inst_mc\n"
                             "tap loader.root.game_mc.inst_mc\npress loader.root.game_mc.hit_mc",
                             10 * 24};
// Goes through the start, level and instruction screens, then waits 2000 so that the 480 measured
// frames begin inside the level.
const GameScene kSmoochOdyssey{"smooch_odyssey", "", "",
                               "random 0.9\nwait 1\ntap loader.main.StartScreen.ui.playBtn\n"
                               "tap loader.main.SelectionScreen.ui.level_0\n"
                               "tap loader.main.InstructionScreen.ui.start_btn\nwait 2000",
                               20 * 24};
// The instructions take four taps on the same button before the start button. If the module had
// fewer pages a tap could be refused, and the constructor would throw.
const GameScene kSweetpair2{"sweetpair_2", "", "",
                            "wait 1\ntap loader.root.contBtn\ntap loader.root.select_0\n"
                            "tap loader.root.instruction.btn_next\ntap loader.root.instruction.btn_next\n"
                            "tap loader.root.instruction.btn_next\ntap loader.root.instruction.btn_next\n"
                            "tap loader.root.instruction.btn_startflirt\nframes 2",
                            25 * 24};
// Geek-dodge, level 1 past its tutorial and its first tapping duel, running again.
const GameScene kMightyBeau{"mighty_beau", "", "",
                            "wait 1\ntap loader.root.startgame_btn\nrandom 0.5\n"
                            "tap loader.root.customLevelSelect.level_1\ntap loader.root.game_mc.tutorial.tut_Next\n"
                            "frames 36\ntap loader.root.game_mc.tutorial.tut_Next\nframes 16\npress 500 500\n"
                            "release 500 380\nframes 16\ntap loader.root.game_mc.tutorial.tut_Next\n"
                            "tap loader.root.game_mc.tutorial.tut_Next\nwait 3000\n"
                            "tap loader.root.game_mc.geekpanel_mc.popup.tut_Next\nframes 34\n"
                            "tap loader.root.game_mc.minigame_mc.tap_btn\nframes 1\n"
                            "tap loader.root.game_mc.minigame_mc.tap_btn\nframes 1\n"
                            "tap loader.root.game_mc.minigame_mc.tap_btn\nframes 1\n"
                            "tap loader.root.game_mc.minigame_mc.tap_btn\nframes 1\n"
                            "tap loader.root.game_mc.minigame_mc.tap_btn\nframes 1\n"
                            "tap loader.root.game_mc.minigame_mc.tap_btn\nframes 1\nwait 1100",
                            10 * 24};

}  // namespace

// The second argument is the label in the report, here FrameOf/lane_running_level5, and the third
// is the scene passed to the function.
BENCHMARK_CAPTURE(FrameOf, lane_running_level5, kLaneRunningLevel5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf, sneak_kiss_level4, kSneakKissLevel4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf, glass_smooch, kGlassSmooch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf, heart_tangle, kHeartTangle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf, smooch_odyssey, kSmoochOdyssey)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf, sweetpair_2, kSweetpair2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf, mighty_beau, kMightyBeau)->Unit(benchmark::kMicrosecond);
// Fixed at 5 iterations because each one plays the full 150 * 24 = 3,600 frames after an untimed
// rebuild, 18,000 frames in all.
BENCHMARK_CAPTURE(WholeLevelOf, lane_running_level5, kLaneRunningLevel5)->Unit(benchmark::kMillisecond)->Iterations(5);
