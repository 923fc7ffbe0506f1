#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/manager/events/dispatcher_node.h"
#include "runtime/display/container.h"

namespace kit {

/// A display container with a registry of the listeners it attached, so that all of them, or a
/// named group, can be dropped, suspended or resumed at once. It owns its nodes; dispatchers are
/// held by id and never kept alive. A registration is dispatcher, type, listener and capture flag;
/// group operations given "" do nothing.
class EventsManager : public rt::Container {
public:
    static constexpr std::string_view kNoGroup = "noGroup";
    using Groups = std::vector<std::string>;

    explicit EventsManager(rt::Movie& movie);
    /// Detaches every node still started: a registry gone leaves nothing attached.
    ~EventsManager() override;

    /// groups: none joins "noGroup", an empty list joins none. A registration already in the table
    /// is revived instead (started and joined to the groups when autoAdd is true, else left alone).
    /// Null when the dispatcher, the listener's owner or this registry is already gone.
    DispatcherNode* addListener(rt::EventTarget& dispatcher, std::string_view type, rt::Handler listener,
                                std::optional<Groups> groups = std::nullopt, bool autoAdd = true,
                                bool useCapture = false);
    /// The node stays in the table, stopped, so a later add revives it.
    void removeListener(const rt::EventTarget& dispatcher, std::string_view type, const rt::Handler& listener,
                        bool autoRemove = true, bool useCapture = false, bool fromAllGroups = true,
                        const Groups& groups = {});
    void removeNode(DispatcherNode* node, bool autoRemove = true, bool fromAllGroups = true, const Groups& groups = {});
    /// Every node, last made first, is stopped, leaves every group and is gone from the table.
    void removeAll(bool autoRemove = true);
    /// The group's nodes, last joined first, leave it and are removed as removeNode does.
    void removeAllFromGroup(std::string_view group, bool autoRemove = true);
    void suspend(const rt::EventTarget& dispatcher, std::string_view type, const rt::Handler& listener,
                 bool useCapture = false);
    void resume(const rt::EventTarget& dispatcher, std::string_view type, const rt::Handler& listener,
                bool useCapture = false);
    void suspendAllFromGroup(std::string_view group);
    void resumeAllFromGroup(std::string_view group);
    void addNodeToGroup(DispatcherNode* node, std::string_view group);
    void removeNodeFromGroup(DispatcherNode* node, std::string_view group);
    /// -1 when the node is not in the group.
    [[nodiscard]] int getNodePositionInGroup(const DispatcherNode* node, std::string_view group) const;
    /// The first node of that dispatcher and type with the same listener and capture flag.
    [[nodiscard]] DispatcherNode* getNode(const rt::EventTarget& dispatcher, std::string_view type,
                                          const rt::Handler& listener, bool useCapture = false) const;

private:
    struct TypeNodes {
        std::string type;
        std::vector<std::unique_ptr<DispatcherNode>> nodes;  // in order of creation
    };
    struct DispatcherEntry {
        rt::ObjectId dispatcher;  // an id, never an address a new object could take over
        std::vector<TypeNodes> types;
    };
    [[nodiscard]] TypeNodes* find(rt::ObjectId dispatcher, std::string_view type);
    [[nodiscard]] const TypeNodes* find(rt::ObjectId dispatcher, std::string_view type) const;
    void leaveEveryGroup(const DispatcherNode* node);

    std::vector<DispatcherEntry> dispatchers_;
    std::map<std::string, std::vector<DispatcherNode*>, std::less<>> groups_;  // in order of joining
};

}  // namespace kit
