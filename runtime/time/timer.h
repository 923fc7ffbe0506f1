#pragma once
#include "runtime/events/event_target.h"
#include "runtime/time/scheduler.h"

namespace rt {

/// A repeating timer with tick and complete events. repeatCount 0 repeats forever; it may be raised
/// while the timer runs, also by a listener of what was its last tick (completion is decided after the
/// tick's listeners ran, so a reset and start there begins a new round without a complete). It belongs to its owner's movie and stops when its owner goes.
class Timer : public EventTarget {
public:
    Timer(const Object& owner, double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();  // stops and sets the count back to 0
    [[nodiscard]] bool running() const;
    [[nodiscard]] int currentCount() const { return count_; }
    [[nodiscard]] int repeatCount() const { return repeat_; }
    void setRepeatCount(int n);
    [[nodiscard]] double delay() const { return delay_; }
    void setDelay(double ms);

private:
    void tick();

    ObjectId owner_;
    double delay_;
    int repeat_;
    int count_ = 0;
    uint64_t item_ = 0;
};

}  // namespace rt
