/*
 * Builds settings from the service key list alone, with nothing overridden, so the values read
 * back are the defaults, then checks them by exact text, length or address pattern.
 */
#include "services/services_settings.h"

#include <gtest/gtest.h>

#include <regex>

namespace services::test {
namespace {

TEST(ServicesSettings, TheServicesIdsAndAddressesDefaultToTheirValuesOnReservedExampleHosts) {
    rt::Settings s(servicesSettingKeys());
    EXPECT_EQ(s.text("pushSenderNumber"), "250847193516");
    EXPECT_EQ(s.text("deviceRegistrationPath"), "/android_devices/add");
    EXPECT_EQ(deviceRegistrationUrl(s), "https://devices.example.net/android_devices/add");
    EXPECT_EQ(s.text("achievementIdPrefix").size(), 16u) << "ids are the prefix plus two Base64 characters";
    EXPECT_EQ(s.text("videoPublisherId").size(), 32u);
    const std::regex reserved(R"(https://([a-z0-9-]+\.)*example\.(com|net|org)(/.*)?)");
    for (const char* key : {"deviceRegistrationBase", "promotionLink1", "promotionLink2", "promotionLink3"})
        EXPECT_TRUE(std::regex_match(s.text(key), reserved)) << key;
    for (const auto& k : servicesSettingKeys()) EXPECT_FALSE(k.meaning.empty()) << k.key;
}

}  // namespace
}  // namespace services::test
