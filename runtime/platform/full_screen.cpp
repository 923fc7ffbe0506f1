/*
 * Answers a request for immersive mode from a flag copied out of the settings at construction, so
 * later settings changes are not seen.
 */
#include "runtime/platform/full_screen.h"

#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/settings.h"

namespace rt {

FullScreen::FullScreen(Runtime& runtime, const Settings& settings)
    : EventTarget(runtime.systemMovie()), supported_(settings.immersiveSupported()) {}

bool FullScreen::requestImmersive() {
    if (supported_) {
        runtime().trace().write("fullscreen", "immersive entered=true");
        return true;
    }
    // The stage is touched only on this path; on success displayState stays as it was.
    runtime().stage().displayState = DisplayState::FullScreenInteractive;
    runtime().trace().write("fullscreen", "immersive entered=false fallback=interactive");
    return false;
}

}  // namespace rt
