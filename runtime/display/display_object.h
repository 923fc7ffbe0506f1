#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/art.h"
#include "runtime/display/graphics.h"
#include "runtime/events/event_target.h"
#include "runtime/geom/geom.h"

namespace rt {

class Clip;
class Container;
class Stage;

/// A node of the display list. Its parent owns it; parent() only observes. Transform is applied as
/// scale, then rotation (degrees, clockwise), then translation.
class DisplayObject : public EventTarget {
public:
    explicit DisplayObject(Movie& movie);
    ~DisplayObject() override;

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The library class this object was made from; empty for plain objects.
    [[nodiscard]] const std::string& className() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }

    [[nodiscard]] Container* parent() const { return parent_; }
    [[nodiscard]] Stage* stage() const { return stage_; }
    [[nodiscard]] bool onStage() const { return stage_ != nullptr; }
    [[nodiscard]] uint32_t ownerSerial() const override { return stageSerial_; }
    /// Its removed-from-stage broadcast is running.
    [[nodiscard]] bool leavingStage() const { return leaving_; }

    [[nodiscard]] double x() const { return x_; }
    [[nodiscard]] double y() const { return y_; }
    [[nodiscard]] double scaleX() const { return scaleX_; }
    [[nodiscard]] double scaleY() const { return scaleY_; }
    [[nodiscard]] double rotation() const { return rotation_; }
    [[nodiscard]] double alpha() const { return alpha_; }
    [[nodiscard]] bool visible() const { return visible_; }
    void setX(double v) { x_ = v; moved(); }
    void setY(double v) { y_ = v; moved(); }
    void setPosition(double x, double y) { x_ = x; y_ = y; moved(); }
    void setScaleX(double v) { scaleX_ = v; moved(); }
    void setScaleY(double v) { scaleY_ = v; moved(); }
    void setScale(double v) { scaleX_ = scaleY_ = v; moved(); }
    void setRotation(double degrees);  // kept in (-180, 180]
    void setAlpha(double v) { alpha_ = v; }
    void setVisible(bool v) { visible_ = v; }

    /// Size in the parent's space; setting one sets the matching scale (keeping its sign).
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    void setWidth(double w);
    void setHeight(double h);

    [[nodiscard]] Matrix matrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }
    /// Local space to the space of the top of this object's tree (the stage when on it).
    [[nodiscard]] Matrix globalMatrix() const;
    [[nodiscard]] Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    [[nodiscard]] Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }
    /// Bounds in the space of `space` (null: global). Includes own content and all children.
    [[nodiscard]] Rect bounds(const DisplayObject* space = nullptr) const;
    /// Own content plus children, in local space. Kept until the content, a child or a child's
    /// transform changes (see boundsChanged).
    [[nodiscard]] Rect localBounds() const;
    /// Whether the global bounds of this object and the other overlap.
    [[nodiscard]] bool hitTestObject(const DisplayObject& other) const;
    /// A global point on this object's shape (or only its bounds); visibility is not considered.
    [[nodiscard]] bool hitTestPoint(Point global, bool shape = true) const;

    /// Takes presses (the pointer's target can be this object). A part of a clip's look (art placed
    /// by its timeline, see Clip) takes none unless code listens on it for pointer events or sets this,
    /// so a press on a button's face or label goes to the nearest ancestor that takes presses.
    [[nodiscard]] bool mouseEnabled() const;
    void setMouseEnabled(bool v) {
        mouseEnabled_ = v;
        mouseEnabledSet_ = true;
    }
    void setPlacedArt() { placedArt_ = true; }  // a part of its clip's look
    bool buttonMode = false;    // hand cursor in the window
    bool smoothing = false;     // for bitmaps, and for what the renderer scales

    [[nodiscard]] const Art& art() const { return art_; }
    void setArt(Art art) {
        art_ = std::move(art);
        boundsChanged();
    }
    /// Drawing into it counts as a change of content.
    Graphics& graphics() { return graphics_; }
    [[nodiscard]] const Graphics& graphics() const { return graphics_; }
    /// The object whose shape clips this one: drawn and hit only inside it. A mask is not drawn
    /// itself and takes no presses; its visibility does not matter. One object masks at most one
    /// other: giving it to a second takes it from the first. Null clears.
    void setMask(DisplayObject* mask);
    [[nodiscard]] DisplayObject* mask() const { return mask_.get(); }
    /// The object this one masks, if any.
    [[nodiscard]] DisplayObject* masking() const;
    /// Whether a global point lies inside this object's mask (true without a mask).
    [[nodiscard]] bool insideMask(Point global) const;
    [[nodiscard]] const std::vector<GlowFilter>& filters() const { return filters_; }
    void setFilters(std::vector<GlowFilter> f) { filters_ = std::move(f); }

    /// Enter-frame listeners go to the runtime's frame list; the rest as usual.
    void addEventListener(std::string_view type, Handler handler, bool capture = false) override;
    void removeEventListener(std::string_view type, const Handler& handler, bool capture = false) override;

    /// Dotted path from the stage ("root.menu.play"), for traces and the driver.
    [[nodiscard]] std::string path() const;
    /// Removes this object from its parent and destroys it at the next safe point.
    void destroy();

    /// Kind checks for the walks of the tree, cheaper than a cast across our shared libraries.
    [[nodiscard]] DisplayObject* asDisplayObject() override { return this; }
    [[nodiscard]] virtual Container* asContainer() { return nullptr; }
    [[nodiscard]] virtual const Container* asContainer() const { return nullptr; }
    [[nodiscard]] virtual Clip* asClip() { return nullptr; }
    [[nodiscard]] virtual const Clip* asClip() const { return nullptr; }

    /// Own content without children, in local space: art, vector lines, text, pixels.
    [[nodiscard]] virtual Rect contentBounds() const;
    /// Whether a local point hits own content by shape.
    [[nodiscard]] virtual bool contentHit(Point local) const;

protected:
    /// Drops the kept local bounds of this object and of every ancestor: a subclass calls it when
    /// what contentBounds() returns changes.
    void boundsChanged();
    [[nodiscard]] EventTarget* eventParent() const override;
    /// Local bounds worked out afresh; localBounds() keeps the result.
    [[nodiscard]] virtual Rect computeLocalBounds() const;

private:
    friend class Container;
    friend class Graphics;  // tells its owner of each change
    friend class Stage;

    // The transform changed: the parent's bounds, not this object's own, depend on it.
    void moved();

    std::string name_, className_;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    uint32_t stageSerial_ = 0;
    bool leaving_ = false;  // its removed-from-stage broadcast is running
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool mouseEnabledSet_ = false;  // set by code: wins over the placed-art default
    bool placedArt_ = false;
    Art art_;
    Graphics graphics_;
    std::vector<GlowFilter> filters_;
    Ref<DisplayObject> mask_, masking_;
    // Kept local bounds. Whenever an object's are not kept, neither are its ancestors', so
    // boundsChanged() can stop at the first object that has none.
    mutable Rect localBounds_;
    mutable bool localBoundsKept_ = false;
};

}  // namespace rt
