/*
 * Runs the hub through the application driver with HubServicesImpl behind it, so ads,
 * achievements, push and links are tested together rather than alone. Tests act through driver
 * commands such as taps, waits and scripted replies, or by dispatching an event on the stage, and
 * read the outcome mostly from the trace. Since one trace collects the lines of the different
 * services, the order between services can be checked as well. Settings must be written before
 * startReal(), and requests are numbered from the start of the run, so an additional one shifts
 * later ids.
 */
#include "services/hub_services_impl.h"

#include "runtime/display/bitmap.h"
#include "runtime/web/scripted_web_client.h"
#include "services/ad_helper.h"
#include "services/services_settings.h"
#include "tests/hub/hub_fixture.h"
#include "tests/runtime/web/test_images.h"

namespace services::test {
namespace {

constexpr const char* kConfig = R"(https://config.example.com/games/init?game_id=wnz3_android)";

// One line, as the driver's web reply takes it.
const std::string kReply =
    R"({"result":{"interstitial_freq":1,)"
    R"("ingame_promo":{"image_url":"https://img.example.com/p.png","click_url":"https://promo.example.com","campaign":"spring"},)"
    R"("more_games":{"one":{"campaign":"c1","image_url":"https://img.example.com/1.png","click_url":"https://one.example.com"},)"
    R"("two":{"campaign":"c2","image_url":"https://img.example.com/2.png","click_url":"https://two.example.com"},)"
    R"("three":{"campaign":"c3","image_url":"https://img.example.com/3.png","click_url":"https://three.example.com"}}}})";

/// The hub through the driver, with the real services behind it.
struct HubWithServices : hub::test::HubFixture {
    // Starts the session with the setting keys of both the hub and the services. The settings file
    // is named only if it exists at this moment, so writeSettings has to come first. The factory
    // receives the movie, builds the services on it and hands their ownership to the hub.
    void startReal() {
        app::SessionOptions o{.dataDir = dir, .modulesDir = KISSHUB_FIXTURE_MODULES, .settingKeys = hub::hubSettingKeys()};
        for (const auto& k : servicesSettingKeys()) o.settingKeys.push_back(k);
        if (std::filesystem::exists(dir / "settings.json")) o.settingsFile = dir / "settings.json";
        driver = std::make_unique<app::Driver>(
            o, [](rt::Movie& m) { return hub::makeHub(m, std::make_unique<HubServicesImpl>(m)); }, out);
    }
    // Casting to a reference throws if the client is not the scripted one, so a wrong set-up shows
    // at once instead of as a null pointer later.
    rt::ScriptedWebClient& web() { return dynamic_cast<rt::ScriptedWebClient&>(driver->session().platform().web().client()); }
    // Answers the first pending request for this address and lets the driver move on by 1 so that
    // the reply is handled. It returns straight away because the list it is walking may have
    // changed by then. A failed assertion leaves only this function; the calling test goes on.
    void answer(const std::string& url, const std::string& bytes) {
        for (const auto& p : web().pending())
            if (p.url == url) {
                ASSERT_TRUE(web().replyBytes(p.id, bytes));
                run("wait 1");
                return;
            }
        FAIL() << "no pending request for " << url;
    }
    /// Trace lines from `from` on, as "channel details", of the channels that the services touch.
    std::vector<std::string> serviceLines(size_t from = 0) {
        std::vector<std::string> out;
        const auto& all = runtime().trace().lines();
        for (size_t i = from; i < all.size(); ++i) {
            const auto& l = all[i];
            for (const char* c : {"reach", "push", "store", "gameservice", "video", "banner", "web", "link", "analytics", "frame"})
                if (l.channel == c) out.push_back(l.channel + " " + l.details);
        }
        return out;
    }
    // Dispatches on the stage from within the runtime, so tests can raise a game's service events
    // without a game that sends them.
    void send(const std::string& type) {
        runtime().enter([&] {
            rt::Event e(type);
            runtime().stage().dispatchEvent(e);
        });
    }
};

TEST_F(HubWithServices, StartUpCallsTheServicesInTheHubsOrder) {
    startReal();
    // The whole list is compared, so order and number both count. The banner is created and placed
    // at the top centre, then loaded and at once hidden; it stays out of sight until a later
    // screen shows it. The configuration request goes out between placing and loading, and is
    // number 1.
    EXPECT_EQ(serviceLines(), (std::vector<std::string>{
                                  R"(store write movie="hub" name="LevelData" flush=1)",
                                  R"(frame movie="hub" frame=1 label="splash")",
                                  R"(reach start monitor=1 url="https://www.example.org/")",
                                  "push register",
                                  R"(store write movie="hub" name="achievements" flush=1)",
                                  "gameservice sign-in",
                                  "video start flags=0",
                                  R"(banner create unit="5d1c9e7a0b3f4628a1e7c0d9b2f64a13" size=320x50)",
                                  "banner position x=480 y=0",
                                  std::string("web get id=1 url=\"") + kConfig + "\"",
                                  "banner load",
                                  "banner hide",
                              }));
}

TEST_F(HubWithServices, ATabletGetsTheTabletUnit) {
    // The setting has to be on disk before the start, because the banner and its unit are created
    // during start-up.
    writeSettings(R"({"dpi": 100})");
    startReal();
    EXPECT_TRUE(traced("banner", R"(create unit="2b6e0f8d94c1437aa5d2e6f01c9b8e47")"));
}

TEST_F(HubWithServices, AConfigurationReplyFillsTheTilesAndTheSticker) {
    startReal();
    // 3 x 2 pixels with 4 bytes each make the 24 bytes.
    const std::string png = rt::test::pngRgba(3, 2, std::vector<std::uint8_t>(24, 128));
    run("reach 1 yes");
    // The reply has to arrive before the first screen opens, as the tiles take their images from
    // the entries it fills. It also sets the ad frequency to 1, on which the ad break further down
    // relies.
    run("web reply next " + std::string(kReply));
    answer("https://img.example.com/p.png", png);  // prefetched on the reply, online or not
    run("wait 5000\ntap root.tap_click");
    // The tile images are requested only after the tap has opened the first screen; asked for
    // earlier, answer() would find no pending request and fail.
    for (int n = 1; n <= 3; ++n) answer("https://img.example.com/" + std::to_string(n) + ".png", png);
    for (int n = 0; n < 3; ++n) {
        auto* holder = dynamic_cast<rt::Container*>(hub().find("levelSelect.firstScreen.cp_mc.holder_" + std::to_string(n)));
        ASSERT_NE(holder, nullptr);
        // The second child, at index 1, is the loaded picture; a tile still waiting for its image
        // has fewer children. Holders count from 0 and image addresses from 1, so holder_2 shows
        // 3.png and is reported as "Also Play 3".
        EXPECT_EQ(holder->numChildren(), 2) << n;
        EXPECT_NE(dynamic_cast<rt::Bitmap*>(holder->childAt(1)), nullptr) << n;
    }
    run("tap root.levelSelect.firstScreen.cp_mc.holder_2.#1");  // on its picture: an empty tile takes no tap
    EXPECT_TRUE(traced("link", R"(open url="https://three.example.com")"));
    EXPECT_TRUE(traced("analytics", R"(event name="Also Play 3" params={"Property":"c3"})"));

    run("tap root.levelSelect.firstScreen.game1_btn\nwait 1");
    ASSERT_EQ(hub().placed("gs_StickerLoader")->numChildren(), 1) << "the prefetched picture";
    run("tap root.gameContainer.loader.hostedRoot");  // an ad break with frequency 1, then SHOWYOYO
    EXPECT_TRUE(traced("video", "show-interstitial"));
    EXPECT_TRUE(hub().placed("gs_StickerLoader")->visible());
    run("tap root.gs_StickerLoader");
    EXPECT_TRUE(traced("analytics", R"(event name="Yoyo Clicked" params={"Property":"spring"})"));
    EXPECT_TRUE(traced("link", R"(open url="https://promo.example.com")"));
}

TEST_F(HubWithServices, AGameButtonSendsOneConfigurationRequestAndHidesTheBannerBeforeTheGameScreen) {
    startReal();
    run("wait 5000\ntap root.tap_click");
    EXPECT_TRUE(driver->session().platform().banner().visible());
    // Taken just before the tap, which leaves out the start-up request with id 1. The one the
    // button sends is id 2.
    size_t from = runtime().trace().lines().size();
    run("tap root.levelSelect.firstScreen.game1_btn");
    std::vector<std::string> after = serviceLines(from);
    std::vector<std::string> wanted = {std::string("web get id=2 url=\"") + kConfig + "\"",
                                       R"(analytics event name="Select - GS")", "banner hide",
                                       R"(frame movie="hub" frame=4 label="gameScreen")"};
    // Lines are filtered down to the wanted ones, but any web get is kept whether wanted or not. A
    // second configuration request would therefore lengthen the list and fail the comparison,
    // while unrelated lines don't matter.
    std::vector<std::string> seen;
    for (const auto& l : after)
        if (std::find(wanted.begin(), wanted.end(), l) != wanted.end() || l.rfind("web get", 0) == 0) seen.push_back(l);
    EXPECT_EQ(seen, wanted);
    EXPECT_FALSE(driver->session().platform().banner().visible());
}

TEST_F(HubWithServices, ServiceEventsReachTheRealServices) {
    writeSettings(R"({"applicationId": "com.example.love"})");
    startReal();
    run("reach 1 yes\nwait 5000\ntap root.tap_click\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
    struct Step {
        std::string event;
        std::vector<std::string> lines;  // the services' trace lines the event leads to
    };
    const std::string more =
        "https://games.example.com/?utm_source=game&utm_medium=velvet_corridor_2_android&utm_campaign=android_more_games";
    // The steps share one run and build on each other. The request of SHOWYOYO is number 3 because
    // start-up and the game button sent the first two. CHECKINTERSTITIAL leaves no line since no
    // configuration reply has come, which keeps the frequency at 0. RATEUS puts "air." before the
    // applicationId setting: com.example.love becomes air.com.example.love.
    for (const Step& s : std::vector<Step>{
             {"SHOWBOTBANNER", {"banner position x=480 y=335", "banner show"}},
             {"HIDEBANNER", {"banner hide"}},
             {"SHOWTOPBANNER", {"banner position x=480 y=0", "banner show"}},
             {"CHECKINTERSTITIAL", {}},
             {"SHOWYOYO", {std::string("web get id=3 url=\"") + kConfig + "\""}},
             {"RATEUS", {R"(analytics event name="Rate us")", R"(link open url="market://details?id=air.com.example.love")"}},
             {"SHOWMOREGAMES",
              {R"(analytics event name="More Games")", "link open url=\"" + more + "\"",
               R"(store write movie="hub" name="gcmSO" flush=1)"}},
             {"ACHIEVEMENTS",
              {"gameservice is-signed-in answer=false", "gameservice sign-in", R"(analytics event name="Achievements")"}},
         }) {
        size_t from = runtime().trace().lines().size();
        send(s.event);
        EXPECT_EQ(serviceLines(from), s.lines) << s.event;
    }
    // The ACHIEVEMENTS step found no one signed in, so it only asked for a sign-in. The wish to
    // see the screen is remembered until this answer arrives.
    run("gameservice signin ok");
    EXPECT_TRUE(traced("gameservice", "show-achievements signed-in=true")) << "the screen opens after the sign-in it asked for";
}

TEST_F(HubWithServices, DeactivationTakesTheShownBannerDownAndActivationBringsItBackAfterTheHub) {
    startReal();
    run("wait 5000\ntap root.tap_click");
    size_t from = runtime().trace().lines().size();
    run("deactivate\nactivate");
    std::vector<std::string> seen;
    for (const auto& l : serviceLines(from))
        if (l.rfind("banner", 0) == 0 || l.rfind("analytics session", 0) == 0) seen.push_back(l);
    // The hub reacts first in both directions: the session ends before the banner goes down and
    // starts before it returns. The order is the same, not mirrored, on the way back.
    EXPECT_EQ(seen, (std::vector<std::string>{"analytics session-end", "banner hide", "analytics session-start", "banner show"}));
}

TEST_F(HubWithServices, KeysEarnedSignedOutAreSentAfterTheNextRunsSignIn) {
    startReal();
    run("wait 5000\ntap root.tap_click\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
    run("tap root.gameContainer.loader.hostedRoot");  // relays ACH_7 while the start-up sign-in is unanswered
    // The key was earned, but the sign-in is still open, so it is recorded and not sent.
    EXPECT_FALSE(traced("gameservice", "unlock id="));
    hub().unlockAchievement("ACH_99");
    EXPECT_TRUE(traced("services", R"(unknown-achievement key="ACH_99")"));
    run("restart");
    // The record survives the restart, yet starting again is not enough to send it. The key waits
    // for a successful sign-in and then goes out exactly once.
    EXPECT_FALSE(traced("gameservice", "unlock id="));
    run("gameservice signin ok");
    EXPECT_EQ(count("gameservice", R"(unlock id="CgkIexample00EAIBw")"), 1u);
}

TEST_F(HubWithServices, PushRegistersTheTokenAndAnInvocationOpensItsAddress) {
    startReal();
    // One run covers two separate paths: the token leads to a request to the device service, and
    // the invocation leads to an opened link.
    run("push token tok-1\ninvoke openUrl {\"badge\":3,\"open_url\":\"https://open.example.com\"}");
    EXPECT_TRUE(traced("web", R"(url="https://devices.example.net/android_devices/add?&registration_id=tok-1)"
                              R"(&app_id=73&app_version=1.0&apns_env=production")"));
    EXPECT_TRUE(traced("link", R"(open url="https://open.example.com")"));
    // The first run never got an answer to its request. The token was stored all the same, so
    // reporting it again after the restart sends nothing.
    run("restart\npush token tok-1");
    EXPECT_EQ(count("web", "android_devices"), 0u) << "the same token again: no request in the new run";
}

}  // namespace
}  // namespace services::test
