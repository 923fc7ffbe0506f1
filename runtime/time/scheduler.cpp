/*
 * Runs delayed and repeating calls in order of due time, and calls enter-frame listeners. Items
 * live in a map by id, while a priority queue holds light keys to them; cancelling touches only
 * the map, and keys that no longer match are dropped when they reach the top. Each runNext() call
 * runs at most one item, so a caller repeats it until it answers false. Owners are checked by id
 * and serial just before an item runs.
 */
#include "runtime/time/scheduler.h"

#include <algorithm>

#include "runtime/display/display_object.h"

namespace rt {

void TimerHandle::cancel() {
    if (scheduler_) scheduler_->cancel(id_);
    scheduler_ = nullptr;
}

bool TimerHandle::active() const { return scheduler_ && scheduler_->active(id_); }

TimerHandle Scheduler::callLater(const Object& owner, double ms, std::function<void()> fn) {
    return {this, schedule(owner, now_ + std::max(ms, 0.0), 0, std::move(fn))};
}

TimerHandle Scheduler::every(const Object& owner, double ms, std::function<void()> fn) {
    double period = std::max(ms, 1.0);  // a zero period would never let the clock move
    return {this, schedule(owner, now_ + period, period, std::move(fn))};
}

uint64_t Scheduler::schedule(const Object& owner, double due, double period, std::function<void()> fn) {
    uint64_t id = nextId_++;
    // The id names the item for its whole life; the order is drawn again on each repeat and
    // settles equal due times.
    uint64_t order = nextOrder_++;
    items_.emplace(id, Item{owner.id(), owner.ownerSerial(), due, period, order,
                            std::make_shared<std::function<void()>>(std::move(fn))});
    queue_.push({due, order, id});
    return id;
}

// The key stays in the queue until nextDue() finds that its item is gone.
void Scheduler::cancel(uint64_t id) { items_.erase(id); }

bool Scheduler::ownerLive(ObjectId owner, uint32_t serial) const {
    const Object* o = objects_.get(owner);
    return o && o->ownerSerial() == serial;
}

bool Scheduler::active(uint64_t id) const {
    auto it = items_.find(id);
    return it != items_.end() && ownerLive(it->second.owner, it->second.serial);
}

double Scheduler::nextDue() const {
    while (!queue_.empty()) {
        const Key& k = queue_.top();
        auto it = items_.find(k.id);
        if (it == items_.end() || it->second.order != k.order) {
            queue_.pop();  // cancelled or re-armed since
            continue;
        }
        return k.due;
    }
    return std::numeric_limits<double>::infinity();
}

bool Scheduler::runNext(double now) {
    while (nextDue() <= now) {
        Key k = queue_.top();
        queue_.pop();
        // The lookup cannot miss: nextDue() has just dropped stale keys, so the top one has a
        // matching item.
        auto it = items_.find(k.id);
        Item& item = it->second;
        if (!ownerLive(item.owner, item.serial)) {
            items_.erase(it);
            continue;
        }
        // The clock moves to the due time before the call, so the callback sees the moment it was
        // due; an item due in the past does not turn the clock back.
        now_ = std::max(now_, k.due);
        // Shares ownership of the function, which must survive the erase below or a callback that
        // cancels its own item.
        auto fn = item.fn;
        if (item.period > 0) {
            // Counted from the due time, so late runs do not drift: due at 100 with period 40 and
            // now 250, successive calls run it at 100, 140, 180 and 220. Re-arming before the call
            // lets the callback cancel the repeat.
            item.due = k.due + item.period;
            item.order = nextOrder_++;
            queue_.push({item.due, item.order, k.id});
        } else {
            items_.erase(it);
        }
        (*fn)();
        return true;
    }
    return false;
}

size_t Scheduler::pending() const {
    size_t n = 0;
    for (const auto& [id, item] : items_)
        if (ownerLive(item.owner, item.serial)) ++n;
    return n;
}

void Scheduler::addEnterFrame(DisplayObject& target, Handler handler) {
    if (handler.empty()) return;
    for (const FrameListener& l : enterFrame_)
        if (l.target == target.id() && l.handler == handler) return;
    uint64_t id = nextId_++;
    enterFrame_.push_back({id, target.id(), target.ownerSerial(), std::move(handler)});
    liveFrame_.insert(id);
}

void Scheduler::removeEnterFrame(DisplayObject& target, const Handler& handler) {
    auto it = std::find_if(enterFrame_.begin(), enterFrame_.end(),
                           [&](const FrameListener& l) { return l.target == target.id() && l.handler == handler; });
    if (it == enterFrame_.end()) return;
    liveFrame_.erase(it->id);
    enterFrame_.erase(it);
}

void Scheduler::runEnterFrame(const std::function<void(const std::function<void()>&)>& call) {
    // Drop listeners whose target is gone or has left the stage since they were added.
    std::erase_if(enterFrame_, [&](const FrameListener& l) {
        if (ownerLive(l.target, l.serial) && objects_.alive(l.handler.owner)) return false;
        liveFrame_.erase(l.id);
        return true;
    });
    // Listeners may add or remove others while running. The copy keeps the loop valid and leaves
    // additions for the next step; liveFrame_ reveals those removed since the copy was made.
    std::vector<FrameListener> snapshot = enterFrame_;
    for (const FrameListener& l : snapshot) {
        if (!liveFrame_.count(l.id)) continue;
        auto* target = static_cast<DisplayObject*>(objects_.get(l.target));
        // Checked again for each listener, because an earlier one in this step may have destroyed
        // the target or taken it off the stage.
        if (!target || target->ownerSerial() != l.serial || !target->onStage()) continue;
        if (!objects_.alive(l.handler.owner)) continue;
        Event e(events::kEnterFrame);
        e.target_ = e.currentTarget_ = target;
        e.phase_ = EventPhase::Target;
        call([&] { l.handler(e); });
    }
}

}  // namespace rt
