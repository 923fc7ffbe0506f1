#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/object.h"
#include "runtime/events/event.h"
#include "runtime/events/handler.h"

namespace rt {

/// Listener lists and dispatch. Dispatch walks a snapshot: a listener removed before its turn, or
/// whose owner has died, does not run; one added during a dispatch does not see it.
class EventTarget : public Object {
public:
    using Object::Object;

    virtual void addEventListener(std::string_view type, Handler handler, bool capture = false);
    virtual void removeEventListener(std::string_view type, const Handler& handler, bool capture = false);
    [[nodiscard]] bool hasEventListener(std::string_view type) const;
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
    };
    void invoke(Event& event, bool capturePhase);
    [[nodiscard]] bool listed(const Listener& l) const;

    std::vector<Listener> listeners_;
};

}  // namespace rt
