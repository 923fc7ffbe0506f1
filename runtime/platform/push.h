#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/events/event_target.h"

namespace rt {

/// The app was opened from a notification; params is its data read as a JSON object, absent when
/// there was no data or it was not one.
class PushOpenedEvent : public Event {
public:
    PushOpenedEvent(std::string_view type, std::optional<nlohmann::json> params)
        : Event(type), params(std::move(params)) {}
    std::optional<nlohmann::json> params;
};

/// Stand-in for the push-notification extension: registration is traced; the driver sends the
/// token and the notification-opened reports, dispatched on this object.
class Push : public EventTarget {
public:
    static constexpr std::string_view kPushToken = "pushToken";    // a TextEvent with the token
    static constexpr std::string_view kPushOpened = "pushOpened";  // a PushOpenedEvent

    explicit Push(Runtime& runtime);

    /// The sender number is a secret: the trace says only that registration was asked for.
    void registerSender(std::string_view senderNumber);
    [[nodiscard]] bool registered() const { return registered_; }

    // Driver.
    void reportToken(std::string token);
    /// data: the notification's data as text, read as JSON here.
    void reportOpened(std::optional<std::string> data = std::nullopt);

private:
    bool registered_ = false;
};

}  // namespace rt
