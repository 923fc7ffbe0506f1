/*
 * Lists the settings the hub reads, each with its key, built-in default and description, and gives
 * access to the values in force. Readers pass a key constant to settingsOf(movie).text(), as
 * PackageClass does for the analytics key and the reachability page. A new setting needs both a
 * constant in the header and an entry in this table.
 */
#include "hub/hub_settings.h"

#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace hub {

namespace {

using namespace setting;

// Placeholder hosts are reserved example domains; a deployment names its own in the settings file.
const std::vector<rt::SettingKey> kKeys = {
    {std::string(kConfigServiceBase), "https://config.example.com", "the game-configuration service's base address"},
    {std::string(kConfigServicePath), "/games/init", "the configuration request's path"},
    {std::string(kConfigGameIdKey), "game_id", "the configuration request's query key of the game id"},
    {std::string(kConfigGameId), "wnz3_android", "the game id that the configuration request sends"},
    {std::string(kBannerUnitPhone), "5d1c9e7a0b3f4628a1e7c0d9b2f64a13", "the banner unit id on a phone"},
    {std::string(kBannerUnitTablet), "2b6e0f8d94c1437aa5d2e6f01c9b8e47", "the banner unit id on a tablet"},
    {std::string(kPushApplicationId), "73", "the application id that push registration reports"},
    {std::string(kApplicationVersion), "1.0", "the application version that push registration reports"},
    {std::string(kPushEnvironment), "production", "the push environment that push registration reports"},
    {std::string(kMoreGamesPage), "https://games.example.com/",
     "the more-games web page's root; the hub appends its fixed tracking query"},
    {std::string(kRatingPage), "market://details?id=air.",
     "the store rating page, before the platform application id"},
    {std::string(kReachabilityProbe), "https://www.example.org/", "the web page that the reachability monitor probes"},
    {std::string(kAnalyticsKey), "MBZHIZDIFQWZU62F4PKU", "the analytics service's application key (secret)"},
};

}  // namespace

// The table is built during static initialisation, so another file's static initialiser must not
// call this: the order between files is not fixed.
const std::vector<rt::SettingKey>& hubSettingKeys() { return kKeys; }

// The settings belong to the platform behind the runtime, so movies that share a runtime read the
// same values.
const rt::Settings& settingsOf(rt::Movie& movie) { return movie.runtime().platform().settings(); }

}  // namespace hub
