#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/object_table.h"
#include "runtime/core/trace.h"
#include "runtime/time/random.h"
#include "runtime/time/scheduler.h"

namespace rt {

class Clip;
class DisplayObject;
class Mixer;
class Modules;
class Movie;
class Object;
class Platform;
class Pointer;
class Stage;
class Tweens;

struct RuntimeOptions {
    std::filesystem::path dataDir = "data";
    std::filesystem::path modulesDir = "modules";
    uint64_t seed = 1;
};

/// The runtime: one virtual clock, the stage, the object table, the scheduler, tweens, mixer,
/// random source, trace and movies. One UI thread; nothing here is locked.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    ObjectTable& objects() { return objects_; }
    Trace& trace() { return trace_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return *tweens_; }
    Mixer& mixer() { return *mixer_; }
    Random& random() { return random_; }
    Stage& stage() { return *stage_; }
    Pointer& pointer() { return *pointer_; }
    Modules& modules() { return *modules_; }
    /// The device services; installed once by the app (tests may leave it out).
    Platform& platform() { return *platform_; }
    [[nodiscard]] bool hasPlatform() const { return platform_ != nullptr; }
    void installPlatform(std::unique_ptr<Platform> platform);
    /// The movie that owns the stage and the application-level objects.
    Movie& systemMovie() { return *system_; }
    [[nodiscard]] const RuntimeOptions& options() const { return options_; }

    [[nodiscard]] double now() const { return now_; }
    /// Runs timers and frames in clock order up to now + ms.
    void advance(double ms);
    /// Runs exactly n frames, with the timers due before each.
    void advanceFrames(int n);
    [[nodiscard]] uint64_t frameCount() const { return frames_; }
    /// Clock time of the next frame; infinity at a frame rate of 0.
    [[nodiscard]] double nextFrameTime() const;
    void frameRateChanged();

    /// A new movie, owned by the runtime until unloadMovie.
    Movie& createMovie(std::string name);
    /// Ends a movie: writes its dirty stores, stops its sounds, cancels its work, deletes its objects.
    /// Its display objects must already be off the stage.
    void unloadMovie(Movie& movie);
    [[nodiscard]] const std::vector<std::unique_ptr<Movie>>& movies() const { return movies_; }
    /// Writes every movie's unflushed stores (deactivation, exit).
    void writeDirtyStores(std::string_view reason);

    /// Runs code entered from outside (input, web results, loads): drains the script queue after.
    void enter(const std::function<void()>& fn);
    /// Queues a frame script; it runs once the current callback returns.
    void queueScript(Clip& clip, int frame);
    void drainScripts();
    /// A clip on the stage that plays; the frame phase advances the listed clips in tree order.
    void listPlaying(Clip& clip);
    /// The order of children somewhere changed: the list of playing clips is sorted again.
    void treeReordered() { playingSorted_ = false; }
    /// Unregisters an object tree now and deletes it at the next safe point.
    void destroyLater(std::unique_ptr<Object> object);
    void collectGarbage();

    /// Outside results (web, images) delivered between steps of advance().
    void setPoll(std::function<void()> poll) { poll_ = std::move(poll); }
    /// The front end's draw step, last in each frame.
    void setRenderer(std::function<void()> draw) { render_ = std::move(draw); }

private:
    void runFrame();
    void runTimer();
    void killTree(Object& object);
    void killTree(DisplayObject& object);
    std::vector<Ref<Clip>> playingInTreeOrder();

    struct QueuedScript {
        Ref<Clip> clip;
        int frame;
        uint64_t visit;
    };

    RuntimeOptions options_;
    ObjectTable objects_;
    Trace trace_;
    double now_ = 0;
    double frameEpoch_ = 0;
    uint64_t framesSinceEpoch_ = 0;
    uint64_t frames_ = 0;
    Random random_;
    Scheduler scheduler_;
    std::unique_ptr<Movie> system_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Pointer> pointer_;
    std::unique_ptr<Modules> modules_;
    std::unique_ptr<Platform> platform_;
    std::vector<std::unique_ptr<Movie>> movies_;
    std::vector<QueuedScript> scripts_;
    std::vector<Ref<Clip>> playing_;  // on-stage clips that may advance; stale entries pruned each frame
    bool playingSorted_ = true;
    std::vector<std::unique_ptr<Object>> graveyard_;
    int depth_ = 0;
    bool collecting_ = false;
    std::function<void()> render_;
    std::function<void()> poll_;
};

}  // namespace rt
