#include "runtime/platform/push.h"

#include "runtime/movie/runtime.h"

namespace rt {

namespace {

constexpr std::string_view kChannel = "push";

std::optional<nlohmann::json> readParams(const std::optional<std::string>& data) {
    if (!data) return std::nullopt;
    nlohmann::json params = nlohmann::json::parse(*data, nullptr, false);
    if (!params.is_object()) return std::nullopt;  // also a parse failure, which is discarded
    return params;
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
        runtime().trace().write(kChannel, "opened params=" + (params ? params->dump() : std::string("none")));
        PushOpenedEvent e(kPushOpened, std::move(params));
        dispatchEvent(e);
    });
}

}  // namespace rt
