/*
 * Covers push registration and the two reports a driver can make: a token and an opened
 * notification. Both reports reach listeners as events and leave a trace line; the data of an
 * opened one is first parsed as JSON.
 */
#include "runtime/platform/push.h"

#include "tests/runtime/platform/report_probe.h"

namespace rt::test {
namespace {

struct PushTest : ReportFixture {
    Push push{runtime};
};

TEST_F(PushTest, RegistrationIsRecordedWithoutTheSenderNumber) {
    EXPECT_FALSE(push.registered());
    push.registerSender("250847193516");
    EXPECT_TRUE(push.registered());
    EXPECT_EQ(lines("push"), std::vector<std::string>{"register"});
    // The trace may say that a registration happened but not for which number, on whatever
    // channel.
    EXPECT_FALSE(traced("250847193516"));
}

TEST_F(PushTest, TokenReportCarriesTheTokenInsideEnter) {
    push.addEventListener(Push::kPushToken,
                          logs("token", [](Event& e) { return e.type() + " " + static_cast<TextEvent&>(e).text; }));
    push.reportToken("tok-1");
    push.reportToken("tok-2");
    EXPECT_EQ(joined(), "pushToken tok-1 script pushToken tok-2 script");
    EXPECT_EQ(lines("push"), (std::vector<std::string>{R"(token value="tok-1")", R"(token value="tok-2")"}));
}

TEST_F(PushTest, OpenedReportReadsItsDataAsAJsonObject) {
    struct Case {
        std::optional<std::string> data;
        std::string params;  // as the listener sees it
    };
    push.addEventListener(Push::kPushOpened, logs("opened", [](Event& e) {
        auto& opened = static_cast<PushOpenedEvent&>(e);
        // Missing params are logged as "none", which keeps them apart from an empty object, logged
        // as "{}".
        return opened.params ? opened.params->dump() : std::string("none");
    }));
    // Absent data, empty text, broken JSON and JSON that is not an object all count as no params.
    // Good data is written out again without its spaces and keeps its types: "3" stays text and 7
    // stays a number.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, "none"},
             {R"({"badge":"3","open_url":"https://example.com/"})", R"({"badge":"3","open_url":"https://example.com/"})"},
             {R"({ "badge" : 7 })", R"({"badge":7})"},
             {"{}", "{}"},
             {"not json", "none"},
             {"[1,2]", "none"},
             {"", "none"},
         }) {
        // The listener stays on for the whole loop, so both the log and the trace must be emptied
        // between cases.
        log.clear();
        runtime.trace().clear();
        push.reportOpened(c.data);
        EXPECT_EQ(joined(), c.params + " script") << c.data.value_or("(no data)");
        EXPECT_EQ(lines("push"), std::vector<std::string>{"opened params=" + c.params});
    }
}

}  // namespace
}  // namespace rt::test
