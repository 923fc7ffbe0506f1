/*
 * Ties one listener to its dispatcher and to named groups in the events manager. Construction
 * joins the groups and then, with autoAdd, attaches the listener; starting and stopping do nothing
 * once the dispatcher is gone.
 */
#include "kit/manager/events/dispatcher_node.h"

#include "kit/manager/events/events_manager.h"

namespace kit {

DispatcherNode::DispatcherNode(EventsManager& eManager, rt::EventTarget& dispatcher, std::string type,
                               rt::Handler listener, std::vector<std::string> groups, bool autoAdd, bool useCapture)
    : eManager_(eManager),
      listener_(std::move(listener)),
      useCapture_(useCapture),
      dispatcher_(dispatcher),
      type_(std::move(type)),
      groups_(std::move(groups)) {
    addToGroups(groups_);
    if (autoAdd) startEvent();
}

void DispatcherNode::startEvent() {
    if (rt::EventTarget* d = dispatcher_.get()) d->addEventListener(type_, listener_, useCapture_);
}

void DispatcherNode::stopEvent() {
    // Type, listener and capture flag must match those used in startEvent for the removal to find
    // the registration.
    if (rt::EventTarget* d = dispatcher_.get()) d->removeEventListener(type_, listener_, useCapture_);
}

void DispatcherNode::addToGroups(const std::vector<std::string>& groups) {
    for (const std::string& g : groups) eManager_.addNodeToGroup(this, g);
}

void DispatcherNode::removeFromGroups(bool fromAllGroups, const std::vector<std::string>& groups) {
    // groups_ never grows, so a group joined later is left only by naming it in the list with
    // fromAllGroups false.
    for (const std::string& g : fromAllGroups ? groups_ : groups) eManager_.removeNodeFromGroup(this, g);
}

}  // namespace kit
