#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform/settings.h"

namespace services {

/// The hub services' settings keys; their defaults and meanings are in servicesSettingKeys().
namespace setting {
inline constexpr std::string_view kVideoPublisherId = "videoPublisherId";
inline constexpr std::string_view kPushSenderNumber = "pushSenderNumber";
inline constexpr std::string_view kDeviceRegistrationBase = "deviceRegistrationBase";
inline constexpr std::string_view kDeviceRegistrationPath = "deviceRegistrationPath";
inline constexpr std::array<std::string_view, 3> kPromotionLinks = {"promotionLink1", "promotionLink2", "promotionLink3"};
inline constexpr std::string_view kAchievementIdPrefix = "achievementIdPrefix";
}  // namespace setting

/// The keys the hub services read, with their built-in defaults; the app declares them with the runtime's.
const std::vector<rt::SettingKey>& servicesSettingKeys();

/// The device-registration address: its own base (not the configuration service's) and its path.
std::string deviceRegistrationUrl(const rt::Settings& settings);

}  // namespace services
