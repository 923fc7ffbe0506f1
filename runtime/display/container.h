#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/display_object.h"

namespace rt {

/// A display object with children; back() is the topmost.
class Container : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    ~Container() override;

    /// Adds a new child on top and returns it.
    DisplayObject& addChild(std::unique_ptr<DisplayObject> child);
    template <class T>
    T& add(std::unique_ptr<T> child) {
        return static_cast<T&>(addChild(std::unique_ptr<DisplayObject>(std::move(child))));
    }
    DisplayObject& addChildAt(std::unique_ptr<DisplayObject> child, int index);
    /// A child already in a tree moves here, on top (or to the top if it is ours already).
    void addChild(DisplayObject& inTree);
    void addChildAt(DisplayObject& inTree, int index);
    /// Unlinks a child and hands it over; not ours: null, no effect.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject& child);
    std::unique_ptr<DisplayObject> removeChildAt(int index);
    /// Removes a child and destroys it at the next safe point.
    void destroyChild(DisplayObject& child);

    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] DisplayObject* childAt(int index) const;
    [[nodiscard]] DisplayObject* childByName(std::string_view name) const;
    /// Dotted path of instance names below this container ("panel.ok"); null if any step is missing.
    [[nodiscard]] DisplayObject* find(std::string_view dottedPath) const;
    template <class T>
    [[nodiscard]] T* child(std::string_view dottedPath) const { return dynamic_cast<T*>(find(dottedPath)); }
    [[nodiscard]] int childIndex(const DisplayObject& child) const;  // -1: not ours
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& a, DisplayObject& b);
    [[nodiscard]] bool contains(const DisplayObject& object) const;  // self or a descendant

    /// The children take presses.
    [[nodiscard]] bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    [[nodiscard]] Container* asContainer() override { return this; }
    [[nodiscard]] const Container* asContainer() const override { return this; }
    [[nodiscard]] const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

protected:
    [[nodiscard]] Rect computeLocalBounds() const override;
    /// Inserts a child at a position without the checks of addChild; used by timelines. Without
    /// `announce` its added-to-stage broadcast is left to the caller (Stage::joined).
    DisplayObject& insertChild(std::unique_ptr<DisplayObject> child, size_t position, bool announce = true);

private:
    friend class Stage;
    void link(std::unique_ptr<DisplayObject> child, size_t position, bool announce = true);
    std::unique_ptr<DisplayObject> unlink(size_t index);

    std::vector<std::unique_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace rt
