/*
 * Moves display object properties along easing curves and runs delayed calls, all advanced by
 * sample(). A tween waits out its delay, runs, lands on its final values and is then finished; a
 * delayed call is a tween without target or tracks. sample() first writes the values of all due
 * tweens, then runs completions. Listeners and completions may add or cancel tweens meanwhile, so
 * code reaches tweens by index or id across such calls, and finished ones are erased only when no
 * sample is in progress.
 */
#include "runtime/time/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/display_object.h"
#include "runtime/movie/runtime.h"
#include "runtime/timeline/clip.h"

namespace rt {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;  // the in-out curve overshoots as far as in and out do
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = kElasticPeriod * 1.5;  // the classic in-out curve's wider swing

// Four arcs of one parabola. Each later arc is shifted to its own middle and raised so that it
// meets 1 at its edges: the second is 0.5 / 2.75 wide on either side, which adds 0.25 to 0.75.
double bounceOut(double t) {
    constexpr double k = 7.5625, d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}

// Amplitude 1, so the wave starts a quarter period before the end it settles at.
double elasticIn(double t, double period) {
    double u = t - 1;
    return -std::pow(2, 10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}

// Starts at 0, where the sine is -1, and swings around 1 while the power of two shrinks the wave.
// With period 0.3 the formula gives about 1.0005 at t = 1, which is why ease() answers the ends
// itself.
double elasticOut(double t, double period) {
    return std::pow(2, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

// Dips below zero before rising: with s = 1.70158, t = 0.5 gives about -0.088.
double backIn(double t, double s) { return t * t * ((s + 1) * t - s); }

// The mirror of backIn(), equal to 1 - backIn(1 - t, s), so it passes 1 before settling: about
// 1.088 at t = 0.5.
double backOut(double t, double s) {
    double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

// Runs the first half of `in` and the mirrored second half of `out`, each at double speed.
template <class In, class Out>
double inOut(double t, In in, Out out) {
    // With the quadratic pair, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives out(0.5) / 2
    // + 0.5 = 0.875; the halves meet at 0.5.
    return t < 0.5 ? in(2 * t) / 2 : out(2 * t - 1) / 2 + 0.5;
}

double read(const DisplayObject& o, Prop prop) {
    switch (prop) {
        case Prop::X: return o.x();
        case Prop::Y: return o.y();
        case Prop::Alpha: return o.alpha();
        case Prop::ScaleX: return o.scaleX();
        case Prop::ScaleY: return o.scaleY();
        case Prop::Rotation: return o.rotation();
        case Prop::Width: return o.width();
        case Prop::Height: return o.height();
        case Prop::Frame: {
            const Clip* clip = o.asClip();
            // A target that is not a clip reads as frame 1, and write() ignores the frame for it.
            return clip ? clip->currentFrame() : 1;
        }
    }
    return 0;
}

void write(DisplayObject& o, Prop prop, double v) {
    switch (prop) {
        case Prop::X: o.setX(v); break;
        case Prop::Y: o.setY(v); break;
        case Prop::Alpha: o.setAlpha(v); break;
        case Prop::ScaleX: o.setScaleX(v); break;
        case Prop::ScaleY: o.setScaleY(v); break;
        case Prop::Rotation: o.setRotation(v); break;
        case Prop::Width: o.setWidth(v); break;
        case Prop::Height: o.setHeight(v); break;
        case Prop::Frame:
            // Rounded to the nearest frame: halfway from 1 to 10 is 5.5, which shows frame 6.
            if (Clip* clip = o.asClip()) clip->gotoAndStop(static_cast<int>(std::lround(v)));
            break;
    }
}

struct BusyScope {  // released on every exit, also when a completion throws
    int& depth;
    explicit BusyScope(int& d) : depth(d) { ++depth; }
    ~BusyScope() { --depth; }
};

}  // namespace

double ease(Ease e, double t) {
    if (t <= 0) return 0;  // the curves are exact only up to rounding at their ends
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return 1 - (1 - t) * (1 - t);
        case Ease::QuadInOut:
            return inOut(t, [](double u) { return u * u; }, [](double u) { return 1 - (1 - u) * (1 - u); });
        case Ease::CubicIn: return t * t * t;
        case Ease::CubicOut: return 1 - std::pow(1 - t, 3);
        case Ease::CubicInOut:
            return inOut(t, [](double u) { return u * u * u; }, [](double u) { return 1 - std::pow(1 - u, 3); });
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut: return std::sin(t * kPi / 2);
        case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
        case Ease::BackIn: return backIn(t, kBackOvershoot);
        case Ease::BackOut: return backOut(t, kBackOvershoot);
        case Ease::BackInOut:
            return inOut(t, [](double u) { return backIn(u, kBackInOutOvershoot); },
                         [](double u) { return backOut(u, kBackInOutOvershoot); });
        case Ease::ElasticIn: return elasticIn(t, kElasticPeriod);
        case Ease::ElasticOut: return elasticOut(t, kElasticPeriod);
        case Ease::ElasticInOut:
            return inOut(t, [](double u) { return elasticIn(u, kElasticInOutPeriod); },
                         [](double u) { return elasticOut(u, kElasticInOutPeriod); });
        case Ease::BounceIn: return 1 - bounceOut(1 - t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::BounceInOut:
            return inOut(t, [](double u) { return 1 - bounceOut(1 - u); }, [](double u) { return bounceOut(u); });
    }
    return t;
}

void TweenHandle::cancel() {
    if (tweens_) tweens_->cancel(id_);
    tweens_ = nullptr;
}

void TweenHandle::pause() {
    if (tweens_) tweens_->pause(id_);
}

void TweenHandle::resume() {
    if (tweens_) tweens_->resume(id_);
}

bool TweenHandle::active() const { return tweens_ && tweens_->active(id_); }

bool TweenHandle::paused() const { return tweens_ && tweens_->paused(id_); }

TweenHandle Tweens::to(DisplayObject& target, TweenDef def) {
    const Object& owner = def.owner ? *def.owner : target;
    // A dead target or owner gives an empty handle, whose calls do nothing; the completion is not
    // run.
    if (!target.alive() || !owner.alive()) return {};
    Tween t{.id = nextId_++,
            .target = target.id(),
            .owner = owner.id(),
            .ownerSerial = owner.ownerSerial(),
            .begin = runtime_.now() + std::max(def.delay, 0.0) * 1000,
            .duration = std::max(def.seconds, 0.0) * 1000,
            .ease = def.ease,
            .onComplete = std::move(def.onComplete)};
    for (const auto& [prop, value] : def.to) {
        // Start values count only for properties that also have an end value, since the loop goes
        // over the end values.
        auto given = std::find_if(def.from.begin(), def.from.end(), [p = prop](const auto& f) { return f.first == p; });
        // Without a given start value the 0 is only a placeholder, which start() replaces with the
        // property's current value.
        Track track{prop, given != def.from.end() ? given->second : 0, value, given != def.from.end()};
        auto same = std::find_if(t.tracks.begin(), t.tracks.end(), [p = prop](const Track& k) { return k.prop == p; });
        if (same != t.tracks.end()) *same = track;  // named twice: the last one counts
        else t.tracks.push_back(track);
    }
    return add(std::move(t));
}

TweenHandle Tweens::delayedCall(const Object& owner, double seconds, std::function<void()> fn) {
    if (!owner.alive()) return {};
    // The target stays null, so live() looks at the owner alone and killTweensOf() does not match
    // the call. Even with no delay the function runs from the next sample(), not from here.
    return add(Tween{.id = nextId_++,
                     .owner = owner.id(),
                     .ownerSerial = owner.ownerSerial(),
                     .begin = runtime_.now() + std::max(seconds, 0.0) * 1000,
                     .duration = 0,
                     .ease = Ease::Linear,
                     .onComplete = std::move(fn)});
}

TweenHandle Tweens::add(Tween tween) {
    prune();
    uint64_t id = tween.id;
    tweens_.push_back(std::move(tween));
    // Without a delay the tween starts now: it takes its properties over at once and is first written next frame.
    if (tweens_.back().begin <= runtime_.now()) start(tweens_.size() - 1);
    return {this, id};
}

void Tweens::killTweensOf(const DisplayObject& target) {
    if (!target.alive()) return;
    for (Tween& t : tweens_)
        if (t.target == target.id()) finish(t);
    prune();
}

void Tweens::sample(double now) {
    {
        BusyScope busy(busy_);
        size_t n = tweens_.size();  // tweens made during this sample are first sampled next frame
        for (size_t i = 0; i < n; ++i) {
            Tween& t = tweens_[i];
            if (t.state == State::Finished || t.state == State::Landed) continue;
            if (!live(t)) {
                finish(t);
                continue;
            }
            // A tween that is paused or still in its delay keeps its state and writes nothing.
            if (t.pausedAt >= 0 || now < t.begin) continue;
            if (t.state == State::Waiting) start(i);
            // Begun at 1000 with duration 500, a tween sampled at 1250 is at 0.5. A zero duration
            // lands at its first sample.
            double progress = t.duration > 0 ? (now - t.begin) / t.duration : 1;
            apply(i, progress);  // may run listeners that add tweens: `t` is not used after this
            // A listener may have cancelled the tween during apply(); the state check keeps it
            // from coming back as landed.
            if (progress >= 1 && tweens_[i].state == State::Running) tweens_[i].state = State::Landed;
        }

        // Completions run only once every tween of the frame has its value, in the order the tweens began.
        std::vector<std::pair<double, uint64_t>> landed;
        for (const Tween& t : tweens_)
            if (t.state == State::Landed) landed.emplace_back(t.begin, t.id);
        // Pairs sort by begin time and then by id, so tweens that began together complete in the
        // order they were made.
        std::sort(landed.begin(), landed.end());
        for (const auto& [begin, id] : landed) {
            // Looked up by id each time, because a completion may add tweens and move the vector's
            // storage.
            Tween* t = find(id);
            if (!t || t->state != State::Landed) continue;  // cancelled by an earlier completion
            if (!live(*t)) {
                finish(*t);
                continue;
            }
            // The function is moved out and the tween finished before the call, so the callback
            // finds its own tween inactive and may grow the vector without moving the function
            // that is running.
            std::function<void()> fn = std::move(t->onComplete);
            finish(*t);
            if (fn) fn();
        }
    }
    // Must come after the scope has closed: while busy_ is above zero prune() does nothing.
    prune();
}

size_t Tweens::count() const {
    auto counted = [&](const Tween& t) { return t.state != State::Finished && live(t); };
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), counted));
}

void Tweens::cancel(uint64_t id) {
    // The properties keep the values last written and the completion is dropped.
    if (Tween* t = find(id)) finish(*t);
    prune();
}

void Tweens::pause(uint64_t id) {
    Tween* t = find(id);
    // A second pause keeps the first time, so resume() accounts for the whole break. Pausing
    // during the delay works the same way.
    if (t && t->state != State::Finished && t->pausedAt < 0) t->pausedAt = runtime_.now();
}

void Tweens::resume(uint64_t id) {
    Tween* t = find(id);
    if (!t || t->pausedAt < 0) return;
    // Shifts the begin by the length of the pause: begun at 1000, paused at 1200 and resumed at
    // 1700 it becomes 1500, so 200 ms have still elapsed.
    t->begin += runtime_.now() - t->pausedAt;
    t->pausedAt = -1;
}

bool Tweens::active(uint64_t id) const {
    const Tween* t = find(id);
    return t && t->state != State::Finished && live(*t);
}

bool Tweens::paused(uint64_t id) const {
    const Tween* t = find(id);
    return active(id) && t->pausedAt >= 0;
}

Tweens::Tween* Tweens::find(uint64_t id) {
    return const_cast<Tween*>(std::as_const(*this).find(id));
}

const Tweens::Tween* Tweens::find(uint64_t id) const {
    // Binary search relies on tweens_ being sorted by id: ids only rise, new tweens go at the end,
    // and erasing keeps the order.
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id, [](const Tween& t, uint64_t v) { return t.id < v; });
    return it != tweens_.end() && it->id == id ? &*it : nullptr;
}

bool Tweens::live(const Tween& t) const {
    const ObjectTable& objects = runtime_.objects();
    const Object* owner = objects.get(t.owner);
    // A changed serial counts as a lost owner, even though the object itself still exists.
    if (!owner || owner->ownerSerial() != t.ownerSerial) return false;
    return t.target.isNull() || objects.get(t.target) != nullptr;
}

// Expects a live target, which to() or the live() check in sample() has made sure of; the pointer
// is used unchecked below.
void Tweens::start(size_t index) {
    Tween& t = tweens_[index];
    t.state = State::Running;
    if (t.target.isNull()) return;
    auto* target = static_cast<DisplayObject*>(runtime_.objects().get(t.target));
    // Start values are read when the tween begins, not when it is made, so a delayed tween sets
    // off from wherever the property is by then.
    for (Track& track : t.tracks)
        if (!track.fromGiven) track.from = read(*target, track.prop);
    // The tween that started last drives a property; one left with nothing to drive ends unfinished.
    for (Tween& other : tweens_) {
        if (&other == &t || other.state != State::Running || other.target != t.target) continue;
        bool took = false, left = false;
        for (Track& o : other.tracks) {
            if (!o.driving) continue;
            bool mine = std::any_of(t.tracks.begin(), t.tracks.end(), [&](const Track& k) { return k.prop == o.prop; });
            o.driving = !mine;
            took = took || mine;
            left = left || !mine;
        }
        // If a tween drives X and Y and a new one takes X, it goes on with Y; once another takes
        // Y, it is finished without its completion. Requiring a takeover spares tweens that had no
        // driving track to begin with.
        if (took && !left) finish(other);
    }
}

void Tweens::apply(size_t index, double progress) {
    bool landing = progress >= 1;
    // On landing the end value itself is written, so rounding in the interpolation cannot leave
    // the property slightly off.
    double eased = landing ? 1 : ease(tweens_[index].ease, progress);
    for (size_t k = 0; k < tweens_[index].tracks.size(); ++k) {
        const Tween& t = tweens_[index];  // fetched again: a listener run by the last write may have grown tweens_
        // A listener set off by the previous write may have cancelled this tween, and then its
        // remaining properties are left alone.
        if (t.state != State::Running) return;
        auto* target = static_cast<DisplayObject*>(runtime_.objects().get(t.target));
        if (!target) return;
        Track track = t.tracks[k];
        if (!track.driving) continue;
        write(*target, track.prop, landing ? track.to : track.from + (track.to - track.from) * eased);
    }
}

void Tweens::finish(Tween& t) {
    t.state = State::Finished;
    // Drops the function now, as the finished tween may stay in the vector until the sample ends.
    t.onComplete = nullptr;
}

void Tweens::prune() {
    // Erasing during a sample would shift the indexes that sample() and apply() hold; the prune()
    // at its end catches up.
    if (busy_ == 0) std::erase_if(tweens_, [](const Tween& t) { return t.state == State::Finished; });
}

}  // namespace rt
