/*
 * Small helpers that let any display object send a stage event, log to the platform's analytics
 * and build a level's event name, without keeping any state.
 */
#include "games/mighty_beau/screens/service_calls.h"

#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace mighty_beau {

void sendServiceEvent(const rt::DisplayObject& from, std::string_view type) {
    // An object that is off the stage sends nothing.
    if (rt::Stage* s = from.stage()) {
        rt::Event e(type);
        s->dispatchEvent(e);
    }
}

void logEvent(const rt::DisplayObject& from, std::string_view name, const rt::Analytics::Params& params) {
    from.runtime().platform().analytics().logEvent(name, params);
}

std::string levelEvent(std::string_view what, int level) {
    return "MBU - " + std::string(what) + " (" + std::to_string(level) + ")";
}

}  // namespace mighty_beau
