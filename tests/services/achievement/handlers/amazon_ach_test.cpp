/*
 * Checks the Amazon handler when its store's game service is absent: init and signIn together
 * raise a single fail event. Listening for success as well proves that none is announced, and the
 * handler stays signed out.
 */
#include "services/achievement/handlers/amazon_ach.h"

#include "services/achievement/achievement_event.h"
#include "tests/services/services_fixture.h"

namespace services::test {
namespace {

TEST_F(ServicesFixture, WithoutTheStoresGameServiceTheAmazonHandlerReportsNotReady) {
    AmazonACH handler(*movie);
    std::vector<std::string> heard;
    for (std::string_view type : {AchievementEvent::ACH_INIT_SUCCESS, AchievementEvent::ACH_INIT_FAIL})
        handler.addEventListener(type, rt::Handler::fn(handler, type, [&](rt::Event& e) { heard.push_back(e.type()); }));
    handler.init();
    handler.signIn();
    EXPECT_EQ(heard, std::vector<std::string>{"ACHInitFail"});
    EXPECT_FALSE(handler.isSignedIn());
}

}  // namespace
}  // namespace services::test
