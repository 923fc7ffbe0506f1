#include "runtime/platform/settings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "runtime/core/json_input.h"
#include "runtime/core/trace.h"

namespace rt {

namespace {

using nlohmann::json;

constexpr std::string_view kChannel = "settings";

// Placeholder hosts are reserved example domains; a deployment names its own in the settings file.
json defaults() {
    return {
        {"configServiceBase", "https://config.example.com"},
        {"configServicePath", "/games/init"},
        {"configGameIdKey", "game_id"},
        {"configGameId", "wnz3_android"},
        {"deviceRegistrationBase", "https://devices.example.net"},
        {"deviceRegistrationPath", "/android_devices/add"},
        {"reachabilityProbe", "https://www.example.org/"},
        {"bannerUnitPhone", "5d1c9e7a0b3f4628a1e7c0d9b2f64a13"},
        {"bannerUnitTablet", "2b6e0f8d94c1437aa5d2e6f01c9b8e47"},
        {"videoPublisherId", "71c4e0a8f2d95b36e1a7c8f04d2b9e65"},
        {"pushSenderNumber", "250847193516"},
        {"analyticsKey", "MBKTFJNCPVGLZ84H2SYD"},
        {"applicationId", "com.example.kisshub"},
        {"moreGamesPage",
         "https://games.example.com/?utm_source=game&utm_medium=velvet_corridor_2_android&utm_campaign=android_more_games"},
        {"promotionLink1", "https://store.example.com/apps/details?id=com.example.game1"},
        {"promotionLink2", "https://store.example.com/apps/details?id=com.example.game2"},
        {"promotionLink3", "https://store.example.com/apps/details?id=com.example.game3"},
        {"achievementIdPrefix", "CgkIexample00EAI"},
        {"alertsSupported", true},
        {"immersiveSupported", true},
        {"fullScreenWidth", 1280},
        {"fullScreenHeight", 720},
        {"dpi", 320},
    };
}

constexpr double kLargestNumber = 100000;  // sizes and densities; larger ones overflow what they are turned into

// A value may replace a default only if it is of the same kind; sizes and densities are from 1 to kLargestNumber.
std::optional<std::string_view> rejection(const json& fallback, const json& value) {
    if (fallback.is_string()) return value.is_string() ? std::nullopt : std::optional<std::string_view>("text");
    if (fallback.is_boolean()) return value.is_boolean() ? std::nullopt : std::optional<std::string_view>("true or false");
    if (value.is_number() && value.get<double>() >= 1 && value.get<double>() <= kLargestNumber) return std::nullopt;
    return "a number from 1 to 100000";
}

std::optional<std::string> readText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

Settings::Settings() : values_(defaults()) {}

Settings Settings::load(const std::filesystem::path& file, Trace& trace) {
    Settings settings;
    std::string subject = "file=" + Trace::quote(file.string());
    std::optional<std::string> text = readText(file);
    if (!text) {
        trace.write(kChannel, "unreadable " + subject);  // the command line has told the user already
        return settings;
    }
    // The reason names no part of the text, which may hold a secret.
    rt::Result<json> values = parseJson(*text);
    if (values && !values->is_object()) values = fail("not a JSON object");
    if (!values) {
        trace.write(kChannel, "broken " + subject + " reason=" + Trace::quote(values.error()));
        return settings;
    }
    trace.write(kChannel, "read " + subject);
    settings.merge(*values, trace);
    return settings;
}

void Settings::merge(const json& values, Trace& trace) {
    if (!values.is_object()) {
        trace.write(kChannel, "not-an-object");
        return;
    }
    for (const auto& [key, value] : values.items()) {
        auto known = values_.find(key);
        if (known == values_.end()) {
            trace.write(kChannel, "unknown-key key=" + Trace::quote(key));
            trace.warnOnce("settings key " + key, "settings: unknown key \"" + key + "\" skipped");
            continue;
        }
        if (auto wanted = rejection(*known, value)) {
            trace.write(kChannel, "wrong-type key=" + Trace::quote(key) + " expected=" + Trace::quote(*wanted));
            trace.warnOnce("settings key " + key, "settings: \"" + key + "\" must be " + std::string(*wanted) +
                                                      "; using its built-in default");
            continue;
        }
        *known = value;
    }
}

std::string Settings::configurationUrl() const {
    return configServiceBase() + configServicePath() + "?" + configGameIdKey() + "=" + configGameId();
}

std::string Settings::deviceRegistrationUrl() const { return deviceRegistrationBase() + deviceRegistrationPath(); }

std::array<std::string, 3> Settings::promotionLinks() const {
    return {text("promotionLink1"), text("promotionLink2"), text("promotionLink3")};
}

const std::string& Settings::text(std::string_view key) const {
    return values_.at(key).get_ref<const std::string&>();
}

}  // namespace rt
