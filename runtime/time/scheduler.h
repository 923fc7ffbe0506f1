#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/core/object.h"
#include "runtime/events/handler.h"

namespace rt {

class DisplayObject;
class Scheduler;

/// A scheduled call; cancel() is safe to call again and after the call has run.
class [[nodiscard]] TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(Scheduler* scheduler, uint64_t id) : scheduler_(scheduler), id_(id) {}
    void cancel();
    [[nodiscard]] bool active() const;

private:
    Scheduler* scheduler_ = nullptr;
    uint64_t id_ = 0;
};

/// Delayed calls, intervals and timer ticks on the virtual clock, plus the enter-frame list.
/// Each item has an owner: it never runs once the owner is gone, or once an owner on the stage
/// has left it. Equal due times run in the order they were (re)started.
class Scheduler {
public:
    explicit Scheduler(ObjectTable& objects) : objects_(objects) {}

    TimerHandle callLater(const Object& owner, double ms, std::function<void()> fn);
    TimerHandle every(const Object& owner, double ms, std::function<void()> fn);

    /// Lower level, for Timer: a call due at `due` repeating each `period` (0: once).
    uint64_t schedule(const Object& owner, double due, double period, std::function<void()> fn);
    void cancel(uint64_t id);
    [[nodiscard]] bool active(uint64_t id) const;

    [[nodiscard]] double nextDue() const;  // infinity when nothing is pending
    /// Runs the earliest item due at or before `now`; false when there is none.
    bool runNext(double now);
    [[nodiscard]] size_t pending() const;

    void addEnterFrame(DisplayObject& target, Handler handler);
    void removeEnterFrame(DisplayObject& target, const Handler& handler);
    /// One enter-frame step; `call` runs each listener (the runtime wraps it and drains its script queue after).
    void runEnterFrame(const std::function<void(const std::function<void()>&)>& call);
    [[nodiscard]] size_t enterFrameCount() const { return enterFrame_.size(); }

    void setNow(double now) { now_ = now; }
    [[nodiscard]] double now() const { return now_; }

private:
    struct Item {
        ObjectId owner;
        uint32_t serial;
        double due, period;
        uint64_t order;
        std::shared_ptr<std::function<void()>> fn;
    };
    struct Key {
        double due;
        uint64_t order, id;
        bool operator>(const Key& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    struct FrameListener {
        uint64_t id;
        ObjectId target;
        uint32_t serial;
        Handler handler;
    };
    [[nodiscard]] bool ownerLive(ObjectId owner, uint32_t serial) const;

    ObjectTable& objects_;
    double now_ = 0;
    uint64_t nextId_ = 1, nextOrder_ = 1;
    std::unordered_map<uint64_t, Item> items_;
    mutable std::priority_queue<Key, std::vector<Key>, std::greater<>> queue_;
    std::vector<FrameListener> enterFrame_;
    std::unordered_set<uint64_t> liveFrame_;
};

}  // namespace rt
