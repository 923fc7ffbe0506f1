#pragma once
#include <map>
#include <string>
#include <string_view>

#include "runtime/events/event_target.h"

namespace rt {

/// Stand-in for the analytics extension: every call is a trace line, nothing leaves the app, and
/// it reports nothing back.
class Analytics : public EventTarget {
public:
    using Params = std::map<std::string, std::string>;  // ordered, so a trace line is stable

    explicit Analytics(Runtime& runtime);

    void setEventLogging(bool on);
    /// The key is a secret: the trace says only that a session started.
    void startSession(std::string_view applicationKey);
    void endSession();
    void logEvent(std::string_view name, const Params& params = {});
};

}  // namespace rt
