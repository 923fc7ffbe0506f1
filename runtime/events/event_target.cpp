/*
 * Keeps each target's listener list and carries events along the chain of parents. dispatchEvent
 * fixes the path first, then calls invoke on the ancestors from the outermost inwards, on the
 * target, and back out if the event bubbles. invoke works from a copy of the matching listeners
 * and checks each against the live list and the object table just before its call, since any
 * handler may change listeners or destroy objects.
 */
#include "runtime/events/event_target.h"

#include <algorithm>

namespace rt {

void EventTarget::addEventListener(std::string_view type, Handler handler, bool capture) {
    if (handler.empty()) return;
    pruneListeners();
    // A duplicate keeps its earlier place and serial. The capture flag is part of the match, so
    // one handler may be listed once for each setting.
    for (const Listener& l : listeners_)
        if (l.type == type && l.capture == capture && l.handler == handler) return;
    listeners_.push_back({std::string(type), std::move(handler), capture, nextSerial_++});
}

void EventTarget::removeEventListener(std::string_view type, const Handler& handler, bool capture) {
    // Erasing one entry is enough, because adding refuses duplicates.
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
        return l.type == type && l.capture == capture && l.handler == handler;
    });
    if (it != listeners_.end()) listeners_.erase(it);
}

void EventTarget::pruneListeners() {
    std::erase_if(listeners_, [&](const Listener& l) { return !objectTable().alive(l.handler.owner); });
}

bool EventTarget::hasEventListener(std::string_view type) const {
    const ObjectTable& table = objectTable();
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.type == type && table.alive(l.handler.owner); });
}

bool EventTarget::listed(uint64_t serial) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& o) { return o.serial == serial; });
}

void EventTarget::invoke(Event& event, bool capturePhase) {
    std::vector<Listener> snapshot;
    for (const Listener& l : listeners_)
        if (l.capture == capturePhase && l.type == event.type()) snapshot.push_back(l);
    if (snapshot.empty()) return;
    // The id is copied while the target is surely there; after a handler runs, the object's own
    // members may no longer be readable.
    ObjectId self = id();
    ObjectTable& table = objectTable();  // read once: a listener may delete this target outright
    event.currentTarget_ = this;
    for (const Listener& l : snapshot) {
        // stoppedNow_ comes with stopped_, so leaving here also ends the walk in dispatchEvent.
        if (event.stoppedNow_) return;
        if (table.get(self) != this) return;  // this target died under a listener
        // Must follow the check above, as it reads this target's list. A listener with serial 3
        // that is removed and added again gets a new serial, say 7, so the copied entry is
        // skipped.
        if (!listed(l.serial)) continue;
        if (!table.alive(l.handler.owner)) continue;
        l.handler(event);
    }
}

bool EventTarget::dispatchEvent(Event& event) {
    event.target_ = this;
    event.stopped_ = event.stoppedNow_ = false;
    // The path is set before any listener runs, so moving an object to another parent midway does
    // not change who hears the event. An ancestor that dies meanwhile resolves to null and is
    // passed over.
    std::vector<Ref<EventTarget>> path;  // parents, nearest first
    for (EventTarget* p = eventParent(); p; p = p->eventParent()) path.emplace_back(p);

    event.phase_ = EventPhase::Capture;
    for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it)
        if (EventTarget* t = it->get()) t->invoke(event, true);

    if (!event.stopped_) {
        event.phase_ = EventPhase::Target;
        // Only listeners added without capture run on the target itself; its capture listeners
        // serve events aimed at its descendants.
        invoke(event, false);
    }
    if (event.bubbles()) {
        event.phase_ = EventPhase::Bubble;
        for (auto it = path.begin(); it != path.end() && !event.stopped_; ++it)
            if (EventTarget* t = it->get()) t->invoke(event, false);
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.prevented_;
}

}  // namespace rt
