#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/core/result.h"

namespace rt {

/// Bounds for JSON that comes from outside (stores, settings, web replies, invocations, notifications).
struct JsonLimits {
    int maxDepth = 64;                    // deeper nesting would overflow the stack where it is copied or written
    std::size_t maxBytes = 1024 * 1024;  // longer text is refused before parsing
};

/// Parses text from outside; never throws. Too long, too deep, not UTF-8 or not JSON is a failure.
rt::Result<nlohmann::json> parseJson(std::string_view text, JsonLimits limits = {});

// Readers for parsed values: a missing key, or a value of the wrong type, is an absent value.
const nlohmann::json* jsonMember(const nlohmann::json* value, std::string_view key);
std::optional<bool> jsonBool(const nlohmann::json& object, std::string_view key);
std::optional<std::string> jsonText(const nlohmann::json& object, std::string_view key);
std::optional<double> jsonNumber(const nlohmann::json& object, std::string_view key);  // finite only

[[nodiscard]] bool validUtf8(std::string_view text);
/// Every byte sequence that is not UTF-8 becomes U+FFFD, so the text can be stored and written.
[[nodiscard]] std::string toValidUtf8(std::string_view text);

}  // namespace rt
