/*
 * Covers iOS achievements where no Game Centre is available. The first test uses AppleACH
 * directly: init() reports failure through an event, and a later request for the achievements
 * screen leads to a delayed alert instead. The second goes through AchievementManager and looks at
 * what is kept in the achievements store.
 */
#include "services/achievement/handlers/apple_ach.h"

#include "services/achievement/achievement_event.h"
#include "services/achievement/achievement_manager.h"
#include "tests/services/services_fixture.h"

namespace services::test {
namespace {

TEST_F(ServicesFixture, WithoutAGameCentreTheIosHandlerFailsToStartAndAsksForALoginLater) {
    AppleACH handler(*movie);
    std::vector<std::string> heard;
    // The listener has to be in place before init(), because the failure is dispatched without any
    // time being advanced in between.
    handler.addEventListener(AchievementEvent::ACH_INIT_FAIL,
                             rt::Handler::fn(handler, "fail", [&](rt::Event& e) { heard.push_back(e.type()); }));
    handler.init();
    EXPECT_EQ(heard, std::vector<std::string>{"ACHInitFail"});
    EXPECT_FALSE(handler.isSignedIn());
    handler.showAchievement();
    // The two steps pin the delay to 500 ms: nothing is open after 499, and one alert is open
    // after 1 more.
    runtime->advance(499);
    EXPECT_TRUE(platform().alerts().openAlerts().empty());
    runtime->advance(1);
    ASSERT_EQ(platform().alerts().openAlerts().size(), 1u);
    EXPECT_EQ(platform().alerts().openAlerts()[0].labels, std::vector<std::string>{"Ok"});
    EXPECT_FALSE(runtime->trace().contains("analytics", "Achievements")) << "not authenticated: no screen";
}

TEST_F(ServicesFixture, TheManagerOnIosRecordsKeysAndNeverSendsThem) {
    AchievementManager& manager = AchievementManager::getInstance(*movie);
    manager.init("ios");
    manager.unlock(*AchievementManager::entry("ACH_2", platform().settings()));
    EXPECT_FALSE(runtime->trace().contains("services", "unlock-unsupported"));
    EXPECT_TRUE(movie->store("achievements").onDisk()["_achievementData"][0]["unlock"])
        << "every ios id is empty, so the first record matches";
}

}  // namespace
}  // namespace services::test
