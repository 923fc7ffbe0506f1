#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt {

class Trace;

/// Every address, id and key the app uses, with built-in defaults that a settings file overrides
/// key by key. Trace lines name keys, never values, so the secrets stay out of the trace.
class Settings {
public:
    Settings();  // the built-in defaults

    /// The defaults overlaid by a JSON object file; an unreadable or broken file leaves the defaults.
    static Settings load(const std::filesystem::path& file, Trace& trace);
    /// Overlays the known keys of a JSON object; an unknown key or a value of the wrong kind is
    /// traced and skipped, keeping what was there.
    void merge(const nlohmann::json& values, Trace& trace);

    // The game-configuration request: base + path + "?" + query key + "=" + game id.
    [[nodiscard]] const std::string& configServiceBase() const { return text("configServiceBase"); }
    [[nodiscard]] const std::string& configServicePath() const { return text("configServicePath"); }
    [[nodiscard]] const std::string& configGameIdKey() const { return text("configGameIdKey"); }
    [[nodiscard]] const std::string& configGameId() const { return text("configGameId"); }
    [[nodiscard]] std::string configurationUrl() const;

    // The device-registration service: its own base address, distinct from the configuration service's.
    [[nodiscard]] const std::string& deviceRegistrationBase() const { return text("deviceRegistrationBase"); }
    [[nodiscard]] const std::string& deviceRegistrationPath() const { return text("deviceRegistrationPath"); }
    [[nodiscard]] std::string deviceRegistrationUrl() const;

    [[nodiscard]] const std::string& reachabilityProbe() const { return text("reachabilityProbe"); }
    [[nodiscard]] const std::string& bannerUnitPhone() const { return text("bannerUnitPhone"); }
    [[nodiscard]] const std::string& bannerUnitTablet() const { return text("bannerUnitTablet"); }
    [[nodiscard]] const std::string& videoPublisherId() const { return text("videoPublisherId"); }  // secret
    [[nodiscard]] const std::string& pushSenderNumber() const { return text("pushSenderNumber"); }  // secret
    [[nodiscard]] const std::string& analyticsKey() const { return text("analyticsKey"); }          // secret
    /// The platform application id; the store rating page is made from it.
    [[nodiscard]] const std::string& applicationId() const { return text("applicationId"); }
    [[nodiscard]] const std::string& moreGamesPage() const { return text("moreGamesPage"); }
    /// The store pages of the three cross-promotion entries until the first configuration reply.
    [[nodiscard]] std::array<std::string, 3> promotionLinks() const;
    /// The 16 characters that the game service's achievement ids share.
    [[nodiscard]] const std::string& achievementIdPrefix() const { return text("achievementIdPrefix"); }

    [[nodiscard]] bool alertsSupported() const { return values_.at("alertsSupported").get<bool>(); }
    [[nodiscard]] bool immersiveSupported() const { return values_.at("immersiveSupported").get<bool>(); }

    // The device profile: the full-screen size in pixels and the screen's dots per inch.
    [[nodiscard]] double fullScreenWidth() const { return values_.at("fullScreenWidth").get<double>(); }
    [[nodiscard]] double fullScreenHeight() const { return values_.at("fullScreenHeight").get<double>(); }
    [[nodiscard]] int dpi() const { return static_cast<int>(values_.at("dpi").get<double>()); }

private:
    [[nodiscard]] const std::string& text(std::string_view key) const;

    nlohmann::json values_;  // every key is always present, with a value of its default's kind
};

}  // namespace rt
