/*
 * Takes in text from outside: parseJson checks length, depth and syntax and gives back a value or
 * a reason. The typed readers go through jsonMember and answer absent rather than convert, so a
 * number in quotes is not a number. validUtf8 and toValidUtf8 share sequenceAt, one to reject bad
 * bytes and the other to replace them.
 */
#include "runtime/core/json_input.h"

#include <cmath>

namespace rt {

namespace {

using nlohmann::json;

// The length of the UTF-8 sequence at text[i], or 0 when it is not one (overlong, surrogate, past U+10FFFF).
std::size_t sequenceAt(std::string_view text, std::size_t i) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text fails the tests below.
    auto at = [&](std::size_t k) -> unsigned { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0; };
    unsigned c = at(i);
    if (c < 0x80) return 1;
    auto tail = [&](std::size_t k) { return (at(k) & 0xC0) == 0x80; };
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the final 0.
    if (c >= 0xC2 && c <= 0xDF) return tail(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        unsigned d = at(i + 1);
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // be a surrogate, so ED A0 80 gives 0.
        bool second = c == 0xE0 ? (d >= 0xA0 && d <= 0xBF) : c == 0xED ? (d >= 0x80 && d <= 0x9F) : tail(i + 1);
        return second && tail(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        unsigned d = at(i + 1);
        bool second = c == 0xF0 ? (d >= 0x90 && d <= 0xBF) : c == 0xF4 ? (d >= 0x80 && d <= 0x8F) : tail(i + 1);
        return second && tail(i + 2) && tail(i + 3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

rt::Result<json> parseJson(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.maxBytes) return fail("longer than " + std::to_string(limits.maxBytes) + " bytes");
    bool tooDeep = false;
    // The parser keeps its own stack, so deep input is refused without recursion; a refused value is not built.
    json::parser_callback_t limit = [&](int depth, json::parse_event_t, json&) {
        // The flag stays set, so every later callback is refused as well.
        if (depth > limits.maxDepth) tooDeep = true;
        return !tooDeep;
    };
    json parsed = json::parse(text.begin(), text.end(), limit, false);
    // Must come before the discarded check: a refusal by the callback is not a syntax error to the
    // parser, so the result need not be marked as discarded.
    if (tooDeep) return fail("nested deeper than " + std::to_string(limits.maxDepth));
    if (parsed.is_discarded()) return fail("not JSON");
    return parsed;
}

const json* jsonMember(const json* value, std::string_view key) {
    if (!value || !value->is_object()) return nullptr;
    auto it = value->find(key);
    return it == value->end() ? nullptr : &*it;
}

std::optional<bool> jsonBool(const json& object, std::string_view key) {
    const json* v = jsonMember(&object, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<std::string> jsonText(const json& object, std::string_view key) {
    const json* v = jsonMember(&object, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<double> jsonNumber(const json& object, std::string_view key) {
    const json* v = jsonMember(&object, key);
    if (!v || !v->is_number()) return std::nullopt;
    // Integers count as numbers too; beyond 2^53 the conversion may round them.
    double d = v->get<double>();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = sequenceAt(text, i);
        if (!n) return false;
        i += n;
    }
    return true;
}

std::string toValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = sequenceAt(text, i);
        if (n) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            // Skips one byte only, so a good character after a broken lead byte survives: E2 41
            // becomes U+FFFD and "A", while E2 82 at the end becomes two U+FFFD.
            ++i;
        }
    }
    return out;
}

}  // namespace rt
