/*
 * Checks AndroidPNSHelper, which registers for push messages, reports new tokens to a device
 * service by web request and keeps a badge number. The token (regId) and the badge (badgeNumber)
 * live in the local store gcmSO, shared by the instances made for one movie. Tokens and opened
 * notifications come in through the platform's push service, and invocations through its
 * application object; the tests follow them to the store, the pending requests and the opened
 * links. initPNS must come first, as an instance that was not started receives no reports.
 */
#include "services/android_pns_helper.h"

#include "runtime/store/local_store.h"
#include "tests/services/services_fixture.h"

namespace services::test {
namespace {

constexpr const char* kAdd = "https://devices.example.net/android_devices/add";

// getInstance hands out a new object owned by the caller, not a shared one. The helper is made
// from the movie, so a test that boots or restarts resets pns first and fetches another from the
// new movie.
struct PushTest : ServicesFixture {
    std::unique_ptr<AndroidPNSHelper> pns = AndroidPNSHelper::getInstance(*movie);
    rt::LocalStore& store() { return movie->store("gcmSO"); }
    // These three values come back in the request address as app_id, app_version and apns_env.
    void start() { pns->initPNS("73", "1.0", "production"); }
    std::vector<std::string> requested() {
        std::vector<std::string> urls;
        for (const auto& p : web().pending()) urls.push_back(p.url);
        return urls;
    }
};

TEST_F(PushTest, InitRegistersWithTheSenderNumberWithoutTracingIt) {
    start();
    EXPECT_TRUE(platform().push().registered());
    EXPECT_FALSE(runtime->trace().contains("push", "250847193516"));
}

// The old token is named only when a non-empty one was stored. An absent regId and an empty one
// therefore lead to the same address, while a stored token equal to the new one leads to no
// request at all.
TEST_F(PushTest, ATokenIsReportedOnlyWhenItDiffersFromTheStoredOne) {
    const std::string tail = "&app_id=73&app_version=1.0&apns_env=production";
    struct Case {
        std::optional<std::string> stored;
        std::string token;
        std::string url;  // empty: no request
    };
    for (const Case& c : std::vector<Case>{
             {std::nullopt, "tok1", std::string(kAdd) + "?&registration_id=tok1" + tail},
             {"tok1", "tok1", ""},
             {"tok1", "tok2", std::string(kAdd) + "?&registration_id=tok2&old_registration_id=tok1" + tail},
             {"", "tok2", std::string(kAdd) + "?&registration_id=tok2" + tail},
             {std::nullopt, "APA91b-x_Y.z~9", std::string(kAdd) + "?&registration_id=APA91b-x_Y.z~9" + tail},
             // Each value is percent-encoded, so a token can neither add nor override a parameter.
             {std::nullopt, "t&app_id=666#x", std::string(kAdd) + "?&registration_id=t%26app_id%3D666%23x" + tail},
             {"old one", "new/tok?n", std::string(kAdd) + "?&registration_id=new%2Ftok%3Fn&old_registration_id=old%20one" + tail},
         }) {
        // The helper belongs to the movie of the previous case and has to go before boot().
        // Removing the directory clears the store on disk; otherwise the token of the last case
        // would count as the stored one.
        pns.reset();
        std::filesystem::remove_all(dir);
        boot();
        pns = AndroidPNSHelper::getInstance(*movie);
        if (c.stored) {
            // The stored token is put in place before start() and the report, as the helper
            // compares against it when the new token arrives.
            store().data()["regId"] = *c.stored;
            store().flush();
        }
        start();
        platform().push().reportToken(c.token);
        std::string what = (c.stored ? "stored \"" + *c.stored + "\"" : std::string("none stored")) + ", token " + c.token;
        EXPECT_EQ(requested(), c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url}) << what;
        // The new token is on disk in every case, also where it was the same and no request was
        // made.
        EXPECT_EQ(store().onDisk()["regId"], c.token) << what;
    }
}

TEST_F(PushTest, TheTokenIsStoredAndFlushedBeforeTheRequestGoesOut) {
    start();
    platform().push().reportToken("tok1");
    std::vector<std::string> order;
    // Only store lines and web get lines are kept, so the list shows their order alone. Exactly
    // one write followed by one request is accepted.
    for (const auto& l : runtime->trace().lines())
        if (l.channel == "store" || (l.channel == "web" && l.details.rfind("get", 0) == 0)) order.push_back(l.channel);
    EXPECT_EQ(order, (std::vector<std::string>{"store", "web"}));
    // The token is already stored when the request fails, and the comparison with the stored one
    // is all that decides about sending. The same token is thus not sent again.
    ASSERT_TRUE(web().fail(web().pending()[0].id, 0, "offline"));
    deliver();
    platform().push().reportToken("tok1");
    EXPECT_TRUE(web().pending().empty()) << "a failed request is not repeated for the same token";
}

TEST_F(PushTest, ASecondTokenOfTheRunNamesTheFirstAsTheOldOne) {
    start();
    platform().push().reportToken("tok1");
    platform().push().reportToken("tok2");
    ASSERT_EQ(requested().size(), 2u);
    // The trailing "&" makes sure the old token ends there, so a longer value beginning with tok1
    // would not match.
    EXPECT_NE(requested()[1].find("?&registration_id=tok2&old_registration_id=tok1&"), std::string::npos);
}

TEST_F(PushTest, OnlyTheInstanceThatWasStartedReceivesTheReports) {
    start();
    // This instance never calls initPNS. It gets no token, hence the single request, but it can
    // still read and write the badge through the common store.
    std::unique_ptr<AndroidPNSHelper> other = AndroidPNSHelper::getInstance(*movie);
    platform().push().reportToken("tok1");
    EXPECT_EQ(requested().size(), 1u);
    other->setBadge("5");
    EXPECT_EQ(pns->getBadge(), "5") << "every instance reads the one store";
    // Destroying the helper must end its subscription. The other instance is still alive and
    // doesn't take the reports over.
    pns.reset();
    platform().push().reportToken("tok2");
    EXPECT_EQ(requested().size(), 1u) << "gone with its instance";
}

TEST_F(PushTest, AnOpenUrlInvocationSetsTheBadgeAndOpensItsAddress) {
    struct Case {
        std::string reason;
        std::vector<std::string> arguments;
        std::optional<std::string> badge;
        std::vector<std::string> links;
    };
    const std::optional<std::string> none;
    for (const Case& c : std::vector<Case>{
             {"openUrl", {R"({"badge":3,"open_url":"https://games.example.com/new"})"}, "3", {"https://games.example.com/new"}},
             {"openUrl", {R"({"badge":"12"})"}, "12", {}},
             {"openUrl", {R"({"badge":true})"}, "true", {}},
             {"openUrl", {R"({"badge":2.5})"}, "2.5", {}},
             {"openUrl", {R"({"badge":0,"open_url":""})"}, none, {}},
             {"openUrl", {R"({"badge":"","open_url":7})"}, none, {}},
             {"openUrl", {R"({"badge":false,"open_url":null})"}, none, {}},
             {"openUrl", {R"({"badge":null})"}, none, {}},
             {"openUrl", {"not json"}, none, {}},
             {"openUrl", {R"(["https://games.example.com"])"}, none, {}},
             {"openUrl", {}, none, {}},
             {"invoke", {R"({"badge":3,"open_url":"https://games.example.com/new"})"}, none, {}},
         }) {
        pns.reset();
        std::filesystem::remove_all(dir);
        boot();
        pns = AndroidPNSHelper::getInstance(*movie);
        start();
        platform().application().invoke(c.reason, c.arguments);
        std::string what = c.reason + " " + (c.arguments.empty() ? "(none)" : c.arguments[0]);
        EXPECT_EQ(pns->getBadge(), c.badge) << what;
        EXPECT_EQ(platform().application().openedLinks(), c.links) << what;
    }
}

// Unlike an invocation, a notification stores its badge even when it is 0, false or empty:
// {"badge":0} gives "0" here and nothing there. Null clears the badge.
TEST_F(PushTest, AnOpenedNotificationSetsTheBadgeWhateverItHolds) {
    start();
    const std::optional<std::string> none;
    for (auto [data, badge] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {R"({"badge":"4"})", "4"}, {R"({"badge":0})", "0"}, {R"({"badge":7})", "7"}, {R"({"badge":""})", ""},
             {R"({"badge":3})", "3"}, {R"({"badge":false})", "false"}, {R"({"badge":null})", none}}) {
        // A known value beforehand makes a cleared badge distinguishable from one that was never
        // touched.
        pns->setBadge("9");
        platform().push().reportOpened(data);
        EXPECT_EQ(pns->getBadge(), badge) << data;
        EXPECT_EQ(store().onDisk()["badgeNumber"], badge ? nlohmann::json(*badge) : nlohmann::json()) << data << ": flushed";
    }
    pns->setBadge("4");
    platform().push().reportOpened("not json");
    platform().push().reportOpened();
    // A notification without the badge key keeps the old value, whereas one with a null badge
    // clears it. The same holds for text that doesn't parse and for a report without parameters.
    platform().push().reportOpened(R"({"message":"hi"})");
    EXPECT_EQ(pns->getBadge(), "4");
}

TEST_F(PushTest, ResetBadgeStoresNullAndTheBadgeSurvivesARestart) {
    pns->setBadge("9");
    pns.reset();
    restart();
    EXPECT_EQ(AndroidPNSHelper::getInstance(*movie)->getBadge(), "9");
    AndroidPNSHelper::getInstance(*movie)->resetBadge();
    // The key stays in the store with a null value instead of being removed, and it still reads
    // back as no badge.
    EXPECT_TRUE(store().onDisk().contains("badgeNumber"));
    EXPECT_TRUE(store().onDisk()["badgeNumber"].is_null());
    EXPECT_EQ(AndroidPNSHelper::getInstance(*movie)->getBadge(), std::nullopt);
}

TEST_F(PushTest, ATokenThatIsNotUtf8IsRefusedAndLaterBadgesAreStillKept) {
    start();
    // The bytes ff and fe never occur in UTF-8. By default the JSON library throws when asked to
    // write such a text, so keeping this token in the store would also block later writes of the
    // badge.
    platform().push().reportToken("tok\xff\xfe");
    EXPECT_TRUE(requested().empty()) << "no registration with a token that is no text";
    EXPECT_TRUE(runtime->trace().contains("services", R"(push token-refused reason="not UTF-8")"));
    platform().application().invoke("openUrl", {R"({"badge":7})"});
    // The comparison covers the whole store, so it also proves that no regId was left behind.
    EXPECT_EQ(store().onDisk(), nlohmann::json({{"badgeNumber", "7"}})) << "the store is still written";
    EXPECT_FALSE(runtime->trace().contains("store", "write-failed"));
    pns.reset();
    restart();
    EXPECT_EQ(AndroidPNSHelper::getInstance(*movie)->getBadge(), "7") << "and survives a restart";
}

TEST_F(PushTest, InvocationsAndNotificationsNestedTooDeepAreIgnoredWithoutOverflow) {
    // At 50000 levels, code that calls itself once per level can exhaust the stack. The nesting is
    // tried as the badge of an invocation, as the badge of a notification and as the whole
    // notification.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    start();
    platform().application().invoke("openUrl", {R"({"badge":)" + deep + R"(,"open_url":"https://games.example.com/x"})"});
    platform().push().reportOpened(R"({"badge":)" + deep + "}");
    platform().push().reportOpened(deep);
    EXPECT_EQ(pns->getBadge(), std::nullopt);
    // The invocation also held a usable address. Too deep a badge makes the whole text be ignored,
    // not just that one value.
    EXPECT_TRUE(platform().application().openedLinks().empty());
    EXPECT_TRUE(runtime->trace().contains("push", "opened params=none"));
    platform().application().invoke("openUrl", {R"({"badge":[[[[1]]]]})"});
    EXPECT_EQ(pns->getBadge(), "[[[[1]]]]") << "shallow nesting is still read";
}

TEST_F(PushTest, StoredValuesOfTheWrongTypeAreWrittenAfreshAsAbsent) {
    pns.reset();
    store().data() = {{"regId", 42}, {"badgeNumber", {{"n", 1}}}, {"other", "kept"}};
    store().flush();
    pns = AndroidPNSHelper::getInstance(*movie);
    // The repair happens as soon as the instance is made, before start(): the bad regId is
    // removed, the bad badge becomes null, and keys the helper doesn't use are left alone.
    EXPECT_EQ(store().onDisk(), nlohmann::json({{"badgeNumber", nullptr}, {"other", "kept"}}));
    start();
    platform().push().reportToken("tok1");
    EXPECT_EQ(requested().size(), 1u) << "a regId that is no text is no stored token";
}

}  // namespace
}  // namespace services::test
