/*
 * Keeps owned children in bottom-to-top order and moves them into, out of and within trees. New
 * children go through link() and removals through unlink(); on a stage these also drive joined(),
 * leaving() and left(), whose listeners may change the tree midway. Moves within one parent bypass
 * both, so they set off no stage events, but they still drop the kept bounds and report the
 * reorder to the runtime.
 */
#include "runtime/display/container.h"

#include <algorithm>
#include <cassert>

#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"

namespace rt {

namespace {
void traceMisuse(const DisplayObject& at, const char* what) {
    at.runtime().trace().write("display", std::string("misuse ") + what + " at=" + Trace::quote(at.path()));
}
}  // namespace

Container::~Container() {
    // Children go first, topmost last-in first-out, so none outlives its parent pointer.
    while (!children_.empty()) {
        children_.back()->parent_ = nullptr;
        children_.pop_back();
    }
}

void Container::link(std::unique_ptr<DisplayObject> child, size_t position, bool announce) {
    DisplayObject& c = *child;
    c.parent_ = this;
    position = std::min(position, children_.size());
    children_.insert(children_.begin() + static_cast<ptrdiff_t>(position), std::move(child));
    boundsChanged();
    // This comes last because listeners can run here, and they must find the child in place with
    // its parent set.
    if (stage_ && announce) stage_->joined(c);
}

std::unique_ptr<DisplayObject> Container::unlink(size_t index) {
    DisplayObject& c = *children_[index];
    if (c.stage_) {
        Stage* s = c.stage_;
        // Removed-from-stage runs while the child is still in place; a listener that removes it (or a
        // descendant) again does not start the broadcast over.
        if (!c.leaving_) s->leaving(c);
        if (c.parent_ != this) return nullptr;  // a listener removed or moved it meanwhile
        // Listeners may have added, removed or reordered siblings during the broadcast, so the
        // index passed in may be stale and is looked up again.
        auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == &c; });
        index = static_cast<size_t>(it - children_.begin());
        std::unique_ptr<DisplayObject> out = std::move(children_[index]);
        children_.erase(children_.begin() + static_cast<ptrdiff_t>(index));
        out->parent_ = nullptr;
        boundsChanged();
        // Stage pointers are cleared only after the unlinking, so listeners of the broadcast above
        // still see the subtree as on stage. This also raises each object's stage serial.
        s->left(*out);
        return out;
    }
    std::unique_ptr<DisplayObject> out = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<ptrdiff_t>(index));
    out->parent_ = nullptr;
    boundsChanged();
    return out;
}

DisplayObject& Container::addChild(std::unique_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

// The index is clamped: a negative one puts the child at the bottom, one past the end puts it on
// top.
DisplayObject& Container::addChildAt(std::unique_ptr<DisplayObject> child, int index) {
    assert(child && !child->parent_);
    DisplayObject& c = *child;
    link(std::move(child), static_cast<size_t>(std::clamp(index, 0, numChildren())));
    return c;
}

DisplayObject& Container::insertChild(std::unique_ptr<DisplayObject> child, size_t position, bool announce) {
    DisplayObject& c = *child;
    link(std::move(child), position, announce);
    return c;
}

void Container::addChild(DisplayObject& inTree) { addChildAt(inTree, numChildren()); }

void Container::addChildAt(DisplayObject& inTree, int index) {
    // An ancestor placed below its own descendant would close a loop, and upward walks such as
    // contains() or globalMatrix() would never reach a null parent.
    if (&inTree == this || (inTree.asContainer() && inTree.asContainer()->contains(*this))) {
        assert(!"a container cannot hold itself or an ancestor");
        traceMisuse(*this, "add-ancestor");
        return;
    }
    if (inTree.parent_ == this) {
        int at = childIndex(inTree);
        std::unique_ptr<DisplayObject> own = std::move(children_[static_cast<size_t>(at)]);
        children_.erase(children_.begin() + at);
        // The index counts places after the child has been taken out. With A, B, C, moving A to 2
        // leaves B, C and appends A; addChild passes 3, which is clamped to 2 with the same
        // result.
        size_t pos = static_cast<size_t>(std::clamp(index, 0, numChildren()));
        children_.insert(children_.begin() + static_cast<ptrdiff_t>(pos), std::move(own));
        boundsChanged();  // a union in another order can round differently
        runtime().treeReordered();
        return;
    }
    if (!inTree.parent_) {
        traceMisuse(*this, "add-unowned");  // only a tree member can be moved by reference
        return;
    }
    // Moving between parents is a full removal and a fresh add, so an object on stage gets both
    // broadcasts. A null result means a listener already moved or removed it, and that outcome
    // stands.
    std::unique_ptr<DisplayObject> own = inTree.parent_->removeChild(inTree);
    if (own) addChildAt(std::move(own), index);
}

std::unique_ptr<DisplayObject> Container::removeChild(DisplayObject& child) {
    int at = childIndex(child);
    if (at < 0) return nullptr;
    return unlink(static_cast<size_t>(at));
}

std::unique_ptr<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    return unlink(static_cast<size_t>(index));
}

void Container::destroyChild(DisplayObject& child) {
    // The object is handed to the runtime rather than deleted here, since the call may come from
    // one of its own listeners.
    if (auto own = removeChild(child)) runtime().destroyLater(std::move(own));
}

DisplayObject* Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

DisplayObject* Container::childByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

DisplayObject* Container::find(std::string_view path) const {
    const Container* at = this;
    DisplayObject* found = nullptr;
    while (true) {
        size_t dot = path.find('.');
        std::string_view step = path.substr(0, dot);
        if (!at) return nullptr;
        found = at->childByName(step);
        if (!found) return nullptr;
        if (dot == std::string_view::npos) return found;
        path.remove_prefix(dot + 1);
        // For "panel.ok" the first pass finds "panel" and leaves "ok" for the second. If "panel"
        // is not a container, this is null and the next pass returns null.
        at = found->asContainer();
    }
}

int Container::childIndex(const DisplayObject& child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

void Container::setChildIndex(DisplayObject& child, int index) {
    if (child.parent_ != this) return;
    addChildAt(child, index);
}

void Container::swapChildren(DisplayObject& a, DisplayObject& b) {
    int ia = childIndex(a), ib = childIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(children_[static_cast<size_t>(ia)], children_[static_cast<size_t>(ib)]);
    boundsChanged();
    runtime().treeReordered();
}

bool Container::contains(const DisplayObject& object) const {
    for (const DisplayObject* p = &object; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

Rect Container::computeLocalBounds() const {
    Rect r = contentBounds();
    // Asking each child for localBounds() fills the children's kept bounds before this object's
    // own. That upholds the rule boundsChanged() relies on: kept bounds here mean kept bounds in
    // the whole subtree.
    for (const auto& c : children_) r = r.united(c->matrix().apply(c->localBounds()));
    return r;
}

}  // namespace rt
