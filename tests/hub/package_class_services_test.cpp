/*
 * Checks what the hub does with the service events a hosted module sends: which service calls,
 * analytics events, links, alerts and popups follow, online and offline. Tests bring the hub to
 * the game screen with toGame, send an event on the stage, then read the recorded calls and the
 * platform's state. Settings must be written before toGame, which starts the hub and also clears
 * the calls made on the way.
 */
#include "hub/package_class.h"

#include "tests/hub/hub_fixture.h"

namespace hub::test {
namespace {

constexpr const char* kNoConnection = "Please check your internet connection and try again";

struct HubServiceCalls : HubFixture {
    void send(const std::string& type) {
        runtime().enter([&] {
            rt::Event e(type);
            runtime().stage().dispatchEvent(e);
        });
    }
    std::vector<std::string> analyticsEvents() {
        std::vector<std::string> out;
        // rfind from position 0 is a test for the prefix, so other lines on the analytics channel
        // are left out.
        for (const auto& l : runtime().trace().channelLines("analytics"))
            if (l.rfind("event name=", 0) == 0) out.push_back(l);
        return out;
    }
    /// On the game screen with the hosted module loaded, the flag as given.
    void toGame(bool online) {
        start();
        run("wait 5000");
        if (online) run("reach 1 yes");
        run("tap root.tap_click\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
        // Drops the calls made while starting up and loading the module, so a test sees only those
        // its own events cause.
        calls.clear();
    }
};

TEST_F(HubServiceCalls, TheTenServiceEventsOnlineAndOffline) {
    // One event with everything expected of it; alert stands for the no-connection alert.
    struct Case {
        std::string type;
        bool online;
        std::vector<std::string> calls;
        std::vector<std::string> analytics;
        std::vector<std::string> links;
        bool alert;
    };
    const std::string more =
        "https://games.example.com/?utm_source=game&utm_medium=velvet_corridor_2_android&utm_campaign=android_more_games";
    // The default rating page ends in air. and the application id follows it directly, with no
    // separator added.
    const std::string rate = "market://details?id=air.com.example.kisshub";
    std::vector<Case> cases;
    // These six events act the same with or without a connection, so they are listed for both
    // states. The four after the loop need one: offline they make no service call, log nothing,
    // open no link and raise the alert instead.
    for (bool online : {true, false}) {
        cases.push_back({"SHOWTOPBANNER", online, {"alignBanner ALIGN_TOP ALIGN_CENTER", "showBanner"}, {}, {}, false});
        cases.push_back({"SHOWBOTBANNER", online, {"alignBanner ALIGN_BOTTOM ALIGN_CENTER", "showBanner"}, {}, {}, false});
        cases.push_back({"HIDEBANNER", online, {"hideBanner"}, {}, {}, false});
        cases.push_back({"CHECKINTERSTITIAL", online, {"checkInterstitial"}, {}, {}, false});
        cases.push_back({"HIDEYOYO", online, {}, {}, {}, false});
        cases.push_back({"SHOWYOYO", online, {"requestConfiguration"}, {}, {}, false});
    }
    cases.push_back({"SHOWMOREGAMES", true, {"resetBadge"}, {R"(event name="More Games")"}, {more}, false});
    cases.push_back({"RATEUS", true, {}, {R"(event name="Rate us")"}, {rate}, false});
    cases.push_back({"FEEDBACK", true, {}, {}, {}, false});
    cases.push_back({"ACHIEVEMENTS", true, {"showAchievement"}, {R"(event name="Achievements")"}, {}, false});
    for (const char* type : {"SHOWMOREGAMES", "RATEUS", "FEEDBACK", "ACHIEVEMENTS"})
        cases.push_back({type, false, {}, {}, {}, true});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + (c.online ? " online" : " offline"));
        driver.reset();
        std::filesystem::remove_all(dir);
        toGame(c.online);
        // Unlike the call list, the trace cannot be cleared here, so events logged on the way to
        // the game are counted and cut off before comparing.
        size_t analyticsBefore = analyticsEvents().size();
        send(c.type);
        EXPECT_EQ(calls, c.calls);
        std::vector<std::string> analytics = analyticsEvents();
        EXPECT_EQ(std::vector<std::string>(analytics.begin() + static_cast<long>(analyticsBefore), analytics.end()), c.analytics);
        EXPECT_EQ(driver->session().platform().application().openedLinks(), c.links);
        auto open = driver->session().platform().alerts().openAlerts();
        EXPECT_EQ(!open.empty() && open.back().title == kNoConnection, c.alert);
        // The popup must appear for FEEDBACK online and in no other case, so every other event
        // also proves that it leaves the popup closed.
        EXPECT_EQ(hub().childByName("FeedBackPopup") != nullptr, c.type == "FEEDBACK" && c.online);
        if (c.type == "HIDEYOYO" || c.type == "SHOWYOYO") {
            EXPECT_EQ(hub().placed("gs_StickerLoader")->visible(), c.type == "SHOWYOYO");
        }
    }
}

TEST_F(HubServiceCalls, TheHubsAddressesComeFromTheSettingsAndTheMoreGamesQueryIsAlwaysAppended) {
    writeSettings(R"({"moreGamesPage": "https://more.example.net/list/", "ratingPage": "store://rate?app=",
                      "reachabilityProbe": "https://probe.example.net/", "configServiceBase": "https://cfg.example.net",
                      "configGameId": "other_id"})");
    toGame(true);
    send("SHOWMOREGAMES");
    send("RATEUS");
    EXPECT_EQ(driver->session().platform().application().openedLinks(),
              (std::vector<std::string>{
                  "https://more.example.net/list/?utm_source=game&utm_medium=velvet_corridor_2_android&utm_campaign=android_more_games",
                  "store://rate?app=com.example.kisshub"}));
    EXPECT_TRUE(traced("reach", R"(start monitor=1 url="https://probe.example.net/")"));
    // Base and game id come from the settings written above, while the path /games/init and the
    // key game_id keep their defaults, so overriding some keys leaves the rest untouched.
    EXPECT_EQ(PackageClass::freqURL(hub().movie()), "https://cfg.example.net/games/init?game_id=other_id");
}

TEST_F(HubServiceCalls, TheDriverSendsServiceEventsAndAchievementKeysAsAModuleWould) {
    toGame(true);
    // service sends a stage event and host unlock passes a key straight to the host, so the same
    // handling can be driven from a script without a module's own code.
    run("service SHOWBOTBANNER\nhost unlock ACH_14");
    EXPECT_EQ(calls, (std::vector<std::string>{"alignBanner ALIGN_BOTTOM ALIGN_CENTER", "showBanner", "unlock ACH_14"}));
    EXPECT_TRUE(traced("hub", R"(unlock-achievement key="ACH_14")"));
}

TEST_F(HubServiceCalls, WithoutAlertSupportAnOfflineRequestDoesNothingAtAll) {
    writeSettings(R"({"alertsSupported": false})");
    toGame(false);
    // With alerts unsupported, the four events that need a connection have no way to report its
    // absence, and must neither call a service nor open a link instead.
    for (const char* type : {"SHOWMOREGAMES", "RATEUS", "FEEDBACK", "ACHIEVEMENTS"}) send(type);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(driver->session().platform().alerts().openAlerts().empty());
    EXPECT_TRUE(driver->session().platform().application().openedLinks().empty());
}

TEST_F(HubServiceCalls, MoreGamesStopsTheEventOnlineAndOffline) {
    for (bool online : {true, false}) {
        driver.reset();
        std::filesystem::remove_all(dir);
        toGame(online);
        int later = 0;
        // Added to the same stage once the hub is running, this listener counts the events that
        // still get through. Zero means the hub ended the event before its turn, in both
        // connection states.
        runtime().stage().addEventListener("SHOWMOREGAMES",
                                           rt::Handler::fn(runtime().stage(), "later", [&](rt::Event&) { ++later; }));
        send("SHOWMOREGAMES");
        EXPECT_EQ(later, 0) << (online ? "online" : "offline");
    }
}

TEST_F(HubServiceCalls, TheFeedbackPopupLiesOnTopOfTheHubAndATapClosesIt) {
    toGame(true);
    send("FEEDBACK");
    ASSERT_NE(hub().childByName("FeedBackPopup"), nullptr);
    // The last child is drawn on top, so this is what puts the popup above the game.
    EXPECT_EQ(hub().childAt(hub().numChildren() - 1)->name(), "FeedBackPopup");
    run("tap root.FeedBackPopup.panel");
    EXPECT_EQ(hub().childByName("FeedBackPopup"), nullptr);
    EXPECT_EQ(label(), "gameScreen");
}

}  // namespace
}  // namespace hub::test
