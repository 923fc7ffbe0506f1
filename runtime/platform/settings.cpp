/*
 * Holds the declared settings as one JSON object and overlays a file's values on their defaults.
 * The constructor enters every declared key with its fallback; load() reads and parses the file,
 * then merge() replaces values one key at a time. merge() adds no key and changes no value's kind,
 * which is what lets the typed getters rely on a declared key. Problems are traced and the value
 * already there is kept.
 */
#include "runtime/platform/settings.h"

#include <cassert>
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
const std::vector<SettingKey> kRuntimeKeys = {
    {"applicationId", "com.example.kisshub", "the platform application id; the store rating page is made from it"},
    {"alertsSupported", true, "whether the device shows native alerts"},
    {"immersiveSupported", true, "whether the device has the immersive full-screen mode"},
    {"fullScreenWidth", 1280, "the device's full-screen width in pixels"},
    {"fullScreenHeight", 720, "the device's full-screen height in pixels"},
    {"dpi", 320, "the screen's dots per inch"},
};

constexpr double kLargestNumber = 100000;  // sizes and densities; larger ones overflow what they are turned into

// A value may replace a default only if it is of the same kind; sizes and densities are from 1 to kLargestNumber.
std::optional<std::string_view> rejection(const json& fallback, const json& value) {
    // The fallback's kind decides the test, and anything neither text nor boolean is taken as a
    // number. The result is the wording of what was expected, or nullopt when the value is
    // accepted.
    if (fallback.is_string()) return value.is_string() ? std::nullopt : std::optional<std::string_view>("text");
    if (fallback.is_boolean()) return value.is_boolean() ? std::nullopt : std::optional<std::string_view>("true or false");
    // is_number() comes first because get<double>() throws on a value such as text. Both ends
    // count: 1 and 100000 pass, 0 and 100000.5 do not.
    if (value.is_number() && value.get<double>() >= 1 && value.get<double>() <= kLargestNumber) return std::nullopt;
    return "a number from 1 to 100000";
}

std::optional<std::string> readText(const std::filesystem::path& file) {
    // The error code keeps the check from throwing; a missing path or a directory simply yields
    // nullopt.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is no read error: it comes back as an empty string and is left for parseJson
    // to judge.
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

Settings::Settings() : Settings(std::vector<SettingKey>{}) {}

// The runtime's keys go in before the caller's, and the assert catches a key found in both lists
// or twice in one. With asserts compiled out, the later fallback would replace the earlier.
Settings::Settings(const std::vector<SettingKey>& more) : values_(json::object()) {
    for (const auto* keys : {&kRuntimeKeys, &more})
        for (const SettingKey& k : *keys) {
            assert(!values_.contains(k.key) && "a key is declared once");
            values_[k.key] = k.fallback;
        }
}

const std::vector<SettingKey>& Settings::runtimeKeys() { return kRuntimeKeys; }

Settings Settings::load(const std::filesystem::path& file, Trace& trace, const std::vector<SettingKey>& more) {
    // Starts complete, with every declared key at its default, so each early return below still
    // hands back usable settings.
    Settings settings(more);
    std::string subject = "file=" + Trace::quote(file.string());
    std::optional<std::string> text = readText(file);
    if (!text) {
        trace.write(kChannel, "unreadable " + subject);  // the command line has told the user already
        return settings;
    }
    // The reason names no part of the text, which may hold a secret.
    rt::Result<json> values = parseJson(*text);
    // Valid JSON of another shape, such as [1, 2], is turned into a failure here so that it shares
    // the trace and the return below.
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
    // load() has checked this already; the test serves direct callers, as items() is meant for an
    // object.
    if (!values.is_object()) {
        trace.write(kChannel, "not-an-object");
        return;
    }
    for (const auto& [key, value] : values.items()) {
        // Looked up with find(), not operator[], which would insert the unknown key and make
        // declared() true for it.
        auto known = values_.find(key);
        if (known == values_.end()) {
            trace.write(kChannel, "unknown-key key=" + Trace::quote(key));
            trace.warnOnce("settings key " + key, "settings: unknown key \"" + key + "\" skipped");
            continue;
        }
        // The check is against the current value, not the original fallback. That works for
        // repeated merges because an accepted value has the same kind as the one it replaces.
        if (auto wanted = rejection(*known, value)) {
            trace.write(kChannel, "wrong-type key=" + Trace::quote(key) + " expected=" + Trace::quote(*wanted));
            trace.warnOnce("settings key " + key, "settings: \"" + key + "\" must be " + std::string(*wanted) +
                                                      "; using its built-in default");
            continue;
        }
        *known = value;
    }
}

const json* Settings::find(std::string_view key) const {
    auto it = values_.find(key);
    // Debug builds stop here on an undeclared key; with asserts off the null result becomes an
    // empty text, false or 0 in the getters.
    assert(it != values_.end() && "a setting is declared before it is read");
    return it == values_.end() ? nullptr : &*it;
}

// Returns a reference into values_, so copy the text if it must outlive this object or a later
// merge. kNone is static so that the fallback reference stays valid after the return.
const std::string& Settings::text(std::string_view key) const {
    static const std::string kNone;
    const json* v = find(key);
    return v && v->is_string() ? v->get_ref<const std::string&>() : kNone;
}

// A key of another kind reads as false rather than throwing, because is_boolean() is tested before
// get<bool>().
bool Settings::flag(std::string_view key) const {
    const json* v = find(key);
    return v && v->is_boolean() && v->get<bool>();
}

// Fractions are kept here, while dpi() cuts them off: a file value of 240.9 is accepted and read
// there as 240.
double Settings::number(std::string_view key) const {
    const json* v = find(key);
    return v && v->is_number() ? v->get<double>() : 0;
}

}  // namespace rt
