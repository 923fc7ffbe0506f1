/*
 * Drives Analytics through sessions and events and compares the lines it leaves on the "analytics"
 * trace channel. The fixture supplies the runtime that holds the trace, so a test makes its calls
 * first and reads the channel back afterwards.
 */
#include "runtime/platform/analytics.h"

#include "tests/runtime/platform/report_probe.h"

namespace rt::test {
namespace {

using AnalyticsTest = ReportFixture;

TEST_F(AnalyticsTest, SessionCallsAreRecordedWithoutTheKey) {
    Analytics analytics(runtime);
    analytics.setEventLogging(false);
    analytics.startSession("MBKTFJNCPVGLZ84H2SYD");
    analytics.endSession();
    analytics.setEventLogging(true);
    EXPECT_EQ(lines("analytics"),
              (std::vector<std::string>{"event-logging off", "session-start", "session-end", "event-logging on"}));
    // The search covers the details on every channel, not just "analytics", so the key may not
    // turn up elsewhere in the trace either.
    EXPECT_FALSE(traced("MBKTFJNCPVGLZ84H2SYD"));
}

TEST_F(AnalyticsTest, EventsTraceTheirNameAndQuotedParamsInKeyOrder) {
    struct Case {
        std::string name;
        Analytics::Params params;
        std::string line;
    };
    // Params print in key order whatever order they were given: Source then Property comes out as
    // Property then Source. The x delimiter is needed because the text (3)" would end a plain raw
    // string early.
    for (const Case& c : std::vector<Case>{
             {"Game Start", {}, R"(event name="Game Start")"},
             {"BZ - Start Game ", {}, R"(event name="BZ - Start Game ")"},
             {"Also Play 2", {{"Property", "spring"}}, R"(event name="Also Play 2" params={"Property":"spring"})"},
             {"SW - Win (3)",
              {{"Source", "Win Screen"}, {"Property", "3 Star"}},
              R"x(event name="SW - Win (3)" params={"Property":"3 Star","Source":"Win Screen"})x"},
             {"Yoyo \"Clicked\"", {{"Property", "a\nb\\c"}}, R"(event name="Yoyo \"Clicked\"" params={"Property":"a\nb\\c"})"},
         }) {
        // The cases share one runtime; without this the second case would also see the first one's
        // line.
        runtime.trace().clear();
        Analytics(runtime).logEvent(c.name, c.params);
        EXPECT_EQ(lines("analytics"), std::vector<std::string>{c.line});
    }
}

}  // namespace
}  // namespace rt::test
