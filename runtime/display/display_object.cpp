/*
 * Implements the transform, bounds, hit tests, masks and event routing shared by the nodes of the
 * display list. Local bounds are computed on demand and kept; changes to content or to a child's
 * transform drop them up the parent chain. Global queries combine those bounds with the matrices
 * from the object up to the top of its tree.
 */
#include "runtime/display/display_object.h"

#include <cmath>

#include "runtime/display/container.h"
#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"

namespace rt {

DisplayObject::DisplayObject(Movie& movie) : EventTarget(movie) { graphics_.setOwner(this); }

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so both ends need folding: 270 becomes -90, -270 becomes
    // 90, and -180 becomes 180.
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
    moved();
}

void DisplayObject::moved() {
    if (parent_) parent_->boundsChanged();
}

void DisplayObject::boundsChanged() {
    // Stopping at the first object without kept bounds makes repeated changes cheap: until someone
    // asks for bounds again, a further call ends at once.
    for (const DisplayObject* o = this; o && o->localBoundsKept_; o = o->parent_) o->localBoundsKept_ = false;
}

double DisplayObject::width() const { return matrix().apply(localBounds()).width; }
double DisplayObject::height() const { return matrix().apply(localBounds()).height; }

void DisplayObject::setWidth(double w) {
    Rect local = localBounds();
    // Without a width there is nothing to scale from, and the division below would fail. Otherwise
    // a local width of 50 set to 100 gives scale 2, or -2 if the object was mirrored.
    if (local.width <= 0) return;
    // Keeps rotation out of it, as editors do for unrotated objects.
    double sign = scaleX_ < 0 ? -1 : 1;
    scaleX_ = sign * w / local.width;
    moved();
}

void DisplayObject::setHeight(double h) {
    Rect local = localBounds();
    if (local.height <= 0) return;
    double sign = scaleY_ < 0 ? -1 : 1;
    scaleY_ = sign * h / local.height;
    moved();
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = matrix();
    // The innermost transform applies first: a child at x 5 in a parent at x 100 with scale 2 has
    // its origin at 110.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->matrix());
    return m;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Matrix toSpace = globalMatrix();
    // The way leads up to the top of the tree and back down into the other space, so both objects
    // need a common top.
    if (space) toSpace = toSpace.then(space->globalMatrix().inverted());
    return toSpace.apply(localBounds());
}

Rect DisplayObject::contentBounds() const {
    return artBox(art_).united(graphics_.bounds());
}

bool DisplayObject::contentHit(Point local) const {
    if (artHit(art_, local)) return true;
    return graphics_.hit(local);
}

Rect DisplayObject::localBounds() const {
    if (!localBoundsKept_) {
        localBounds_ = computeLocalBounds();
        localBoundsKept_ = true;
    }
    return localBounds_;
}

Rect DisplayObject::computeLocalBounds() const { return contentBounds(); }

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Compares upright boxes in global space, so rotated objects can overlap here without their
    // shapes touching.
    return bounds().intersects(other.bounds());
}

bool DisplayObject::hitTestPoint(Point global, bool shape) const {
    if (!shape) return bounds().contains(global);
    Point local = globalToLocal(global);
    if (contentHit(local)) return true;
    if (const Container* c = asContainer())
        for (const auto& child : c->children())
            if (child->hitTestPoint(global, true)) return true;
    return false;
}

bool DisplayObject::mouseEnabled() const {
    if (!placedArt_ || mouseEnabledSet_) return mouseEnabled_;
    for (auto type : {events::kMouseDown, events::kMouseUp, events::kClick, events::kReleaseOutside,
                      events::kMouseMove, events::kSwipe})
        if (hasEventListener(type)) return true;
    return false;
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask == this) mask = nullptr;
    // The link is stored on both sides, so the old mask must be released before the new one is
    // set, but only if it still points back here.
    if (DisplayObject* old = mask_.get(); old && old->masking_.get() == this) old->masking_.reset();
    mask_ = Ref<DisplayObject>(mask);
    if (!mask) return;
    // Takes the mask away from the object it served before, since one object masks at most one
    // other.
    if (DisplayObject* before = mask->masking(); before && before != this) before->mask_.reset();
    mask->masking_ = Ref<DisplayObject>(this);
}

DisplayObject* DisplayObject::masking() const {
    DisplayObject* m = masking_.get();
    // Counts only if the other side agrees, so a leftover back link does not make this object a
    // mask.
    return m && m->mask_.get() == this ? m : nullptr;
}

bool DisplayObject::insideMask(Point global) const {
    const DisplayObject* m = mask();
    return !m || m->hitTestPoint(global, true);
}

EventTarget* DisplayObject::eventParent() const { return parent_; }

void DisplayObject::addEventListener(std::string_view type, Handler handler, bool capture) {
    // Adding and removing must take the same route, or a listener could not be found again. The
    // capture flag plays no part for enter-frame.
    if (type == events::kEnterFrame) {
        runtime().scheduler().addEnterFrame(*this, std::move(handler));
        return;
    }
    EventTarget::addEventListener(type, std::move(handler), capture);
}

void DisplayObject::removeEventListener(std::string_view type, const Handler& handler, bool capture) {
    if (type == events::kEnterFrame) {
        runtime().scheduler().removeEnterFrame(*this, handler);
        return;
    }
    EventTarget::removeEventListener(type, handler, capture);
}

std::string DisplayObject::path() const {
    if (!parent_) return stage_ == this ? "stage" : (name_.empty() ? "?" : name_);
    std::string up = parent_->path();
    // The stage is left out of the path: stage, root, menu gives "root.menu", and a nameless child
    // of it "root.menu.?".
    if (up == "stage") return name_.empty() ? "?" : name_;
    return up + "." + (name_.empty() ? "?" : name_);
}

void DisplayObject::destroy() {
    if (parent_) {
        parent_->destroyChild(*this);
    }
}

}  // namespace rt
