/*
 * Turns raw pointer input into events on the object under the point, or on the stage when nothing
 * is hit. press remembers its target so that release can choose between click and release outside.
 * Each dispatch runs inside runtime_.enter.
 */
#include "runtime/input/pointer.h"

#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"

namespace rt {

DisplayObject& Pointer::targetAt(Point p) {
    DisplayObject* t = runtime_.stage().hitTarget(p);
    return t ? *t : runtime_.stage();
}

void Pointer::press(Point p) {
    runtime_.enter([&] {
        at_ = p;
        down_ = true;
        DisplayObject& t = targetAt(p);
        pressed_ = Ref<DisplayObject>(&t);
        PointerEvent e(events::kMouseDown, p, t.globalToLocal(p));
        t.dispatchEvent(e);
    });
}

void Pointer::move(Point p) {
    runtime_.enter([&] {
        at_ = p;
        DisplayObject& t = targetAt(p);
        PointerEvent e(events::kMouseMove, p, t.globalToLocal(p));
        t.dispatchEvent(e);
    });
}

void Pointer::release(Point p) {
    runtime_.enter([&] {
        at_ = p;
        down_ = false;
        DisplayObject& t = targetAt(p);
        // Held as a Ref because a mouseUp listener may destroy the object before the comparison
        // below.
        Ref<DisplayObject> target(&t);
        PointerEvent up(events::kMouseUp, p, t.globalToLocal(p));
        t.dispatchEvent(up);
        // Read after mouseUp has been sent, so a pressed object destroyed by a listener gets
        // neither follow-up event.
        DisplayObject* pressed = pressed_.get();
        // Cleared before the next dispatch, so another release without a new press sends only
        // mouseUp.
        pressed_.reset();
        if (!pressed) return;
        if (pressed == target.get()) {
            PointerEvent click(events::kClick, p, pressed->globalToLocal(p));
            pressed->dispatchEvent(click);
        } else {
            PointerEvent outside(events::kReleaseOutside, p, pressed->globalToLocal(p));
            pressed->dispatchEvent(outside);
        }
    });
}

void Pointer::swipe(int offsetX, int offsetY, Point p) {
    if (runtime_.stage().inputMode != InputMode::Gesture) {  // touch-point mode sees only the touches
        runtime_.trace().write("input", "swipe-ignored mode=\"touchPoint\"");
        return;
    }
    runtime_.enter([&] {
        DisplayObject& t = targetAt(p);
        SwipeEvent e(offsetX, offsetY, p);
        t.dispatchEvent(e);
    });
}

}  // namespace rt
