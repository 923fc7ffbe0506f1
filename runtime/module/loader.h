#pragma once
#include <string>

#include "runtime/events/event_target.h"
#include "runtime/movie/movie.h"
#include "runtime/timeline/clip.h"
#include "runtime/time/scheduler.h"

namespace rt {

class Loader;

/// The load's progress reports: "complete" in the order listeners were added, or "ioError"
/// (a TextEvent with the reason). A module's code reaches it through its movie.
class LoaderInfo : public EventTarget {
public:
    LoaderInfo(Movie& movie, Loader& loader) : EventTarget(movie), loader_(loader) {}
    [[nodiscard]] Loader& loader() const { return loader_; }

private:
    Loader& loader_;
};

/// A display object that loads one module file by name from the modules folder, builds the module's
/// movie and root under itself, then reports completion. Unloading ends the whole movie; a load
/// still in progress is abandoned and never completes.
class Loader : public Container {
public:
    enum class State { Empty, Loading, Loaded, Failed };

    explicit Loader(Movie& movie);
    ~Loader() override;

    void load(std::string moduleName);
    void unloadAndStop();

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool loaded() const { return state_ == State::Loaded; }
    [[nodiscard]] DisplayObject* content() const { return root_.get(); }
    [[nodiscard]] Movie* contentMovie() const { return module_.get(); }
    [[nodiscard]] const std::string& moduleName() const { return name_; }
    LoaderInfo& info() { return info_; }

    /// Builds the module now; called when its turn comes (at once after a load, or when the
    /// driver releases held loads).
    void finish();

private:
    void fail(const std::string& reason);
    void endModule();

    LoaderInfo info_;
    State state_ = State::Empty;
    std::string name_;
    Ref<Movie> module_;
    Ref<DisplayObject> root_;
    TimerHandle pending_;
};

}  // namespace rt
