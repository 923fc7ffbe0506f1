/*
 * Shows alerts and answers them by button label, as a user would by tapping. An alert stays in the
 * open list until an answer matches one of its labels; it is then removed, the answer is traced
 * and the button's handler runs. A setting can turn alerts off, and then a show leaves just its
 * trace line.
 */
#include "runtime/platform/native_alert.h"

#include "runtime/platform/settings.h"
#include "tests/runtime/platform/report_probe.h"

namespace rt::test {
namespace {

struct NativeAlertTest : ReportFixture {
    Settings settings;
    NativeAlert alert{runtime, settings};

    AlertButton button(const std::string& label) {
        // The entry holds the label the button was made with and the text the event carried, so
        // "Yes:Yes" shows that the handler was told which button was chosen.
        return {label, logs(label, [label](Event& e) { return label + ":" + static_cast<TextEvent&>(e).text; })};
    }
    // Writes the open alerts oldest first as [title|message|label|...]. An empty title gives
    // "[|message", and no open alerts give an empty string.
    std::string openTexts() {
        std::string out;
        for (const auto& a : alert.openAlerts()) {
            out += "[" + a.title + "|" + a.message;
            for (const auto& l : a.labels) out += "|" + l;
            out += "]";
        }
        return out;
    }
};

TEST_F(NativeAlertTest, ShownAlertsAreListedWithTheirTextsAndTraced) {
    EXPECT_TRUE(alert.isSupported());
    alert.show("", "Are you sure you want to quit?", button("Yes"), button("No"));
    // A button may come without a handler; its label is still listed and traced.
    alert.show("Please check your internet connection and try again", "Cannot Access Internet", {"Ok", {}});
    EXPECT_EQ(openTexts(), "[|Are you sure you want to quit?|Yes|No]"
                           "[Please check your internet connection and try again|Cannot Access Internet|Ok]");
    EXPECT_EQ(lines("alert"),
              (std::vector<std::string>{"is-supported answer=true",
                                        R"(show title="" message="Are you sure you want to quit?" buttons=["Yes","No"])",
                                        R"(show title="Please check your internet connection and try again" )"
                                        R"(message="Cannot Access Internet" buttons=["Ok"])"}));
}

TEST_F(NativeAlertTest, AnswerByLabelRunsThatButtonOnceInsideEnter) {
    alert.show("", "Do you want to select another Love Course?", button("Yes"), button("No"));
    struct Step {
        std::string label;
        bool answered;
        std::string log;   // what the answer added
        std::string open;  // alerts left open
    };
    // The steps run in order against the same alert. "yes" fails because labels match by exact
    // case, and after "Yes" the whole alert is gone, so "No" fails as well.
    for (const Step& s : std::vector<Step>{
             {"Maybe", false, "", "[|Do you want to select another Love Course?|Yes|No]"},
             {"yes", false, "", "[|Do you want to select another Love Course?|Yes|No]"},
             {"Yes", true, "Yes:Yes script", ""},
             {"Yes", false, "", ""},
             {"No", false, "", ""},
         }) {
        // Cleared so that the comparison sees just what this step added.
        log.clear();
        EXPECT_EQ(alert.answer(s.label), s.answered) << s.label;
        EXPECT_EQ(joined(), s.log) << s.label;
        EXPECT_EQ(openTexts(), s.open) << s.label;
    }
    EXPECT_EQ(lines("alert").back(), R"(answer label="Yes")") << "only answers that closed an alert are traced";
}

TEST_F(NativeAlertTest, TheNewestAlertWithTheLabelIsAnswered) {
    alert.show("older", "", button("Yes"), button("No"));
    alert.show("newer", "", button("Yes"));
    // The search passes over the newer alert, which has no "No", and closes the older one beneath
    // it.
    EXPECT_TRUE(alert.answer("No"));
    EXPECT_EQ(openTexts(), "[newer||Yes]") << "the only alert with No was the older one";
    alert.show("newest", "", button("Yes"));
    // Two open alerts now offer "Yes"; the one shown last is taken and "newer" stays.
    EXPECT_TRUE(alert.answer("Yes"));
    EXPECT_EQ(openTexts(), "[newer||Yes]");
    EXPECT_EQ(joined(), "No:No script Yes:Yes script");
}

TEST_F(NativeAlertTest, AnAnswerClosesItsAlertBeforeItsHandlerMayOpenAnother) {
    alert.show("", "first", {"Yes", Handler::fn(probe, "reopen", [&](Event&) {
                                 alert.show("", "second", button("Ok"));
                                 // With the answered alert already removed, just the second one is
                                 // counted. Were it closed after its handler, this would log
                                 // open=2.
                                 log.push_back("open=" + std::to_string(alert.openAlerts().size()));
                             })});
    EXPECT_TRUE(alert.answer("Yes"));
    EXPECT_EQ(joined(), "open=1");
    EXPECT_EQ(openTexts(), "[|second|Ok]");
}

TEST_F(NativeAlertTest, AButtonWithoutALiveHandlerOnlyCloses) {
    auto owner = std::make_unique<Clip>(movie);
    alert.show("", "gone", {"Yes", Handler::fn(*owner, "late", [&](Event&) { log.push_back("ran"); })});
    alert.show("", "none", {"Ok", {}});
    // The handler belongs to this clip, so once the clip is destroyed the answer must close the
    // alert without running it.
    owner.reset();
    EXPECT_TRUE(alert.answer("Yes"));
    EXPECT_TRUE(alert.answer("Ok"));
    EXPECT_EQ(joined(), "");
    EXPECT_EQ(openTexts(), "");
}

TEST_F(NativeAlertTest, WhereUnsupportedAShowOpensNothing) {
    Settings off;
    // NativeAlert is built from these settings below, so the switch is merged in first.
    off.merge({{"alertsSupported", false}}, runtime.trace());
    NativeAlert unsupported(runtime, off);
    EXPECT_FALSE(unsupported.isSupported());
    unsupported.show("", "Are you sure you want to quit?", button("Yes"));
    EXPECT_TRUE(unsupported.openAlerts().empty());
    // The refused show left nothing to answer. A failed answer is not traced, so the show line is
    // still the last one on the channel.
    EXPECT_FALSE(unsupported.answer("Yes"));
    EXPECT_EQ(joined(), "");
    EXPECT_EQ(lines("alert").back(), R"(show title="" message="Are you sure you want to quit?" buttons=["Yes"] unsupported)");
}

}  // namespace
}  // namespace rt::test
