/*
 * Loads settings files and merges values, then checks the resulting values and what was told about
 * them. Settings begins with built-in defaults for the runtime's keys plus those a higher layer
 * declares, and a file or merge replaces a value when its key is declared and its kind and range
 * fit. Problems become trace lines, and a rejected value is also told on the warnings stream.
 * Tests compare a snapshot of the values with the defaults plus the expected changes, so a stray
 * change to another key shows up too.
 */
#include "runtime/platform/settings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "runtime/core/trace.h"
#include "tests/support/temp_dir.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test its own folder for the settings file and a trace that needs no runtime.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::freshDir("settings");
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Passing an error code keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path write(std::string_view text) {
        fs::path file = dir_ / "settings.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a caller loads it. Binary mode writes the text unchanged on every
        // platform.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // Joins the lines of all channels, so a search for a secret or an exact comparison covers the
    // whole trace.
    std::string traceText() const {
        std::string out;
        for (const auto& l : trace_.lines()) out += Trace::format(l) + "\n";
        return out;
    }

    fs::path dir_;
    Trace trace_;
};

// Keys of a layer above the runtime, as the hub and the services declare theirs.
const std::vector<SettingKey> kMore = {
    {"serviceBase", "https://service.example.com", "a base address"},
    {"gameId", "g1", "an id"},
    {"bannerUnitPhone", "5d1c9e7a0b3f4628a1e7c0d9b2f64a13", "a unit id"},
    {"analyticsKey", "MBZHIZDIFQWZU62F4PKU", "a secret"},
    {"videoPublisherId", "71481062030fc5b2adfb08fb461912bf", "a secret"},
    {"pushSenderNumber", "250847193516", "a secret"},
};

// Every declared key's value.
json snapshot(const Settings& s) {
    json out = {{"app", s.applicationId()},        {"alerts", s.alertsSupported()}, {"immersive", s.immersiveSupported()},
                {"width", s.fullScreenWidth()},    {"height", s.fullScreenHeight()}, {"dpi", s.dpi()}};
    // Keys that were not declared are skipped, so the same snapshot works for plain Settings and
    // for ones layered with kMore.
    for (const auto& k : kMore)
        if (s.declared(k.key)) out[k.key] = s.text(k.key);
    return out;
}

TEST_F(SettingsTest, TheRuntimeKnowsOnlyTheDeviceKeysAndTheLayersAboveBringTheirOwn) {
    Settings device;
    EXPECT_EQ(snapshot(device), (json{{"app", "com.example.kisshub"}, {"alerts", true}, {"immersive", true},
                                      {"width", 1280}, {"height", 720}, {"dpi", 320}}));
    std::vector<std::string> keys;
    for (const auto& k : Settings::runtimeKeys()) {
        keys.push_back(k.key);
        EXPECT_FALSE(k.meaning.empty()) << k.key;
    }
    // The order is compared as well, so reordering the runtime's keys fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"applicationId", "alertsSupported", "immersiveSupported", "fullScreenWidth",
                                              "fullScreenHeight", "dpi"}));
    // Keys of higher layers must be unknown to the runtime; serviceBase becomes readable below
    // just because kMore declares it.
    for (const char* foreign : {"configGameId", "moreGamesPage", "achievementIdPrefix", "pushApplicationId", "serviceBase"})
        EXPECT_FALSE(device.declared(foreign)) << foreign;
    Settings layered(kMore);
    EXPECT_EQ(layered.text("serviceBase"), "https://service.example.com");
    EXPECT_EQ(layered.text("gameId"), "g1");
    EXPECT_EQ(layered.dpi(), 320);
}

TEST_F(SettingsTest, FileValuesOverrideTheirKeysOnly) {
    fs::path file = write(R"({"serviceBase": "https://other.example.net", "gameId": "x1",
                              "dpi": 160, "alertsSupported": false, "fullScreenWidth": 800.5})");
    Settings s = Settings::load(file, trace_, kMore);
    // Starts from the defaults and changes the five keys in the file, so the keys the file leaves
    // out must keep their defaults.
    json expected = snapshot(Settings(kMore));
    expected["serviceBase"] = "https://other.example.net";
    expected["gameId"] = "x1";
    expected["dpi"] = 160;
    expected["alerts"] = false;
    expected["width"] = 800.5;
    EXPECT_EQ(snapshot(s), expected);
    // This is the whole trace: a file with nothing wrong in it gives one line, and accepted values
    // are not reported.
    EXPECT_EQ(traceText(), "0.0 settings read file=" + Trace::quote(file.string()) + "\n");
}

TEST_F(SettingsTest, UnreadableOrBrokenFileGivesTheDefaultsAndOneLine) {
    struct Case {
        std::optional<std::string> text;  // none: no file at all
        std::string line;                 // after "settings "
    };
    // Valid JSON is not enough. An array or a bare string at the top level counts as broken, just
    // like empty or cut-off text.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, "unreadable"},
             {"", "broken"},
             {R"({"dpi": 160,)", "broken"},
             {R"([{"dpi": 160}])", "broken"},
             {R"("dpi")", "broken"},
         }) {
        trace_.clear();
        // Removes the file of the case before, so a case without text really has no file. It is no
        // error if there is nothing to remove.
        fs::remove_all(dir_ / "settings.json");
        fs::path file = c.text ? write(*c.text) : dir_ / "settings.json";
        Settings s = Settings::load(file, trace_, kMore);
        EXPECT_EQ(snapshot(s), snapshot(Settings(kMore))) << c.line;
        ASSERT_EQ(trace_.lines().size(), 1u) << traceText();
        EXPECT_EQ(trace_.lines()[0].channel, "settings");
        // Finding the text at position 0 makes this a test of how the line starts; what follows
        // the file name, such as a reason, is left open.
        EXPECT_EQ(trace_.lines()[0].details.rfind(c.line + " file=" + Trace::quote(file.string()), 0), 0u) << traceText();
    }
    trace_.clear();
    // The path exists but is a directory, so it must be reported as unreadable rather than broken.
    Settings::load(dir_, trace_);
    EXPECT_TRUE(trace_.contains("settings", "unreadable")) << "a folder is not a settings file";
}

TEST_F(SettingsTest, UnknownKeysAndValuesOfTheWrongKindAreTracedAndSkipped) {
    struct Case {
        json value;
        std::string line;
    };
    // Each case sits in a file beside a good value, which must still apply.
    for (const Case& c : std::vector<Case>{
             {{{"colour", "red"}}, R"(unknown-key key="colour")"},
             {{{"dpi", "320"}}, R"(wrong-type key="dpi" expected="a number from 1 to 100000")"},
             {{{"dpi", 0}}, R"(wrong-type key="dpi" expected="a number from 1 to 100000")"},
             {{{"fullScreenHeight", -720}}, R"(wrong-type key="fullScreenHeight" expected="a number from 1 to 100000")"},
             {{{"fullScreenWidth", true}}, R"(wrong-type key="fullScreenWidth" expected="a number from 1 to 100000")"},
             {{{"alertsSupported", "yes"}}, R"(wrong-type key="alertsSupported" expected="true or false")"},
             {{{"immersiveSupported", 0}}, R"(wrong-type key="immersiveSupported" expected="true or false")"},
             {{{"serviceBase", nullptr}}, R"(wrong-type key="serviceBase" expected="text")"},
             {{{"bannerUnitPhone", {{"id", "x"}}}}, R"(wrong-type key="bannerUnitPhone" expected="text")"},
         }) {
        trace_.clear();
        json file = c.value;
        // This good value must survive whatever happens to the bad one beside it.
        file["applicationId"] = "com.example.other";
        Settings s = Settings::load(write(file.dump()), trace_, kMore);
        json expected = snapshot(Settings(kMore));
        expected["app"] = "com.example.other";
        EXPECT_EQ(snapshot(s), expected) << c.line;
        EXPECT_EQ(trace_.channelLines("settings").back(), c.line);
        // One line says that the file was read and one names the bad key, so a rejected value is
        // reported once.
        EXPECT_EQ(trace_.lines().size(), 2u) << traceText();
    }
}

TEST_F(SettingsTest, NumbersOutOfRangeAndDeepNestingGiveDefaultsAndAClearMessage) {
    struct Case {
        std::string text;
        std::string traced;  // a settings line holds it
        std::string told;    // on the warnings stream after "kisshub: "; empty: nothing (a broken file is
                             // told by the command line before the run)
    };
    // Nested far beyond the limit of 64, so it must be turned down with a message and not by
    // exhausting the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // 1e400 does not fit a double, so the parser rejects the whole file and applicationId falls
    // back as well. 1e300 does fit, so the file is read and just dpi fails its range. 100001 is
    // one above the upper limit.
    for (const Case& c : std::vector<Case>{
             {R"({"applicationId": "com.example.other", "dpi": 1e400})", R"(reason="not JSON")", ""},
             {R"({"applicationId": "com.example.other", "x": )" + deep + "}", R"(reason="nested deeper than 64")", ""},
             {R"({"applicationId": "com.example.other", "dpi": 1e300})", R"(wrong-type key="dpi")",
              R"(settings: "dpi" must be a number from 1 to 100000; using its built-in default)"},
             {R"({"applicationId": "com.example.other", "fullScreenWidth": 100001})", R"(wrong-type key="fullScreenWidth")",
              R"(settings: "fullScreenWidth" must be a number from 1 to 100000; using its built-in default)"},
         }) {
        Trace trace;
        std::ostringstream told;
        trace.setWarnings(&told);
        Settings s = Settings::load(write(c.text), trace);
        json expected = snapshot(Settings());
        // A message on the warnings stream also marks the cases whose file could be parsed; in the
        // others every value must be a default.
        if (!c.told.empty()) expected["app"] = "com.example.other";  // the file's other key still applies
        EXPECT_EQ(snapshot(s), expected) << c.traced;
        EXPECT_TRUE(trace.contains("settings", c.traced)) << c.traced;
        EXPECT_EQ(told.str(), c.told.empty() ? "" : "kisshub: " + c.told + "\n");
    }
}

TEST_F(SettingsTest, MergeOverridesWhatAnEarlierMergeSet) {
    Settings s;
    s.merge({{"alertsSupported", false}, {"dpi", 240}}, trace_);
    // The second merge has one good and one bad value: the good one replaces false with true,
    // while the bad one leaves the 240 set before.
    s.merge({{"alertsSupported", true}, {"dpi", "bad"}}, trace_);
    EXPECT_TRUE(s.alertsSupported());
    EXPECT_EQ(s.dpi(), 240) << "a rejected value keeps the current one, not the default";
}

TEST_F(SettingsTest, SecretValuesNeverReachTheTrace) {
    const std::vector<std::string> secrets = {"SECRETANALYTICSKEY01", "feedfacefeedfacefeedfacefeedface", "998877665544"};
    // Besides the three secrets in their own keys, one is repeated under an undeclared key and dpi
    // has a wrong kind, so the lines for unknown keys and wrong types are tested for leaks too.
    const std::string good = json{{"analyticsKey", secrets[0]}, {"videoPublisherId", secrets[1]},
                                  {"pushSenderNumber", secrets[2]}, {"dpi", "x"}, {"extra", secrets[0]}}
                                 .dump();
    // The second text lacks its closing brace and the third has extra text after it. Both fail
    // once the secrets have been read, where a parser's message could quote the input.
    for (const std::string& text : {good, good.substr(0, good.size() - 1), good + "trailing"}) {
        trace_.clear();
        Settings s = Settings::load(write(text), trace_, kMore);
        // Without a line in the trace, the searches below would pass without proving anything.
        ASSERT_FALSE(trace_.lines().empty());
        if (text == good) {
            EXPECT_EQ(s.text("analyticsKey"), secrets[0]) << "the secrets were read";
        }
        for (const auto& secret : secrets) EXPECT_EQ(traceText().find(secret), std::string::npos) << traceText();
        // These are the built-in values from kMore, which must stay out of the trace just like
        // those from the file.
        for (const auto& secret : {"MBZHIZDIFQWZU62F4PKU", "71481062030fc5b2adfb08fb461912bf", "250847193516"})
            EXPECT_EQ(traceText().find(secret), std::string::npos) << traceText();
    }
    EXPECT_TRUE(trace_.contains("settings", "broken")) << "the last file is broken after the secrets were read";
}

}  // namespace
}  // namespace rt
