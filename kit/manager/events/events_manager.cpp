/*
 * Keeps listener nodes in a table keyed by dispatcher id and then event type, and beside it a map
 * from group name to plain node pointers. The table owns the nodes and the groups only borrow
 * them, so a node has to leave its groups before it is destroyed. Adding looks for a matching node
 * before it makes one. Removing or suspending works on the node through startEvent and stopEvent
 * and leaves it in the table, so pointers handed out stay valid until removeAll or the destructor.
 */
#include "kit/manager/events/events_manager.h"

#include <algorithm>
#include <utility>

#include "runtime/core/object_table.h"
#include "runtime/movie/runtime.h"

namespace kit {

namespace {
// Dispatcher and type are not compared here because the list being searched already fixes them.
// The same listener with the other capture flag counts as a different registration.
bool sameListener(const DispatcherNode& node, const rt::Handler& listener, bool useCapture) {
    return node.listener() == listener && node.useCapture() == useCapture;
}
}  // namespace

EventsManager::EventsManager(rt::Movie& movie) : rt::Container(movie) {}

EventsManager::~EventsManager() {
    // Stops the nodes while both tables still exist. The group lists need no cleanup, as they hold
    // plain pointers and go away with the registry.
    for (auto& entry : dispatchers_)
        for (auto& list : entry.types)
            for (auto& node : list.nodes) node->stopEvent();
}

EventsManager::TypeNodes* EventsManager::find(rt::ObjectId dispatcher, std::string_view type) {
    // as_const selects the const overload; without it this function would call itself forever. The
    // cast only takes off the constness added here, since this object is not const.
    return const_cast<TypeNodes*>(std::as_const(*this).find(dispatcher, type));
}

const EventsManager::TypeNodes* EventsManager::find(rt::ObjectId dispatcher, std::string_view type) const {
    for (const auto& entry : dispatchers_) {
        if (entry.dispatcher != dispatcher) continue;
        for (const auto& list : entry.types)
            if (list.type == type) return &list;
        // addListener searches before it inserts, so a dispatcher has one entry at most and the
        // scan can end at the first match.
        return nullptr;
    }
    return nullptr;
}

DispatcherNode* EventsManager::addListener(rt::EventTarget& dispatcher, std::string_view type, rt::Handler listener,
                                           std::optional<Groups> groups, bool autoAdd, bool useCapture) {
    // A handler made from an object already gone carries no owner and would never be dropped.
    if (!alive() || !dispatcher.alive() || listener.owner.isNull() || !objectTable().alive(listener.owner)) {
        runtime().trace().write("kit", "misuse listener-of-gone-object type=" + rt::Trace::quote(type));
        return nullptr;
    }
    // No value and an empty list differ: no value becomes one group, "noGroup", while an empty
    // list stays empty.
    Groups joining = groups ? std::move(*groups) : Groups{std::string(kNoGroup)};
    auto entry = std::find_if(dispatchers_.begin(), dispatchers_.end(),
                              [&](const DispatcherEntry& e) { return e.dispatcher == dispatcher.id(); });
    // insert returns the new element's position, so entry is valid on both paths even if the
    // vector had to grow. Entries are not erased later, and after removeAll an add finds the
    // emptied lists and fills them again.
    if (entry == dispatchers_.end())
        entry = dispatchers_.insert(dispatchers_.end(), DispatcherEntry{dispatcher.id(), {}});
    auto list =
        std::find_if(entry->types.begin(), entry->types.end(), [&](const TypeNodes& t) { return t.type == type; });
    if (list == entry->types.end()) list = entry->types.insert(entry->types.end(), TypeNodes{std::string(type), {}});

    for (auto& node : list->nodes) {
        if (!sameListener(*node, listener, useCapture)) continue;
        if (autoAdd) {
            node->startEvent();
            node->addToGroups(joining);
        }
        return node.get();
    }
    // listener and joining are moved only here, after the search above has finished comparing and
    // joining with them. The list holds unique_ptrs, so its growth moves the pointers and not the
    // nodes that callers may hold.
    list->nodes.push_back(std::make_unique<DispatcherNode>(*this, dispatcher, std::string(type), std::move(listener),
                                                           std::move(joining), autoAdd, useCapture));
    return list->nodes.back().get();
}

void EventsManager::removeListener(const rt::EventTarget& dispatcher, std::string_view type,
                                   const rt::Handler& listener, bool autoRemove, bool useCapture, bool fromAllGroups,
                                   const Groups& groups) {
    if (!find(dispatcher.id(), type)) return;
    removeNode(getNode(dispatcher, type, listener, useCapture), autoRemove, fromAllGroups, groups);
}

// Accepts null, so the result of getNode can be passed straight in. With autoRemove false only the
// group membership changes and the node is not stopped here.
void EventsManager::removeNode(DispatcherNode* node, bool autoRemove, bool fromAllGroups, const Groups& groups) {
    if (!node) return;
    if (autoRemove) node->stopEvent();
    node->removeFromGroups(fromAllGroups, groups);
}

void EventsManager::removeAll(bool autoRemove) {
    // Dispatchers and types are walked forwards, and only the nodes inside one type list go
    // backwards: lists [a, b] and [c] are emptied as b, a, c.
    for (auto& entry : dispatchers_)
        for (auto& list : entry.types)
            while (!list.nodes.empty()) {
                // Ownership moves to a local first, so the node is already out of the table but
                // still alive for the two calls below. It is destroyed at the end of each pass.
                std::unique_ptr<DispatcherNode> node = std::move(list.nodes.back());
                list.nodes.pop_back();
                if (autoRemove) node->stopEvent();
                leaveEveryGroup(node.get());  // also groups joined later: none may keep a node that is gone
            }
}

void EventsManager::removeAllFromGroup(std::string_view group, bool autoRemove) {
    if (group.empty()) return;
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    // Takes from the back until the list is empty instead of iterating, because removeNode makes a
    // node leave groups and that can edit these lists.
    while (!it->second.empty()) {
        DispatcherNode* node = it->second.back();
        it->second.pop_back();  // out first: a node revived into this group is not among its own groups
        // fromAllGroups keeps its default of true, so the node is asked to leave its other groups
        // as well as this one.
        removeNode(node, autoRemove);
    }
}

void EventsManager::suspend(const rt::EventTarget& dispatcher, std::string_view type, const rt::Handler& listener,
                            bool useCapture) {
    // Group membership is untouched, so a suspended node is still reached by the group calls. An
    // unknown registration is ignored.
    if (DispatcherNode* node = getNode(dispatcher, type, listener, useCapture)) node->stopEvent();
}

void EventsManager::resume(const rt::EventTarget& dispatcher, std::string_view type, const rt::Handler& listener,
                           bool useCapture) {
    if (DispatcherNode* node = getNode(dispatcher, type, listener, useCapture)) node->startEvent();
}

void EventsManager::suspendAllFromGroup(std::string_view group) {
    if (group.empty()) return;
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    // Walks the live list, so stopEvent must not add to this group or remove from it; the same
    // holds for startEvent in resumeAllFromGroup.
    for (DispatcherNode* node : it->second) node->stopEvent();
}

void EventsManager::resumeAllFromGroup(std::string_view group) {
    if (group.empty()) return;
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    for (DispatcherNode* node : it->second) node->startEvent();
}

void EventsManager::addNodeToGroup(DispatcherNode* node, std::string_view group) {
    if (!node || group.empty()) return;
    auto it = groups_.find(group);
    // Lookup works on the string_view directly because the map's comparator is transparent; a
    // std::string is built only for a new group.
    if (it == groups_.end()) it = groups_.emplace(std::string(group), std::vector<DispatcherNode*>{}).first;
    // A node is listed once per group, and joining again keeps its old place. That place matters,
    // since removeAllFromGroup works from the last joined backwards.
    if (std::find(it->second.begin(), it->second.end(), node) == it->second.end()) it->second.push_back(node);
}

void EventsManager::removeNodeFromGroup(DispatcherNode* node, std::string_view group) {
    if (!node || group.empty()) return;
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    auto at = std::find(it->second.begin(), it->second.end(), node);
    // Later members move up: taking A out of [A, B, C] changes B's position from 1 to 0. A group
    // left empty keeps its name in the map.
    if (at != it->second.end()) it->second.erase(at);
}

int EventsManager::getNodePositionInGroup(const DispatcherNode* node, std::string_view group) const {
    if (!node || group.empty()) return -1;
    auto it = groups_.find(group);
    if (it == groups_.end()) return -1;
    auto at = std::find(it->second.begin(), it->second.end(), node);
    // Positions count from 0 in order of joining, so in [A, B] node B gives 1.
    return at == it->second.end() ? -1 : static_cast<int>(at - it->second.begin());
}

DispatcherNode* EventsManager::getNode(const rt::EventTarget& dispatcher, std::string_view type,
                                       const rt::Handler& listener, bool useCapture) const {
    const TypeNodes* list = find(dispatcher.id(), type);
    if (!list) return nullptr;
    for (const auto& node : list->nodes)
        if (sameListener(*node, listener, useCapture)) return node.get();
    return nullptr;
}

// Searches every group by pointer value and never dereferences the node, so it does not depend on
// what the node records about its own groups.
void EventsManager::leaveEveryGroup(const DispatcherNode* node) {
    for (auto& [name, members] : groups_) std::erase(members, node);
}

}  // namespace kit
