#pragma once
#include <string>
#include <string_view>

#include "runtime/events/event.h"

namespace services {

/// What a platform handler reports: a sign-in or unlock result, or a sign-out. It does not bubble
/// and cannot be cancelled; data is the achievement id where a handler gives one.
class AchievementEvent : public rt::Event {
public:
    static constexpr std::string_view ACH_INIT_SUCCESS = "ACHInitSuccess";
    static constexpr std::string_view ACH_INIT_FAIL = "ACHInitFail";
    static constexpr std::string_view ACH_UNLOCK_SUCCESS = "ACHUnlockSuccess";
    static constexpr std::string_view ACH_UNLOCK_FAIL = "ACHUnlockFail";  // listened for; no handler sends it
    static constexpr std::string_view ACH_SIGN_OUT = "achSignOut";
    static constexpr std::string_view ACH_UNLOCK_FAILDED = "achUnlockFailded";  // what the Android handler sends

    explicit AchievementEvent(std::string_view type, std::string data = {}) : Event(type), data(std::move(data)) {}
    std::string data;
};

}  // namespace services
