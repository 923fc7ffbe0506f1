#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/core/object.h"

namespace rt {

class DisplayObject;
class Tweens;

enum class Ease {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    SineIn, SineOut, SineInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};
/// Eased progress for t in [0, 1]; exact at 0 and 1.
double ease(Ease e, double t);

enum class Prop { X, Y, Alpha, ScaleX, ScaleY, Rotation, Width, Height, Frame };

struct TweenDef {
    double seconds = 0;
    std::vector<std::pair<Prop, double>> to;
    std::vector<std::pair<Prop, double>> from;  // a given start; else the value when the tween starts
    Ease ease = Ease::QuadOut;
    double delay = 0;  // seconds
    std::function<void()> onComplete;
    const Object* owner = nullptr;  // default: the target
};

class [[nodiscard]] TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tweens* tweens, uint64_t id) : tweens_(tweens), id_(id) {}
    void cancel();  // safe to call again
    void pause();
    void resume();
    [[nodiscard]] bool active() const;
    [[nodiscard]] bool paused() const;

private:
    Tweens* tweens_ = nullptr;
    uint64_t id_ = 0;
};

/// Property tweens on clock time, sampled in the frame phase. A tween lands exactly on its end
/// value on the first frame at or after its end time; a new tween of the same object and property
/// takes that property over when it starts (after its delay).
class Tweens {
public:
    explicit Tweens(Runtime& runtime) : runtime_(runtime) {}

    TweenHandle to(DisplayObject& target, TweenDef def);
    /// The tween library's delayed call: runs in the frame phase once `seconds` have passed.
    TweenHandle delayedCall(const Object& owner, double seconds, std::function<void()> fn);
    void killTweensOf(const DisplayObject& target);
    /// Frame phase: samples every tween at `now`, then runs the completions.
    void sample(double now);
    [[nodiscard]] size_t count() const;

    void cancel(uint64_t id);
    void pause(uint64_t id);
    void resume(uint64_t id);
    [[nodiscard]] bool active(uint64_t id) const;
    [[nodiscard]] bool paused(uint64_t id) const;

private:
    enum class State { Waiting, Running, Landed, Finished };
    struct Track {
        Prop prop;
        double from, to;
        bool fromGiven;
        bool driving = true;  // false once a tween that started later took this property over
    };
    struct Tween {
        uint64_t id;
        ObjectId target, owner;  // a null target: a delayed call
        uint32_t ownerSerial;
        double begin, duration;  // ms; begin is clock time after the delay
        double pausedAt = -1;
        Ease ease;
        std::vector<Track> tracks;
        std::function<void()> onComplete;
        State state = State::Waiting;
    };
    TweenHandle add(Tween tween);
    [[nodiscard]] Tween* find(uint64_t id);
    [[nodiscard]] const Tween* find(uint64_t id) const;
    [[nodiscard]] bool live(const Tween& t) const;
    void start(size_t index);
    void apply(size_t index, double progress);
    void finish(Tween& t);
    void prune();

    Runtime& runtime_;
    uint64_t nextId_ = 1;
    std::vector<Tween> tweens_;  // in id order; entries are only erased while busy_ is 0
    int busy_ = 0;               // inside sample(): user code may run, so indices must stay put
};

}  // namespace rt
