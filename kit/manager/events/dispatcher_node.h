#pragma once
#include <string>
#include <vector>

#include "runtime/core/object.h"
#include "runtime/events/event_target.h"
#include "runtime/events/handler.h"

namespace kit {

class EventsManager;

/// One listener registration of an EventsManager: dispatcher, type, listener and capture flag, plus
/// the groups given when it was made. Started, its listener is attached to the dispatcher.
class DispatcherNode {
public:
    /// Joins its groups through the registry, then starts when autoAdd is true.
    DispatcherNode(EventsManager& eManager, rt::EventTarget& dispatcher, std::string type, rt::Handler listener,
                   std::vector<std::string> groups, bool autoAdd = true, bool useCapture = false);
    DispatcherNode(const DispatcherNode&) = delete;
    DispatcherNode& operator=(const DispatcherNode&) = delete;

    [[nodiscard]] const rt::Handler& listener() const { return listener_; }
    [[nodiscard]] bool useCapture() const { return useCapture_; }
    /// Null once the dispatcher is gone; the registry never keeps it alive.
    [[nodiscard]] rt::EventTarget* dispatcher() const { return dispatcher_.get(); }
    [[nodiscard]] rt::ObjectId dispatcherId() const { return dispatcher_.id(); }
    [[nodiscard]] const std::string& type() const { return type_; }
    /// The groups given at creation; joining groups later does not change it.
    [[nodiscard]] const std::vector<std::string>& groups() const { return groups_; }

    /// Attaching again has no further effect.
    void startEvent();
    void stopEvent();
    void addToGroups(const std::vector<std::string>& groups);
    /// fromAllGroups: leaves each group it was made with; else each group of the list given.
    void removeFromGroups(bool fromAllGroups = true, const std::vector<std::string>& groups = {});

private:
    EventsManager& eManager_;
    rt::Handler listener_;
    bool useCapture_;
    rt::Ref<rt::EventTarget> dispatcher_;
    std::string type_;
    std::vector<std::string> groups_;
};

}  // namespace kit
