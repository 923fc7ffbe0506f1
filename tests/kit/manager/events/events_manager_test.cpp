/*
 * Checks a registry that keeps a node for each listener, found by dispatcher, event type, handler
 * and phase, and that starts, stops and removes listeners singly or by named group. The table test
 * turns a string of short operations into registry calls with run, then observe sends one event
 * and writes the resulting state as one line of text. The last two tests cover lifetimes: a
 * dispatcher that is destroyed and a registry that is.
 */
#include "kit/manager/events/events_manager.h"

#include <sstream>

#include "tests/kit/kit_fixture.h"

namespace kit::test {
namespace {

// getline yields no item after a final separator, so that empty item is added by hand: "g1," gives
// "g1" and "". An empty text gives an empty list, and ",g1" gives "" and "g1".
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, by)) out.push_back(item);
    if (!text.empty() && text.back() == by) out.emplace_back();
    return out;
}

std::string joinedList(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out;
}

// A registry, a dispatcher "box" with a child the events start from, a dispatcher never
// registered, and listeners a, b, c that log their name ("^" when run in the capture phase).
struct RegistryTest : KitFixture {
    // This is a pointer because the table test replaces the registry for each row, while the clips
    // below stay the same.
    EventsManager* registry = &stage().add(std::make_unique<EventsManager>(movie));
    rt::Clip& box = stage().add(std::make_unique<rt::Clip>(movie));
    rt::Clip& inner = box.add(std::make_unique<rt::Clip>(movie));
    rt::Clip& other = stage().add(std::make_unique<rt::Clip>(movie));
    rt::Clip& owner = stage().add(std::make_unique<rt::Clip>(movie));

    // A handler is recognised by its owner and tag, not by the function object. That is why a
    // fresh one can be built on each call and still find or remove the listener added earlier.
    rt::Handler listener(const std::string& tag) {
        return rt::Handler::fn(owner, tag, [this, tag](rt::Event& e) {
            log.push_back(tag + (e.phase() == rt::EventPhase::Capture ? "^" : ""));
        });
    }
    // "a" and "a^" share one handler and differ only in the phase, so they name two separate
    // nodes. The result is null when no such node exists.
    DispatcherNode* node(const std::string& tag) {
        bool capture = tag.size() > 1 && tag.back() == '^';
        return registry->getNode(box, "ping", listener(tag.substr(0, 1)), capture);
    }

    // +a[g1,g2]!^ add (groups given, not started, capture); -a remove (@: from a dispatcher never
    // registered, #: of a type never registered); * removeAll; ~g removeAllFromGroup; s:g and r:g
    // suspend and resume a group; S:a and R:a one node; >a:g and <a:g join and leave a group.
    void run(const std::string& ops) {
        for (const std::string& op : split(ops, ' ')) {
            if (op.empty()) continue;
            std::string tag = op.size() > 1 ? op.substr(1, 1) : "";
            bool capture = op.find('^') != std::string::npos;
            switch (op[0]) {
                case '+': {
                    // No brackets leaves this unset, and the node goes to "noGroup". Empty
                    // brackets give a list with no entries, so the node belongs to no group at
                    // all.
                    std::optional<EventsManager::Groups> groups;
                    // For "+a[g1,g2]" the bracket opens at 2 and closes at 8, so 8 - 2 - 1 = 5
                    // characters are taken from position 3: "g1,g2".
                    if (auto open = op.find('['); open != std::string::npos)
                        groups = split(op.substr(open + 1, op.find(']') - open - 1), ',');
                    registry->addListener(box, "ping", listener(tag), groups, op.find('!') == std::string::npos,
                                          capture);
                    break;
                }
                case '-':
                    if (op.find('@') != std::string::npos)
                        registry->removeListener(other, "ping", listener(tag));
                    else if (op.find('#') != std::string::npos)
                        registry->removeListener(box, "pong", listener(tag));
                    else
                        registry->removeListener(box, "ping", listener(tag), true, capture);
                    break;
                case '*':
                    registry->removeAll();
                    break;
                case '~':
                    registry->removeAllFromGroup(op.substr(1));
                    break;
                case 's':
                    // The name starts after the letter and the colon. "s:" alone passes an empty
                    // group name, which the registry has to accept without effect.
                    registry->suspendAllFromGroup(op.substr(2));
                    break;
                case 'r':
                    registry->resumeAllFromGroup(op.substr(2));
                    break;
                case 'S':
                    registry->suspend(box, "ping", listener(op.substr(2)));
                    break;
                case 'R':
                    registry->resume(box, "ping", listener(op.substr(2)));
                    break;
                case '>':
                    // For ">a:" the position 3 equals the length, which substr allows, so the
                    // group name is empty.
                    registry->addNodeToGroup(node(tag), op.substr(3));
                    break;
                case '<':
                    registry->removeNodeFromGroup(node(tag), op.substr(3));
                    break;
                default:
                    FAIL() << "unknown op " << op;
            }
        }
    }

    // Who runs on one event, the members of each group in order, each node's creation groups.
    std::string observe() {
        log.clear();
        rt::Event e("ping", true);
        // The event bubbles and starts at the child, so it passes box twice, first in the capture
        // phase and then on the way up. That lets both "a^" and "a" run on one event.
        inner.dispatchEvent(e);
        std::string out = "ran=" + joinedList(log);
        const std::vector<std::string> tags = {"a", "a^", "b", "c"};
        for (std::string group : {"noGroup", "g1", "g2"}) {
            std::vector<std::pair<int, std::string>> members;
            for (const auto& t : tags)
                if (int at = registry->getNodePositionInGroup(node(t), group); at >= 0) members.emplace_back(at, t);
            // Each pair begins with the position, so sorting puts the names in the group's own
            // order whatever the order of the tags.
            std::sort(members.begin(), members.end());
            std::vector<std::string> names;
            for (auto& [at, t] : members) names.push_back(t);
            out += " " + group + "=" + joinedList(names);
        }
        out += " nodes=";
        for (const auto& t : tags)
            if (DispatcherNode* n = node(t)) {
                // These are the groups given when the node was made, which can differ from its
                // present membership: "+a -a +a[g1]" shows a in g1 but still prints a{noGroup}.
                out += t + "{" + joinedList(n->groups()) + "}";
                // An empty group name is never a membership, even for a node created with "" among
                // its groups.
                EXPECT_EQ(registry->getNodePositionInGroup(n, ""), -1);
            }
        return out;
    }
};

// The rows separate a single removal from removeAll. After "-a" the node remains and a later "+a"
// revives it, keeping its creation groups, while after "*" the next add makes a new node. "+a!"
// joins its group without running, but a revived node that is not started joins none. In "+b +a +c
// -a +a" the revived node goes to the end, giving b,c,a.
TEST_F(RegistryTest, TableOfOperationSequences) {
    const std::pair<const char*, const char*> cases[] = {
        {"+a +a", "ran=a noGroup=a g1= g2= nodes=a{noGroup}"},
        {"+a -a +a", "ran=a noGroup=a g1= g2= nodes=a{noGroup}"},
        {"+a -a +a[g1]", "ran=a noGroup= g1=a g2= nodes=a{noGroup}"},  // the same node, revived into g1
        {"+a -a +a!", "ran= noGroup= g1= g2= nodes=a{noGroup}"},
        {"+a!", "ran= noGroup=a g1= g2= nodes=a{noGroup}"},
        {"+a[g1] * +a[g2]", "ran=a noGroup= g1= g2=a nodes=a{g2}"},  // a new node
        {"+a +b[g1] *", "ran= noGroup= g1= g2= nodes="},
        {"+a -a +a[g1] * r:g1", "ran= noGroup= g1= g2= nodes="},
        {"+a -a +a[g1] ~g1", "ran= noGroup= g1= g2= nodes=a{noGroup}"},
        {"+a[g1,g2] ~g1", "ran= noGroup= g1= g2= nodes=a{g1,g2}"},
        {"+a -a@ -a# ~g1 s:g2", "ran=a noGroup=a g1= g2= nodes=a{noGroup}"},
        {"+a[] +b ~noGroup", "ran=a noGroup= g1= g2= nodes=a{}b{noGroup}"},
        {"+a[,g1] >a: <a: ~ s: r:", "ran=a noGroup= g1=a g2= nodes=a{,g1}"},
        {"+a +a^ -a", "ran=a^ noGroup=a^ g1= g2= nodes=a{noGroup}a^{noGroup}"},
        {"+b +a +c -a +a", "ran=b,c,a noGroup=b,c,a g1= g2= nodes=a{noGroup}b{noGroup}c{noGroup}"},
        {"+a[g1] +b[g1] s:g1 R:b", "ran=b noGroup= g1=a,b g2= nodes=a{g1}b{g1}"},
        {"+a[g1] +b[g1] s:g1 r:g1", "ran=a,b noGroup= g1=a,b g2= nodes=a{g1}b{g1}"},
        {"+a[g1] >a:g2 >a:g2 <a:g1", "ran=a noGroup= g1= g2=a nodes=a{g1}"},
    };
    for (auto [ops, expected] : cases) {
        // The clips are shared by all rows, so the old registry must go with its listeners, or
        // they would also answer the next row's event.
        stage().destroyChild(*registry);
        runtime.collectGarbage();
        registry = &stage().add(std::make_unique<EventsManager>(movie));
        run(ops);
        EXPECT_EQ(observe(), expected) << ops;
    }
}

TEST_F(RegistryTest, ADispatcherIsKnownByIdSoANewObjectIsNeverTakenForAGoneOne) {
    auto& first = stage().add(std::make_unique<rt::Clip>(movie));
    registry->addListener(first, "ping", listener("a"));
    stage().destroyChild(first);
    runtime.collectGarbage();
    auto& second = stage().add(std::make_unique<rt::Clip>(movie));  // may take over the slot and the address
    EXPECT_EQ(registry->getNode(second, "ping", listener("a")), nullptr);
    // The creation group g1 shows that this is a new node; a revived one would still report the
    // group of the first add.
    DispatcherNode* fresh = registry->addListener(second, "ping", listener("a"), EventsManager::Groups{"g1"});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->groups(), std::vector<std::string>{"g1"});
    rt::Event e("ping");
    second.dispatchEvent(e);
    EXPECT_EQ(joined(), "a");
}

TEST_F(RegistryTest, ARegistryThatIsGoneLeavesNothingAttached) {
    auto own = std::make_unique<EventsManager>(movie);
    own->addListener(box, "ping", listener("a"));
    // The registry was never on the stage, and box and the handler's owner are both still alive,
    // so only its destruction can have taken the listener off.
    own.reset();
    rt::Event e("ping");
    box.dispatchEvent(e);
    EXPECT_EQ(joined(), "");
}

}  // namespace
}  // namespace kit::test
