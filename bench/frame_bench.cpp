/*
 * Measures the runtime alone, without the hub or any game module, on three built scenes: one frame
 * of a busy stage, pointer events through a deep tree, and collision tests against moving clips.
 * Each benchmark builds its own runtime before the timed loop, so setup is not part of the result.
 * Work done in the loop carries over, so positions, tweens and timers keep advancing from one
 * iteration to the next.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/time/timer.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/clip.h"

namespace {

// A game-sized scene: 1,000 objects in nested playing clips, 200 enter-frame listeners,
// 100 tweens that keep running, 100 timers.
struct Scene {
    // Declared first because the movie reference comes from it, and destroyed last, after the
    // timers that were made for that movie.
    rt::Runtime runtime{{.dataDir = "bench-data"}};
    rt::Movie& movie = runtime.createMovie("bench");
    std::vector<std::unique_ptr<rt::Timer>> timers;
    long ticks = 0;

    Scene() {
        // The two placed children cover frames 1 to 6 and 7 to 12 without overlap, so a playing
        // leaf swaps its child halfway and holds one at a time.
        rt::ClipDef leaf{.className = "Leaf",
                         .frameCount = 12,
                         .labels = {{1, "a"}, {7, "b"}},
                         .placed = {{.name = "shape", .frames = {1, 6}, .art = rt::RectArt{20, 20}},
                                    {.name = "other", .frames = {7, 12}, .art = rt::EllipseArt{20, 20}}}};
        movie.library().add(leaf);
        auto& root = runtime.stage().add(std::make_unique<rt::Clip>(movie));
        int made = 1;
        for (int g = 0; g < 50; ++g) {  // 50 groups of 9 leaves; each leaf holds one placed child
            auto& group = root.add(std::make_unique<rt::Clip>(movie));
            group.setPosition(g * 10.0, g * 5.0);
            ++made;
            for (int i = 0; i < 9; ++i) {
                auto& c = group.add(movie.library().make("Leaf"));
                c.setPosition(i * 20.0, 0);
                // A leaf counts as two objects, itself and its placed child. The groups give 50 *
                // (1 + 9 * 2) = 950, and with the root 951, so the loop below adds 49 plain clips
                // to reach 1,000.
                made += 2;
            }
        }
        while (made < 1000) {
            root.add(std::make_unique<rt::Clip>(movie)).setArt(rt::RectArt{4, 4});
            ++made;
        }
        for (int i = 0; i < 200; ++i) {
            // The root has 99 children, 50 groups and 49 plain clips, so 200 listeners wrap
            // around: the first two children get three each and the others two.
            auto* target = root.childAt(i % root.numChildren());
            // The listener captures this, so a Scene must stay at the address where it was built
            // and not be copied or moved.
            target->addEventListener(rt::events::kEnterFrame,
                                     rt::Handler::fn(*target, "ef" + std::to_string(i), [this](rt::Event&) { ++ticks; }));
        }
        for (int i = 0; i < 100; ++i) {
            // Delays run from 10 to 109, a different one for each timer.
            timers.push_back(std::make_unique<rt::Timer>(movie, 10.0 + i));
            timers.back()->start();
        }
    }

    void keepTweening() {
        // The cast relies on the constructor having added the root clip as the stage's first
        // child.
        auto& root = *static_cast<rt::Container*>(runtime.stage().childAt(0));
        for (int i = 0; i < 100; ++i) {
            auto& target = *root.childAt(i % root.numChildren());
            (void)runtime.tweens().to(target, {.seconds = 1e6, .to = {{rt::Prop::X, 500}, {rt::Prop::Alpha, 0}}});
        }
    }
};

void FrameOfGameScene(benchmark::State& state) {
    Scene scene;
    scene.keepTweening();
    // Runs 24 frames untimed first, so the work of the first frames after construction is not
    // measured.
    scene.runtime.advanceFrames(24);
    for (auto _ : state) scene.runtime.advanceFrames(1);
    state.counters["objects"] = static_cast<double>(scene.runtime.objects().liveCount());
    state.counters["tweens"] = static_cast<double>(scene.runtime.tweens().count());
}
BENCHMARK(FrameOfGameScene)->Unit(benchmark::kMicrosecond);

void PointerThroughDeepTree(benchmark::State& state) {
    rt::Runtime runtime{{.dataDir = "bench-data"}};
    rt::Movie& movie = runtime.createMovie("bench");
    rt::Container* at = &runtime.stage();
    for (int depth = 0; depth < 40; ++depth) {
        auto& c = at->add(std::make_unique<rt::Clip>(movie));
        for (int s = 0; s < 4; ++s) c.add(std::make_unique<rt::Clip>(movie)).setArt(rt::RectArt{5, 5, 0, 0, 500, 500});
        c.addEventListener(rt::events::kMouseDown, rt::Handler::fn(c, "down", [](rt::Event&) {}));
        c.addEventListener(rt::events::kClick, rt::Handler::fn(c, "click", [](rt::Event&) {}));
        // Each level becomes the parent of the next, added after its four siblings. With the last
        // clip the tree holds 40 * 5 + 1 = 201 clips below the stage.
        at = &c;
    }
    at->add(std::make_unique<rt::Clip>(movie)).setArt(rt::RectArt{100, 100});
    for (auto _ : state) {
        // The reported time covers the whole batch of 10,000 events: 5 ms an iteration means 0.5
        // microseconds an event.
        for (int i = 0; i < 5000; ++i) {  // 10,000 pointer events: a press and a release each
            runtime.pointer().press({50, 50});
            runtime.pointer().release({50, 50});
        }
    }
}
BENCHMARK(PointerThroughDeepTree)->Unit(benchmark::kMillisecond);

// Collision checks as the games make them: each frame one walker of 40 moves, then every walker's
// bounds are tested against a player. A walker is a clip of 12 placed parts.
void CollisionChecksOfAFrame(benchmark::State& state) {
    rt::Runtime runtime{{.dataDir = "bench-data"}};
    rt::Movie& movie = runtime.createMovie("bench");
    auto& hall = runtime.stage().add(std::make_unique<rt::Clip>(movie));
    std::vector<rt::Clip*> walkers;
    for (int w = 0; w < 40; ++w) {
        auto& walker = hall.add(std::make_unique<rt::Clip>(movie));
        walker.setPosition(w * 25.0, 300);
        for (int part = 0; part < 12; ++part) {
            auto& p = walker.add(std::make_unique<rt::Clip>(movie));
            p.setArt(rt::RectArt{8, 8});
            // Integer division lays the parts out in 3 columns and 4 rows: part 7 goes to column
            // 1, row 2, at (6, 20), turned by 49 degrees.
            p.setPosition(part % 3 * 6.0, part / 3 * 10.0);
            p.setRotation(part * 7.0);
        }
        walkers.push_back(&walker);
    }
    auto& player = hall.add(std::make_unique<rt::Clip>(movie));
    player.setArt(rt::RectArt{30, 60});
    player.setPosition(500, 290);
    long hits = 0;
    size_t next = 0;
    for (auto _ : state) {
        // Walkers take turns, so each moves one unit every 40 iterations and the other 39 keep
        // their position between two rounds of tests.
        rt::Clip& moving = *walkers[next++ % walkers.size()];
        moving.setX(moving.x() + 1);
        for (rt::Clip* w : walkers) hits += w->hitTestObject(player) ? 1 : 0;
    }
    // Keeps the count in use, so the compiler cannot drop the hit tests as dead work.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(CollisionChecksOfAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
