/*
 * Traces registration and turns the driver's reports into events on this object. An opened report
 * goes through readParams() first, so listeners get either a JSON object or nothing. Both reports
 * trace and dispatch inside runtime().enter.
 */
#include "runtime/platform/push.h"

#include "runtime/core/json_input.h"
#include "runtime/movie/runtime.h"

namespace rt {

namespace {

constexpr std::string_view kChannel = "push";

// Absent data, text that does not parse and JSON that is not an object all end as nullopt: {"a":1}
// is kept, [1] is dropped.
std::optional<nlohmann::json> readParams(const std::optional<std::string>& data) {
    if (!data) return std::nullopt;
    rt::Result<nlohmann::json> params = parseJson(*data);  // bounded: the trace line below writes it out
    if (!params || !params->is_object()) return std::nullopt;
    return std::move(params.value());
}

}  // namespace

Push::Push(Runtime& runtime) : EventTarget(runtime.systemMovie()) {}

void Push::registerSender(std::string_view /*senderNumber*/) {
    registered_ = true;
    runtime().trace().write(kChannel, "register");
}

void Push::reportToken(std::string token) {
    runtime().enter([&] {
        runtime().trace().write(kChannel, "token value=" + Trace::quote(token));
        TextEvent e(kPushToken, std::move(token));
        dispatchEvent(e);
    });
}

void Push::reportOpened(std::optional<std::string> data) {
    runtime().enter([&] {
        std::optional<nlohmann::json> params = readParams(data);
        // Written out before the event takes params by move.
        runtime().trace().write(kChannel, "opened params=" + (params ? params->dump() : std::string("none")));
        PushOpenedEvent e(kPushOpened, std::move(params));
        dispatchEvent(e);
    });
}

}  // namespace rt
