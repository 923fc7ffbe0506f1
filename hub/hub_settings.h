#pragma once
#include <string_view>
#include <vector>

#include "runtime/platform/settings.h"

namespace rt {
class Movie;
}

namespace hub {

/// The hub's settings keys; their defaults and meanings are in hubSettingKeys().
namespace setting {
inline constexpr std::string_view kConfigServiceBase = "configServiceBase";
inline constexpr std::string_view kConfigServicePath = "configServicePath";
inline constexpr std::string_view kConfigGameIdKey = "configGameIdKey";
inline constexpr std::string_view kConfigGameId = "configGameId";
inline constexpr std::string_view kBannerUnitPhone = "bannerUnitPhone";
inline constexpr std::string_view kBannerUnitTablet = "bannerUnitTablet";
inline constexpr std::string_view kPushApplicationId = "pushApplicationId";
inline constexpr std::string_view kApplicationVersion = "applicationVersion";
inline constexpr std::string_view kPushEnvironment = "pushEnvironment";
inline constexpr std::string_view kMoreGamesPage = "moreGamesPage";
inline constexpr std::string_view kRatingPage = "ratingPage";
inline constexpr std::string_view kReachabilityProbe = "reachabilityProbe";
inline constexpr std::string_view kAnalyticsKey = "analyticsKey";
}  // namespace setting

/// The keys the hub reads, with their built-in defaults; the app declares them with the runtime's.
const std::vector<rt::SettingKey>& hubSettingKeys();

/// The settings of the movie's run.
const rt::Settings& settingsOf(rt::Movie& movie);

}  // namespace hub
