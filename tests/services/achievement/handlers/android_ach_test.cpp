/*
 * Drives AndroidACH against the fixture's game service and checks both directions of the traffic.
 * Reports made on the service must come out as AchievementEvent events dispatched on the handler
 * itself, and calls made on the handler must come out as lines of the gameservice trace channel.
 * In both tests init() comes before the first report, and it already asks for a sign-in, so that
 * line heads the trace.
 */
#include "services/achievement/handlers/android_ach.h"

#include "runtime/platform/game_service.h"
#include "services/achievement/achievement_event.h"
#include "tests/services/services_fixture.h"

namespace services::test {
namespace {

TEST_F(ServicesFixture, AndroidHandlerTurnsTheFiveServiceReportsIntoEventsOnItself) {
    AndroidACH handler(*movie);
    std::vector<std::string> heard;
    // ACH_UNLOCK_FAIL is listened to although no case expects it. A refused unlock arrives as
    // ACH_UNLOCK_FAILDED, and since heard is compared as a whole, a second event under the other
    // type would fail the case.
    for (std::string_view type : {AchievementEvent::ACH_INIT_SUCCESS, AchievementEvent::ACH_INIT_FAIL,
                                  AchievementEvent::ACH_UNLOCK_SUCCESS, AchievementEvent::ACH_UNLOCK_FAIL,
                                  AchievementEvent::ACH_SIGN_OUT, AchievementEvent::ACH_UNLOCK_FAILDED})
        handler.addEventListener(type, rt::Handler::fn(handler, type, [&](rt::Event& e) {
            // The suffix turns an event that carries data into a text no case expects, so the
            // cases also prove that data is empty.
            heard.push_back(e.type() + (static_cast<AchievementEvent&>(e).data.empty() ? "" : " with data"));
            EXPECT_FALSE(e.bubbles());
            EXPECT_FALSE(e.cancelable());
        }));
    handler.init();
    EXPECT_EQ(lines("gameservice"), std::vector<std::string>{"sign-in"});
    rt::GameService& gs = platform().gameService();
    struct Case {
        std::function<void()> report;
        std::string heard;
    };
    for (const Case& c : std::vector<Case>{{[&] { gs.answerSignIn(true); }, "ACHInitSuccess"},
                                           {[&] { gs.answerSignIn(false); }, "ACHInitFail"},
                                           {[&] { gs.reportSignedOut(); }, "achSignOut"},
                                           {[&] { gs.answerUnlock("id", true); }, "ACHUnlockSuccess"},
                                           {[&] { gs.answerUnlock("id", false); }, "achUnlockFailded"}}) {
        heard.clear();
        c.report();
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    }
}

TEST_F(ServicesFixture, AndroidHandlerPassesItsCallsToTheGameService) {
    AndroidACH handler(*movie);
    handler.init();
    // Asking isSignedIn() is passed on to the service and leaves a line with the answer. The three
    // checks here therefore account for the three is-signed-in lines in the list below, and adding
    // or moving one changes that list.
    EXPECT_FALSE(handler.isSignedIn());
    platform().gameService().answerSignIn(true);
    EXPECT_TRUE(handler.isSignedIn());
    handler.unlock("CgkIexample00EAIEA");
    handler.showAchievement();
    handler.signOut();
    EXPECT_FALSE(handler.isSignedIn());
    handler.signIn();
    EXPECT_EQ(lines("gameservice"),
              (std::vector<std::string>{"sign-in", "is-signed-in answer=false", "sign-in-result success=true",
                                        "is-signed-in answer=true", R"(unlock id="CgkIexample00EAIEA")",
                                        "show-achievements signed-in=true", "sign-out", "is-signed-in answer=false", "sign-in"}));
}

}  // namespace
}  // namespace services::test
