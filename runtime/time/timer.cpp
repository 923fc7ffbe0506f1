#include "runtime/time/timer.h"

#include "runtime/movie/runtime.h"

namespace rt {

Timer::Timer(const Object& owner, double delayMs, int repeatCount)
    : EventTarget(owner.movie()), owner_(owner.id()), delay_(delayMs), repeat_(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (running()) return;
    const Object* owner = objectTable().get(owner_);
    if (!owner) return;
    Scheduler& s = runtime().scheduler();
    double period = std::max(delay_, 1.0);
    item_ = s.schedule(*owner, s.now() + period, period, [this] { tick(); });
}

void Timer::stop() {
    if (item_) runtime().scheduler().cancel(item_);
    item_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

bool Timer::running() const { return item_ && runtime().scheduler().active(item_); }

void Timer::setRepeatCount(int n) { repeat_ = n; }

void Timer::setDelay(double ms) {
    delay_ = ms;
    if (running()) {
        stop();
        start();
    }
}

// Completion is decided once the tick's listeners have run: one of them may raise the repeat count,
// or reset and start the timer afresh for another round.
void Timer::tick() {
    Ref<Timer> self(this);
    ++count_;
    Event tickEvent(events::kTimer);
    dispatchEvent(tickEvent);
    if (!self || repeat_ <= 0 || count_ < repeat_) return;
    stop();
    Event done(events::kTimerComplete);
    dispatchEvent(done);
}

}  // namespace rt
