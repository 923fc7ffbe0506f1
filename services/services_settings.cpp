/*
 * Holds the table of settings the hub services read, each row giving a key, its built-in default
 * and a description, and joins the device-registration address from two of them. The table hands
 * out defaults; the join reads the settings object it is given.
 */
#include "services/services_settings.h"

namespace services {

namespace {

using namespace setting;

// Placeholder hosts are reserved example domains; a deployment names its own in the settings file.
const std::vector<rt::SettingKey> kKeys = {
    {std::string(kVideoPublisherId), "71481062030fc5b2adfb08fb461912bf", "the video ad network's publisher id (secret)"},
    {std::string(kPushSenderNumber), "250847193516", "the push sender number given at registration (secret)"},
    {std::string(kDeviceRegistrationBase), "https://devices.example.net", "the device-registration service's base address"},
    {std::string(kDeviceRegistrationPath), "/android_devices/add", "the device-registration request's path"},
    {std::string(kPromotionLinks[0]), "https://store.example.com/apps/details?id=com.example.game1",
     "cross-promotion entry 1's link until the first configuration reply"},
    {std::string(kPromotionLinks[1]), "https://store.example.com/apps/details?id=com.example.game2",
     "cross-promotion entry 2's link until the first configuration reply"},
    {std::string(kPromotionLinks[2]), "https://store.example.com/apps/details?id=com.example.game3",
     "cross-promotion entry 3's link until the first configuration reply"},
    {std::string(kAchievementIdPrefix), "CgkIexample00EAI", "the 16 characters that the game service's achievement ids share"},
};

}  // namespace

// The table is built during static initialisation, so another file's static initialiser must not
// rely on it being filled.
const std::vector<rt::SettingKey>& servicesSettingKeys() { return kKeys; }

// Joins the two texts with nothing between them: the slash comes from the path's first character,
// so the base is given without one at its end.
std::string deviceRegistrationUrl(const rt::Settings& settings) {
    return settings.text(kDeviceRegistrationBase) + settings.text(kDeviceRegistrationPath);
}

}  // namespace services
