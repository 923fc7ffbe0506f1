#include "runtime/movie/runtime.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <limits>
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/module/modules.h"
#include "runtime/platform/platform.h"
#include "runtime/movie/movie.h"
#include "runtime/sound/mixer.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/clip.h"

namespace rt {

namespace {

// Child indices from the stage down: sorting by them puts objects in tree order, parents first.
std::vector<int> treePosition(const DisplayObject& o) {
    std::vector<int> at;
    for (const DisplayObject* p = &o; p->parent(); p = p->parent()) at.push_back(p->parent()->childIndex(*p));
    std::reverse(at.begin(), at.end());
    return at;
}

// Each frame frees what the timelines took down and allocates what they build. The C library
// would hand the freed top of the heap back to the system at the end of most frames and fault the
// same pages in again on the next one; keeping up to 1 MiB of it makes a busy frame a tenth cheaper.
void keepFreedMemoryBetweenFrames() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_TRIM_THRESHOLD, 1 << 20); });
#endif
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), random_(options_.seed), scheduler_(objects_) {
    keepFreedMemoryBetweenFrames();
    trace_.setClock([this] { return now_; });
    system_ = std::make_unique<Movie>(*this, "system");
    stage_ = std::make_unique<Stage>(*system_);
    tweens_ = std::make_unique<Tweens>(*this);
    mixer_ = std::make_unique<Mixer>(*this);
    pointer_ = std::make_unique<Pointer>(*this);
    modules_ = std::make_unique<Modules>(options_.modulesDir);
}

Runtime::~Runtime() {
    // Take the tree down while the stage still stands, so loaders end their movies normally.
    ++depth_;
    while (stage_->numChildren() > 0) destroyLater(stage_->removeChildAt(stage_->numChildren() - 1));
    --depth_;
    collectGarbage();
    while (!movies_.empty()) unloadMovie(*movies_.back());
    collectGarbage();
    platform_.reset();
    stage_.reset();
    collectGarbage();
    mixer_.reset();
    tweens_.reset();
    scripts_.clear();
    movies_.clear();
    graveyard_.clear();
    pointer_.reset();
    system_.reset();
}

void Runtime::installPlatform(std::unique_ptr<Platform> platform) {
    platform_ = std::move(platform);
    setPoll([this] { platform_->web().poll(); });
}

double Runtime::nextFrameTime() const {
    double rate = stage_->frameRate();
    if (rate <= 0) return std::numeric_limits<double>::infinity();
    return frameEpoch_ + static_cast<double>(framesSinceEpoch_ + 1) * 1000.0 / rate;
}

void Runtime::frameRateChanged() {
    frameEpoch_ = now_;
    framesSinceEpoch_ = 0;
}

void Runtime::advance(double ms) {
    double target = now_ + std::max(ms, 0.0);
    while (true) {
        if (poll_) enter(poll_);
        double timer = scheduler_.nextDue();
        double frame = nextFrameTime();
        if (timer <= frame) {  // a timer due exactly at a frame's time runs first
            if (timer > target) break;
            now_ = std::max(now_, timer);
            runTimer();
        } else {
            if (frame > target) break;
            now_ = frame;
            runFrame();
        }
    }
    now_ = target;
    scheduler_.setNow(now_);
}

void Runtime::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) {
        double t = nextFrameTime();
        if (!std::isfinite(t)) return;
        advance(t - now_);
    }
}

void Runtime::runTimer() {
    scheduler_.setNow(now_);
    enter([&] { scheduler_.runNext(now_); });
}

void Runtime::runFrame() {
    scheduler_.setNow(now_);
    ++frames_;
    ++framesSinceEpoch_;

    // 1. Playing clips advance; their new frames' children are built. Scripts those children queue
    // wait until the scripts of the frames reached have run.
    std::vector<QueuedScript> reached;
    ++depth_;
    {
        std::vector<Ref<Clip>> clips = playingInTreeOrder();
        for (auto& ref : clips) {
            Clip* clip = ref.get();
            if (clip && clip->onStage() && clip->advance()) reached.push_back({ref, clip->currentFrame(), clip->visit()});
        }
    }
    std::vector<QueuedScript> built = std::exchange(scripts_, {});

    // 2. Enter-frame listeners, in the order they were added; each one's own go-tos run after it.
    scheduler_.runEnterFrame([this](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            trace_.write("error", std::string("enter-frame listener threw: ") + Trace::quote(e.what()));
        }
        drainScripts();
    });
    --depth_;
    collectGarbage();

    // 3. Scripts of the frames reached by playback, then the queue.
    enter([&] {
        for (auto& r : reached)
            if (Clip* clip = r.clip.get()) clip->runScript(r.frame, r.visit);
        scripts_.insert(scripts_.begin(), built.begin(), built.end());
    });

    // 4. Tweens.
    enter([&] { tweens_->sample(now_); });

    // 5. Draw.
    if (render_) render_();
    collectGarbage();
}

void Runtime::listPlaying(Clip& clip) {
    if (clip.listedPlaying) return;
    clip.listedPlaying = true;
    playing_.emplace_back(&clip);
    playingSorted_ = false;
}

std::vector<Ref<Clip>> Runtime::playingInTreeOrder() {
    std::erase_if(playing_, [](const Ref<Clip>& ref) {
        Clip* clip = ref.get();
        if (clip && clip->onStage() && clip->isPlaying() && clip->totalFrames() > 1) return false;
        if (clip) clip->listedPlaying = false;
        return true;
    });
    if (!playingSorted_) {
        std::vector<std::pair<std::vector<int>, Ref<Clip>>> keyed;
        keyed.reserve(playing_.size());
        for (auto& ref : playing_) keyed.emplace_back(treePosition(*ref), ref);
        std::sort(keyed.begin(), keyed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        for (size_t i = 0; i < keyed.size(); ++i) playing_[i] = keyed[i].second;
        playingSorted_ = true;
    }
    return playing_;
}

void Runtime::enter(const std::function<void()>& fn) {
    ++depth_;
    try {
        fn();
    } catch (const std::exception& e) {
        trace_.write("error", std::string("callback threw: ") + Trace::quote(e.what()));
    }
    --depth_;
    if (depth_ == 0) {
        drainScripts();
        collectGarbage();
    }
}

void Runtime::queueScript(Clip& clip, int frame) { scripts_.push_back({Ref<Clip>(&clip), frame, clip.visit()}); }

void Runtime::drainScripts() {
    ++depth_;
    for (size_t i = 0; i < scripts_.size(); ++i) {
        QueuedScript q = scripts_[i];
        if (Clip* clip = q.clip.get()) {
            try {
                clip->runScript(q.frame, q.visit);
            } catch (const std::exception& e) {
                trace_.write("error", std::string("frame script threw: ") + Trace::quote(e.what()));
            }
        }
    }
    scripts_.clear();
    --depth_;
}

void Runtime::killTree(Object& object) {
    if (auto* display = object.asDisplayObject()) killTree(*display);
    else object.unregister();
}

void Runtime::killTree(DisplayObject& object) {
    if (Container* c = object.asContainer())
        for (const auto& child : c->children()) killTree(*child);
    object.unregister();
}

void Runtime::destroyLater(std::unique_ptr<Object> object) {
    if (!object) return;
    // Removed from its own removed-from-stage listener: the broadcast still has to reach its
    // descendants, so its ids die with it at the next safe point.
    auto* display = object->asDisplayObject();
    if (!display) killTree(*object);
    else if (!display->leavingStage()) killTree(*display);
    if (stage_) stage_->pruneListeners();  // what the dead listened for on the stage goes now
    graveyard_.push_back(std::move(object));
}

void Runtime::collectGarbage() {
    if (depth_ > 0 || collecting_) return;
    // Not re-entered from a destructor (a loader ending its module): what dies meanwhile waits for
    // the next round, so a movie always goes after the objects that died before it.
    collecting_ = true;
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        for (auto& d : dead) d.reset();
    }
    collecting_ = false;
}

Movie& Runtime::createMovie(std::string name) {
    movies_.push_back(std::make_unique<Movie>(*this, std::move(name)));
    return *movies_.back();
}

void Runtime::unloadMovie(Movie& movie) {
    auto it = std::find_if(movies_.begin(), movies_.end(), [&](const auto& m) { return m.get() == &movie; });
    if (it == movies_.end()) return;
    // Anything of the movie still on the stage leaves it first.
    std::vector<Ref<DisplayObject>> strays;
    std::function<void(DisplayObject&)> find = [&](DisplayObject& o) {
        if (&o.movie() == &movie) {
            strays.emplace_back(&o);
            return;
        }
        if (auto* c = o.asContainer())
            for (const auto& child : c->children()) find(*child);
    };
    for (const auto& child : stage_->children()) find(*child);
    for (auto& s : strays)
        if (DisplayObject* o = s.get()) o->destroy();

    movie.stores().writeDirty("unload");
    mixer_->stopAll(movie);
    std::vector<Object*> owned;
    objects_.forEach([&](Object& o) {
        if (&o.movie() == &movie) owned.push_back(&o);
    });
    for (Object* o : owned) o->unregister();  // nothing of the movie resolves or runs from here on
    stage_->pruneListeners();
    std::unique_ptr<Movie> own = std::move(*it);
    movies_.erase(it);
    graveyard_.push_back(std::move(own));
    collectGarbage();
}

void Runtime::writeDirtyStores(std::string_view reason) {
    for (auto& m : movies_) m->stores().writeDirty(reason);
    system_->stores().writeDirty(reason);
}

}  // namespace rt
