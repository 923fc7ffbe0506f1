/*
 * Runs a named module inside a movie of its own and shows the module's root as the loader's child.
 * load only records the request; finish does the work later, creating the movie, calling the
 * module's entry and reporting complete or ioError through info_. endModule takes down root and
 * movie, and serves unloading, a failed start and destruction alike.
 */
#include "runtime/module/loader.h"

#include "runtime/module/modules.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace rt {

Loader::Loader(Movie& movie) : Container(movie), info_(movie, *this) {}

Loader::~Loader() { endModule(); }

void Loader::load(std::string moduleName) {
    // A loader holds one module at a time, so whatever an earlier load left, even a failure, is
    // cleared first.
    if (state_ != State::Empty) unloadAndStop();
    name_ = std::move(moduleName);
    state_ = State::Loading;
    runtime().trace().write("module", "load name=" + Trace::quote(name_));
    Modules& modules = runtime().modules();
    if (modules.held()) {
        modules.wait(*this);
        return;
    }
    pending_ = runtime().scheduler().callLater(*this, 0, [this] { finish(); });
}

void Loader::finish() {
    // A call that arrives after the load was abandoned or already finished does nothing.
    if (state_ != State::Loading) return;
    pending_.cancel();
    Result<ModuleEntry> entry = runtime().modules().entry(name_);
    if (!entry) {
        fail(entry.error());
        return;
    }
    Movie& movie = runtime().createMovie(name_);
    movie.setLoaderInfo(&info_);
    module_ = Ref<Movie>(&movie);
    ModuleContext context{&movie, nullptr, {}};
    // Starts as a failure, so only an entry that returns 0 and also sets a root counts as loaded.
    int status = 1;
    runtime().enter([&] { status = (*entry)(&context); });
    if (status != 0 || !context.root) {
        // The half-started movie is unloaded before ioError goes out.
        endModule();
        fail(context.error.empty() ? "module made no root" : context.error);
        return;
    }
    // Set before the dispatch below, so a complete listener that calls unloadAndStop finds a
    // loaded module to unload.
    state_ = State::Loaded;
    if (auto* clip = dynamic_cast<Clip*>(context.root.get())) clip->setTraceFrames(true);
    runtime().enter([&] {
        root_ = Ref<DisplayObject>(&addChild(std::move(context.root)));
        runtime().trace().write("module", "loaded name=" + Trace::quote(name_));
        Event done(events::kComplete);
        info_.dispatchEvent(done);
    });
}

void Loader::fail(const std::string& reason) {
    state_ = State::Failed;
    runtime().trace().write("module", "failed name=" + Trace::quote(name_) + " reason=" + Trace::quote(reason));
    runtime().enter([&] {
        TextEvent e(events::kIoError, reason);
        info_.dispatchEvent(e);
    });
}

void Loader::endModule() {
    // The root goes before the movie it came from. Both are looked up through Refs that are then
    // reset, so a second call, as from the destructor after an unload, finds nothing to do.
    if (DisplayObject* root = root_.get()) destroyChild(*root);
    root_.reset();
    if (Movie* m = module_.get()) {
        runtime().unloadMovie(*m);
        // The application outlives the movie, so listeners whose owners ended with it are dropped
        // from its list here.
        if (runtime().hasPlatform()) runtime().platform().application().pruneListeners();
    }
    module_.reset();
}

void Loader::unloadAndStop() {
    if (state_ == State::Empty) return;
    if (state_ == State::Loading) {
        pending_.cancel();
        runtime().trace().write("module", "abandoned name=" + Trace::quote(name_));
    } else if (state_ == State::Loaded) {
        runtime().trace().write("module", "unload name=" + Trace::quote(name_));
    }
    // A failed load also reaches this point, without a trace line, and goes back to Empty.
    endModule();
    state_ = State::Empty;
}

}  // namespace rt
