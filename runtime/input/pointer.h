#pragma once
#include "runtime/core/object.h"
#include "runtime/geom/geom.h"

namespace rt {

class DisplayObject;
class Runtime;

/// Routes pointer input from stage points: press, move, release, click, release outside, swipes.
class Pointer {
public:
    explicit Pointer(Runtime& runtime) : runtime_(runtime) {}

    void press(Point stagePoint);
    void move(Point stagePoint);
    void release(Point stagePoint);
    /// Offsets of -1, 0 or 1; sent to the object under the point (the stage if none), only while the
    /// stage's input mode is gesture.
    void swipe(int offsetX, int offsetY, Point stagePoint);
    [[nodiscard]] bool down() const { return down_; }
    [[nodiscard]] Point position() const { return at_; }

private:
    DisplayObject& targetAt(Point p);

    Runtime& runtime_;
    Ref<DisplayObject> pressed_;
    bool down_ = false;
    Point at_;
};

}  // namespace rt
