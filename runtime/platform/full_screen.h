#pragma once

#include "runtime/events/event_target.h"

namespace rt {

class Settings;

/// Stand-in for the immersive full-screen extension; whether immersive mode can be entered comes
/// from the settings.
class FullScreen : public EventTarget {
public:
    FullScreen(Runtime& runtime, const Settings& settings);

    /// Traced; returns whether immersive mode was entered. When it was not, the stage falls back to
    /// interactive full screen.
    bool requestImmersive();

private:
    bool supported_;
};

}  // namespace rt
