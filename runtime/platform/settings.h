#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

class Trace;

/// One setting: its key, its built-in default (which also fixes the kind of value the key takes:
/// text, true or false, or a number from 1 to 100000) and what it is for.
struct SettingKey {
    std::string key;
    nlohmann::json fallback;
    std::string meaning;
};

/// The addresses, ids and keys of a run, with built-in defaults that a settings file overrides key
/// by key. The runtime declares the device's own keys; the layers above it bring theirs (the hub's
/// and the services'), so the runtime knows no game and no service. Trace lines name keys, never
/// values, so the secrets stay out of the trace.
class Settings {
public:
    Settings();  // the runtime's keys with their defaults
    explicit Settings(const std::vector<SettingKey>& more);  // the runtime's and these

    /// The defaults overlaid by a JSON object file; an unreadable or broken file leaves the defaults.
    static Settings load(const std::filesystem::path& file, Trace& trace, const std::vector<SettingKey>& more = {});
    /// Overlays the known keys of a JSON object; an unknown key or a value of the wrong kind is
    /// traced and skipped, keeping what was there.
    void merge(const nlohmann::json& values, Trace& trace);

    /// The runtime's own keys: the device profile and the platform application id.
    static const std::vector<SettingKey>& runtimeKeys();

    /// A declared key's value; reading a key nobody declared is a program error (empty, false, 0).
    [[nodiscard]] const std::string& text(std::string_view key) const;
    [[nodiscard]] bool flag(std::string_view key) const;
    [[nodiscard]] double number(std::string_view key) const;
    [[nodiscard]] bool declared(std::string_view key) const { return values_.contains(key); }

    [[nodiscard]] bool alertsSupported() const { return flag("alertsSupported"); }
    [[nodiscard]] bool immersiveSupported() const { return flag("immersiveSupported"); }
    // The device profile: the full-screen size in pixels and the screen's dots per inch.
    [[nodiscard]] double fullScreenWidth() const { return number("fullScreenWidth"); }
    [[nodiscard]] double fullScreenHeight() const { return number("fullScreenHeight"); }
    [[nodiscard]] int dpi() const { return static_cast<int>(number("dpi")); }
    /// The platform application id that the application descriptor declares.
    [[nodiscard]] const std::string& applicationId() const { return text("applicationId"); }

private:
    const nlohmann::json* find(std::string_view key) const;

    nlohmann::json values_;  // every declared key is always present, with a value of its default's kind
};

}  // namespace rt
