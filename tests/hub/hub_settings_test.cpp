/*
 * Pins the default values of the hub's settings by building them from the key list alone, with
 * nothing overridden.
 */
#include "hub/hub_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace hub::test {
namespace {

TEST(HubSettings, TheHubsIdsKeysAndAddressesDefaultToTheirValuesOnReservedExampleHosts) {
    rt::Settings s(hubSettingKeys());
    const std::map<std::string, std::string> expected = {
        {"configServicePath", "/games/init"},
        {"configGameIdKey", "game_id"},
        {"configGameId", "wnz3_android"},
        {"bannerUnitPhone", "5d1c9e7a0b3f4628a1e7c0d9b2f64a13"},
        {"bannerUnitTablet", "2b6e0f8d94c1437aa5d2e6f01c9b8e47"},
        {"pushApplicationId", "73"},
        {"applicationVersion", "1.0"},
        {"pushEnvironment", "production"},
        {"ratingPage", "market://details?id=air."},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(s.text(key), value) << key;
    const std::regex reserved(R"(https://([a-z0-9-]+\.)*example\.(com|net|org)(/.*)?)");
    for (const char* key : {"configServiceBase", "moreGamesPage", "reachabilityProbe"})
        EXPECT_TRUE(std::regex_match(s.text(key), reserved)) << key;
    EXPECT_EQ(s.text("moreGamesPage").find('?'), std::string::npos) << "the root only: the hub appends the query";
    // Only the length is pinned here, not the value.
    EXPECT_EQ(s.text("analyticsKey").size(), 20u);
    for (const auto& k : hubSettingKeys()) EXPECT_FALSE(k.meaning.empty()) << k.key;
}

}  // namespace
}  // namespace hub::test
