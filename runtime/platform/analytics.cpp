/*
 * Writes each analytics call as a line on one trace channel and does nothing further with it; the
 * object belongs to the system movie.
 */
#include "runtime/platform/analytics.h"

#include "runtime/movie/runtime.h"

namespace rt {

namespace {

constexpr std::string_view kChannel = "analytics";

}  // namespace

Analytics::Analytics(Runtime& runtime) : EventTarget(runtime.systemMovie()) {}

void Analytics::setEventLogging(bool on) { runtime().trace().write(kChannel, on ? "event-logging on" : "event-logging off"); }

void Analytics::startSession(std::string_view /*applicationKey*/) { runtime().trace().write(kChannel, "session-start"); }

void Analytics::endSession() { runtime().trace().write(kChannel, "session-end"); }

void Analytics::logEvent(std::string_view name, const Params& params) {
    std::string line = "event name=" + Trace::quote(name);
    // The params field is left out when there are none. Quoting aside, a=1 and b=2 give
    // params={a:1,b:2}, the comma being added only once fields has text.
    if (!params.empty()) {
        std::string fields;
        for (const auto& [key, value] : params) fields += (fields.empty() ? "" : ",") + Trace::quote(key) + ":" + Trace::quote(value);
        line += " params={" + fields + "}";
    }
    runtime().trace().write(kChannel, std::move(line));
}

}  // namespace rt
