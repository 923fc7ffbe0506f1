#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/object.h"
#include "runtime/events/event.h"
#include "runtime/events/handler.h"

namespace rt {

/// Listener lists and dispatch. Dispatch walks a snapshot: a listener removed before its turn, or
/// whose owner has died, does not run; one added during a dispatch does not see it, even when it was
/// there before and removed in the same dispatch. Listeners whose owner is gone count as removed.
class EventTarget : public Object {
public:
    using Object::Object;

    virtual void addEventListener(std::string_view type, Handler handler, bool capture = false);
    virtual void removeEventListener(std::string_view type, const Handler& handler, bool capture = false);
    [[nodiscard]] bool hasEventListener(std::string_view type) const;
    /// Whether a dispatch of `type` here can reach any listener: on this target or on an ancestor
    /// (capture, bubble). A broadcast skips the targets that none would hear.
    [[nodiscard]] bool heardOnPath(std::string_view type) const;
    /// A listener of `type` is registered here (its owner may be gone).
    [[nodiscard]] bool listensFor(std::string_view type) const;
    void removeAllListeners() { listeners_.clear(); }
    /// Drops listeners whose owner is gone (after a movie ends).
    void pruneListeners();

    /// Runs capture, target and bubble phases; returns false when the default was prevented.
    bool dispatchEvent(Event& event);

protected:
    /// The next target up for capture and bubble; display objects answer their parent.
    [[nodiscard]] virtual EventTarget* eventParent() const { return nullptr; }

private:
    struct Listener {
        std::string type;
        Handler handler;
        bool capture;
        uint64_t serial;  // a new one per add: a listener added again is a new entry
    };
    void invoke(Event& event, bool capturePhase);
    [[nodiscard]] bool listed(uint64_t serial) const;

    std::vector<Listener> listeners_;
    uint64_t nextSerial_ = 1;
};

}  // namespace rt
