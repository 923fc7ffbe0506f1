/*
 * Exercises sign-in, unlocks and the achievements screen of a game service whose answers come from
 * a driver. A request is just traced; the matching event and the signed-in state follow when the
 * test answers, or on the next clock step once auto-answer is on. The fixture listens for the
 * three kinds of event and turns them into log entries that the tests compare.
 */
#include "runtime/platform/game_service.h"

#include <algorithm>

#include "tests/runtime/platform/report_probe.h"

namespace rt::test {
namespace {

struct GameServiceTest : ReportFixture {
    // Held by pointer so that a test can destroy the service while the runtime and its clock live
    // on. The reference below must not be used after that.
    std::unique_ptr<GameService> owned = std::make_unique<GameService>(runtime);
    GameService& service = *owned;

    GameServiceTest() {
        // Gives entries such as "signInResult ok" or "unlockResult a fail"; the id is left out
        // when empty, as it is for a sign-in.
        auto result = [](Event& e) {
            auto& r = static_cast<GameServiceEvent&>(e);
            return e.type() + (r.id.empty() ? "" : " " + r.id) + (r.success ? " ok" : " fail");
        };
        service.addEventListener(GameService::kSignInResult, logs("signIn", result));
        service.addEventListener(GameService::kUnlockResult, logs("unlock", result));
        service.addEventListener(GameService::kSignedOut, logs("signedOut"));
    }
};

TEST_F(GameServiceTest, CallsAreRecordedAndNothingAnswersUntilTheDriverDoes) {
    service.signIn();
    service.unlock("CgkIexample00EAIAA");
    service.showAchievements();
    // A long wait shows that without auto-answer no reply is waiting on the clock.
    runtime.advance(60000);
    EXPECT_EQ(joined(), "");
    EXPECT_FALSE(service.isSignedIn());
    service.answerSignIn(true);
    service.answerUnlock("CgkIexample00EAIAA", false);
    // Signing out from the app raises no signedOut event, although the fixture listens for it; the
    // log below ends with the unlock result.
    service.signOut();
    EXPECT_EQ(joined(), "signInResult ok script unlockResult CgkIexample00EAIAA fail script");
    // Asking isSignedIn is traced too, with the answer it gave, so the query above has its own
    // line.
    EXPECT_EQ(lines("gameservice"),
              (std::vector<std::string>{"sign-in", R"(unlock id="CgkIexample00EAIAA")", "show-achievements signed-in=false",
                                        "is-signed-in answer=false", "sign-in-result success=true",
                                        R"(unlock-result id="CgkIexample00EAIAA" success=false)", "sign-out"}));
}

TEST_F(GameServiceTest, SignedInOnlyAfterASuccessfulSignInUntilASignOut) {
    struct Case {
        std::vector<std::function<void(GameService&)>> steps;
        bool signedIn;
        std::string what;
    };
    auto ok = [](GameService& s) { s.answerSignIn(true); };
    auto fail = [](GameService& s) { s.answerSignIn(false); };
    auto out = [](GameService& s) { s.signOut(); };
    auto reportedOut = [](GameService& s) { s.reportSignedOut(); };
    for (const Case& c : std::vector<Case>{
             {{}, false, "never answered"},
             {{ok}, true, "success"},
             {{fail}, false, "failure"},
             {{ok, fail}, false, "a later failure"},
             {{ok, out}, false, "signed out by the app"},
             {{ok, reportedOut}, false, "signed out outside the app"},
             {{ok, out, ok}, true, "signed in again"},
         }) {
        // A new service for each case starts signed out. It has no listeners, so the log stays
        // empty for the check after the loop.
        GameService fresh(runtime);
        fresh.signIn();
        for (const auto& step : c.steps) step(fresh);
        EXPECT_EQ(fresh.isSignedIn(), c.signedIn) << c.what;
    }
    service.answerSignIn(true);
    // Unlike signOut, a sign-out reported from outside the app does reach the listeners.
    service.reportSignedOut();
    EXPECT_EQ(joined(), "signInResult ok script signedOut script");
}

TEST_F(GameServiceTest, AchievementsScreenListsTheAskedUnlocksOnceEachUntilDismissed) {
    // Nothing is shown yet, so this call must leave no trace line; the count at the end depends on
    // it.
    service.dismissAchievements();
    service.unlock("b");
    service.unlock("a");
    service.answerUnlock("a", false);
    service.unlock("b");
    service.showAchievements();
    EXPECT_TRUE(service.achievementsShown());
    // The list keeps the order of first asking and drops the repeated "b". The failed answer for
    // "a" does not remove it, since the list holds requests, not successes.
    EXPECT_EQ(service.unlockRequests(), (std::vector<std::string>{"b", "a"}));
    service.dismissAchievements();
    EXPECT_FALSE(service.achievementsShown());
    service.dismissAchievements();
    std::vector<std::string> traced = lines("gameservice");
    EXPECT_EQ(std::count(traced.begin(), traced.end(), "dismiss-achievements"), 1) << "only a shown screen is dismissed";
    EXPECT_EQ(traced.back(), "dismiss-achievements");
}

TEST_F(GameServiceTest, AutoAnswerSucceedsOnTheClockNeverInsideTheCall) {
    service.setAutoAnswer(true);
    service.signIn();
    service.unlock("a");
    service.unlock("b");
    EXPECT_EQ(joined(), "") << "the caller has not listened yet when it makes the call";
    // Advancing by zero is enough: the answers are already due and run in the order of the calls.
    runtime.advance(0);
    EXPECT_EQ(joined(), "signInResult ok script unlockResult a ok script unlockResult b ok script");
    EXPECT_TRUE(service.isSignedIn());
}

TEST_F(GameServiceTest, AutoAnswerDueAfterTheServiceIsGoneNeverRuns) {
    service.setAutoAnswer(true);
    service.signIn();
    service.unlock("a");
    // Three answers could otherwise reach a destroyed object: the service goes while its sign-in
    // and unlock replies are still waiting on the clock.
    owned.reset();
    runtime.advance(0);
    EXPECT_EQ(joined(), "");
    // Both kinds of answer line contain "result" and the request lines do not, so this rules out a
    // late answer even if no listener heard it.
    EXPECT_FALSE(runtime.trace().contains("gameservice", "result"));
}

}  // namespace
}  // namespace rt::test
