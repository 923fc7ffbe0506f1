/*
 * Pins down how JSON and UTF-8 text are read: parseJson turns bad or oversized input into an error
 * text instead of an exception, the readers return nothing for a value of the wrong type, and the
 * UTF-8 helpers find and replace bad bytes.
 */
#include "runtime/core/json_input.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

using nlohmann::json;

// nested(3) gives [[[1]]]. The number inside is not a level, so nested(64) just fits a limit of
// 64.
std::string nested(int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); }

TEST(ParseJson, RefusesTextTooLongTooDeepNotUtf8OrOutOfRangeWithoutThrowing) {
    struct Case {
        std::string text;
        JsonLimits limits;
        std::string error;  // empty: parsed
    };
    // Limits are inclusive. 16 spaces and a digit make 17 bytes and pass; 17 spaces and a digit
    // make 18 and fail, so whitespace counts too. The object around nested(70) has 1 + 70 = 71
    // levels, which fits only because its limit is raised to 80. 1e400 is refused because it is
    // beyond the range of a double.
    for (const Case& c : {Case{nested(64), {}, ""}, Case{nested(65), {}, "nested deeper than 64"},
                          Case{nested(50000), {}, "nested deeper than 64"}, Case{nested(3), {.maxDepth = 3}, ""},
                          Case{nested(4), {.maxDepth = 3}, "nested deeper than 3"},
                          Case{R"({"a":)" + nested(70) + "}", {.maxDepth = 80}, ""},
                          Case{std::string(16, ' ') + "1", {.maxBytes = 17}, ""},
                          Case{std::string(17, ' ') + "1", {.maxBytes = 17}, "longer than 17 bytes"},
                          Case{"\"\xff\xfe\"", {}, "not JSON"}, Case{R"({"dpi": 1e400})", {}, "not JSON"},
                          Case{R"({"a": 1,)", {}, "not JSON"}, Case{"", {}, "not JSON"}, Case{"1 2", {}, "not JSON"}}) {
        Result<json> parsed = parseJson(c.text, c.limits);
        // Cut short so that a failure does not print 50000 brackets.
        const std::string what = c.text.substr(0, 40);
        if (c.error.empty()) {
            EXPECT_TRUE(parsed.ok()) << what << ": " << parsed.error();
        } else {
            ASSERT_FALSE(parsed.ok()) << what;
            EXPECT_EQ(parsed.error(), c.error) << what;
        }
    }
}

TEST(ParseJson, ReadersTakeAValueOfTheWrongTypeAsAbsent) {
    const json object = json::parse(R"({"flag": true, "text": "hi", "number": 2.5, "wrongFlag": "yes",
                                         "wrongText": 3, "wrongNumber": "4", "null": null})");
    EXPECT_EQ(jsonBool(object, "flag"), true);
    EXPECT_EQ(jsonText(object, "text"), "hi");
    EXPECT_EQ(jsonNumber(object, "number"), 2.5);
    // No conversion is tried: 3 is not taken as a flag, nor "4" as a number below, and a JSON null
    // counts as absent.
    for (const char* key : {"wrongText", "wrongNumber", "null", "missing"}) EXPECT_EQ(jsonBool(object, key), std::nullopt) << key;
    for (const char* key : {"wrongText", "flag", "null", "missing"}) EXPECT_EQ(jsonText(object, key), std::nullopt) << key;
    for (const char* key : {"wrongNumber", "wrongFlag", "null", "missing"}) EXPECT_EQ(jsonNumber(object, key), std::nullopt) << key;
    EXPECT_EQ(jsonBool(json::array({true}), "flag"), std::nullopt) << "not an object";
    EXPECT_EQ(jsonMember(nullptr, "flag"), nullptr);
}

TEST(Utf8, InvalidSequencesAreFoundAndEachBadByteReplaced) {
    struct Case {
        std::string text, repaired;
    };
    const std::string r = "\xEF\xBF\xBD";
    // There is one replacement for each bad byte, not for each sequence: the truncated \xE2\x82
    // gives two. \xED\xA0\x80 would be a surrogate half and \xF4\x90\x80\x80 a value above
    // U+10FFFF, so they are refused although their bytes have the right shape, giving three and
    // four.
    for (const Case& c : {Case{"plain", "plain"}, Case{"h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\x8B", "h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\x8B"},
                          Case{"a\xff", "a" + r}, Case{"\xC3", r}, Case{"\xC0\xAF", r + r}, Case{"\xED\xA0\x80", r + r + r},
                          Case{"\xF4\x90\x80\x80", r + r + r + r}, Case{"\xE2\x82", r + r}, Case{"\x80x", r + "x"}}) {
        EXPECT_EQ(validUtf8(c.text), c.text == c.repaired) << c.text;
        EXPECT_EQ(toValidUtf8(c.text), c.repaired) << c.text;
        EXPECT_TRUE(validUtf8(toValidUtf8(c.text))) << c.text;
    }
}

}  // namespace
}  // namespace rt
