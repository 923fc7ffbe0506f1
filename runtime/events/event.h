/*
 * Defines the events that EventTarget delivers and the type strings that listeners are matched by.
 * An Event carries what its sender chose (type, bubbling, cancelability) together with the state
 * dispatch writes as it moves along the path: target, current target and phase. Listeners answer
 * through the stop and prevent calls, which only set flags that the dispatch loop reads between
 * steps. The derived classes add the data of one kind of input or reply.
 */
#pragma once
#include <string>
#include <string_view>

#include "runtime/geom/geom.h"

namespace rt {

class EventTarget;

// None is the phase outside a dispatch, both before the first one and after it returns.
enum class EventPhase { None, Capture, Target, Bubble };

/// Event types the runtime itself dispatches.
namespace events {
inline constexpr std::string_view kEnterFrame = "enterFrame";
inline constexpr std::string_view kAddedToStage = "addedToStage";
inline constexpr std::string_view kRemovedFromStage = "removedFromStage";
inline constexpr std::string_view kMouseDown = "mouseDown";
inline constexpr std::string_view kMouseUp = "mouseUp";
inline constexpr std::string_view kMouseMove = "mouseMove";
inline constexpr std::string_view kClick = "click";
// Sent to the object that was pressed when the release lands on a different one; it takes the
// place of click.
inline constexpr std::string_view kReleaseOutside = "releaseOutside";
inline constexpr std::string_view kSwipe = "gestureSwipe";
inline constexpr std::string_view kTimer = "timer";
inline constexpr std::string_view kTimerComplete = "timerComplete";
inline constexpr std::string_view kComplete = "complete";
inline constexpr std::string_view kSoundComplete = "soundComplete";
inline constexpr std::string_view kIoError = "ioError";
inline constexpr std::string_view kHttpStatus = "httpStatus";
inline constexpr std::string_view kStatus = "status";
inline constexpr std::string_view kKeyDown = "keyDown";
inline constexpr std::string_view kActivate = "activate";
inline constexpr std::string_view kDeactivate = "deactivate";
inline constexpr std::string_view kExiting = "exiting";
inline constexpr std::string_view kNetworkChange = "networkChange";
inline constexpr std::string_view kInvoke = "invoke";
}  // namespace events

// A handler bound to a method with a derived event parameter receives the event through an
// unchecked static_cast. A type string must therefore be sent with the class its listeners expect,
// such as PointerEvent for "mouseDown".
class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    [[nodiscard]] const std::string& type() const { return type_; }
    [[nodiscard]] bool bubbles() const { return bubbles_; }
    [[nodiscard]] bool cancelable() const { return cancelable_; }
    [[nodiscard]] EventTarget* target() const { return target_; }
    [[nodiscard]] EventTarget* currentTarget() const { return currentTarget_; }
    [[nodiscard]] EventPhase phase() const { return phase_; }

    // The remaining listeners on the current target still run; only later targets on the path are
    // skipped.
    void stopPropagation() { stopped_ = true; }
    // Sets both flags, because the path loops look only at stopped_ while the loop over one
    // target's listeners looks at stoppedNow_.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    // Has no effect on an event built as not cancelable, so dispatchEvent still returns true for
    // it.
    void preventDefault() { if (cancelable_) prevented_ = true; }
    [[nodiscard]] bool isDefaultPrevented() const { return prevented_; }
    [[nodiscard]] bool propagationStopped() const { return stopped_; }

private:
    friend class EventTarget;
    friend class Scheduler;
    std::string type_;
    bool bubbles_, cancelable_;
    // A new dispatch clears the two stop flags but leaves prevented_ as it is.
    bool stopped_ = false, stoppedNow_ = false, prevented_ = false;
    // Not an owning pointer. It stays set after the dispatch, while currentTarget_ goes back to
    // null.
    EventTarget* target_ = nullptr;
    EventTarget* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
};

/// Press, move, release, click: stage coordinates plus the point in the target's own space.
class PointerEvent : public Event {
public:
    // Pointer events cannot be cancelled, since the base's cancelable flag is left at false.
    PointerEvent(std::string_view type, Point stagePoint, Point local, bool bubbles = true)
        : Event(type, bubbles), stage(stagePoint), local(local) {}
    Point stage;
    // Worked out once for the target. A listener on an ancestor reads the same value, not a point
    // in its own space.
    Point local;
};

/// A swipe: offsets of -1, 0 or 1 on each axis (right and down are positive).
class SwipeEvent : public Event {
public:
    SwipeEvent(int offsetX, int offsetY, Point stagePoint)
        : Event(events::kSwipe, true), offsetX(offsetX), offsetY(offsetY), stage(stagePoint) {}
    int offsetX, offsetY;
    Point stage;
};

/// Keys the app reacts to; others carry their name.
enum class Key { Back, Menu, Other };

class KeyEvent : public Event {
public:
    // Bubbles always, and can be cancelled by default, so a listener can tell the sender to skip
    // its own reaction to the key.
    KeyEvent(std::string_view type, Key key, std::string name, bool cancelable = true)
        : Event(type, true, cancelable), key(key), name(std::move(name)) {}
    Key key;
    std::string name;
};

/// An event carrying text: a web reply, an error message, a status code or an invocation's data.
class TextEvent : public Event {
public:
    // Neither bubbles nor can be cancelled; ancestors hear it only through capture listeners.
    TextEvent(std::string_view type, std::string text, int code = 0)
        : Event(type), text(std::move(text)), code(code) {}
    std::string text;
    int code;
};

}  // namespace rt
