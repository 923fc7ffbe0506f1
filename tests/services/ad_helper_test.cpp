/*
 * Checks AdHelper, whose state is held per movie and reached through statics(): the interstitial
 * frequency, the three cross-promotion entries, the in-game promotion and the banner flag.
 * Configuration replies enter either as text given straight to getInterstitialValue or through a
 * scripted web request, and they decide what later ad breaks and promotion getters give. Results
 * are read from that state, from the platform's banner and from the trace, where the video channel
 * belongs to the second ad network. Tests that run a table either boot again for each case or
 * restore the shared state by hand, since replies leave untouched what they don't mention.
 */
#include "services/ad_helper.h"

#include "runtime/display/stage.h"
#include "tests/runtime/web/test_images.h"
#include "tests/services/services_fixture.h"

namespace services::test {
namespace {

constexpr const char* kUrl = "https://config.example.com/games/init?game_id=wnz3_android";

// The argument is pasted in as JSON text, not quoted, so a string value must bring its own quotes:
// reply("{}") gives {"result":{}}.
std::string reply(const std::string& result) { return R"({"result":)" + result + "}"; }

std::string promo(const std::string& image) {
    return reply(R"({"interstitial_freq":3,"ingame_promo":{"image_url":")" + image +
                 R"(","click_url":"https://promo.example.com/go","campaign":"spring"}})");
}

// The frequency of 5 is used by no fallback: an unparsable reply gives 3 and a missing value gives
// 0. A test that still finds 5 therefore knows that the earlier reply was kept.
const std::string kThreeEntries = reply(R"({"interstitial_freq":5,"more_games":{
    "one":{"campaign":"c1","image_url":"https://img.example.com/1.png","click_url":"https://one.example.com"},
    "two":{"campaign":"c2","image_url":"https://img.example.com/2.png","click_url":"https://two.example.com"},
    "three":{"campaign":"c3","image_url":"https://img.example.com/3.png","click_url":"https://three.example.com"}}})");

// Adds short ways to the movie's ad state and banner. Both are looked up on each call rather than
// kept, because some tests boot again halfway and a kept reference would belong to the earlier
// run.
struct AdHelperTest : ServicesFixture {
    AdHelper::Statics& s() { return AdHelper::statics(*movie); }
    rt::BannerAds& banner() { return platform().banner(); }
    void createBanner() {
        AdHelper::createBanner(*movie, &runtime->stage(), "unit", rt::BannerAds::kStandardSize);
    }
    /// One ad break: what the second network was asked for ("-" for nothing).
    std::string adBreak() {
        // The trace only grows during a test, so remembering its length limits the result to the
        // lines this one break added.
        size_t before = lines("video").size();
        AdHelper::checkInterstitial(*movie);
        std::string asked;
        const std::vector<std::string> video = lines("video");
        for (size_t i = before; i < video.size(); ++i) {
            const std::string& l = video[i];
            if (l == "fetch-video") asked += "F";
            if (l.rfind("show-video", 0) == 0) asked += "V";
            if (l == "show-interstitial") asked += "I";
        }
        // A break that asks for nothing still yields one character. Joined results therefore show
        // the position of each break: "-FI" means nothing, then a fetch, then an interstitial.
        return asked.empty() ? "-" : asked;
    }
};

// A break raises the count, fetches a video when the count is one below the frequency, and shows
// an ad and starts counting again when it equals the frequency. With 3 the counts 1, 2, 3 give
// "-", "F", "I". With 1 the fetch would need a count of 0, which no break has. The comparison is
// for equality, so four breaks before a frequency of 3 arrives put the count at 4 and nothing is
// shown any more.
TEST_F(AdHelperTest, AdBreaksFetchAndShowOnlyWhenTheCountEqualsTheFrequency) {
    struct Case {
        std::vector<std::string> steps;  // a reply to apply, or "break"
        std::string shown;               // what each ad break asked for
        std::string what;
    };
    const std::string b = "break";
    const std::vector<Case> cases = {
        {{reply(R"({"interstitial_freq":3})"), b, b, b, b, b, b}, "-FI-FI", "frequency 3"},
        {{reply(R"({"interstitial_freq":2})"), b, b, b, b}, "FIFI", "frequency 2: the first break fetches"},
        {{reply(R"({"interstitial_freq":1})"), b, b, b}, "III", "frequency 1 never fetches"},
        {{b, b, b, b, b}, "-----", "frequency 0 until the first reply"},
        {{b, b, b, b, reply(R"({"interstitial_freq":3})"), b, b, b, b, b, b}, "----------", "a count past the frequency"},
        {{b, reply(R"({"interstitial_freq":3})"), b, b, b}, "-FI-", "a reply never changes the count"},
        {{reply(R"({"interstitial_freq":"3"})"), b, b, b}, "-FI", "a numeric text"},
        {{reply(R"({"interstitial_freq":" 2 "})"), b, b}, "FI", "a numeric text with blanks"},
        {{"not json", b, b, b}, "-FI", "an unparsable reply counts as 3"},
        {{reply(R"({"interstitial_freq":"often"})"), b, b, b}, "---", "a text that is no number counts as 0"},
        {{reply(R"({"interstitial_freq":null})"), b, b, b}, "---", "null counts as 0"},
        {{reply("{}"), b, b, b}, "---", "a missing frequency counts as 0"},
        {{R"({"other":1})", b, b, b}, "---", "a reply without result"},
        {{"[3]", b, b, b}, "---", "JSON that is no object"},
        {{reply(R"({"interstitial_freq":2.5})"), b, b, b}, "---", "a fraction is never equalled"},
        {{reply(R"({"interstitial_freq":5})"), "not json", b, b, b}, "-FI", "not JSON after frequency 5"},
    };
    for (const Case& c : cases) {
        // The expected texts assume a count that starts at zero and a frequency that no reply has
        // set yet, so every case needs a fresh run.
        boot();
        std::string shown;
        for (const std::string& step : c.steps) {
            // Anything that is not the word "break" is taken as a reply and applied at once,
            // without a web request.
            if (step == b) shown += adBreak();
            else AdHelper::getInterstitialValue(*movie, step);
        }
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST_F(AdHelperTest, TheShowingBreakPlaysAVideoWhenOneIsAvailableElseTheInterstitial) {
    // With a frequency of 1 each break is a showing one, so the two breaks below differ only in
    // whether a video is available.
    AdHelper::getInterstitialValue(*movie, reply(R"({"interstitial_freq":1})"));
    EXPECT_EQ(adBreak(), "I");
    platform().video().setVideoAvailable(true);
    EXPECT_EQ(adBreak(), "V");
    EXPECT_EQ(count("video", "show-interstitial"), 1u) << "a video takes the place of the interstitial";
}

TEST_F(AdHelperTest, AlignmentPlacesTheBannerInScreenPixels) {
    struct Case {
        std::string v, h;
        double x, y;
    };
    createBanner();  // 1280 x 720 full screen, a 320 x 50 creative
    // The rows run in order on one banner, and the last two depend on the row before them. The
    // unknown vertical finds y at 335 and leaves it there. The unknown horizontal finds x at 0 and
    // yet ends at 480, so it is treated as centred and not as "keep". The numbers are (1280 - 320)
    // / 2 = 480, 1280 - 320 = 960 and (720 - 50) / 2 = 335.
    for (const Case& c : std::vector<Case>{{"ALIGN_TOP", "ALIGN_CENTER", 480, 0},
                                           {"ALIGN_BOTTOM", "ALIGN_CENTER", 480, 335},  // half the free height
                                           {"ALIGN_TOP", "ALIGN_LEFT", 0, 0},
                                           {"ALIGN_BOTTOM", "ALIGN_RIGHT", 960, 335},
                                           {"ALIGN_MIDDLE", "ALIGN_LEFT", 0, 335},  // another vertical keeps its place
                                           {"ALIGN_TOP", "ALIGN_NOWHERE", 480, 0}}) {
        AdHelper::alignBanner(*movie, c.v, c.h);
        EXPECT_EQ(banner().x(), c.x) << c.v << " " << c.h;
        EXPECT_EQ(banner().y(), c.y) << c.v << " " << c.h;
    }
}

TEST_F(AdHelperTest, ALoadedCreativeOfAnotherSizeIsReplacedUnderTheLastAlignment) {
    createBanner();
    AdHelper::alignBanner(*movie, AdHelper::ALIGN_BOTTOM, AdHelper::ALIGN_CENTER);
    // The network may deliver another size than the one asked for. The last alignment is then
    // worked out again with the new size: (1280 - 728) / 2 = 276 and (720 - 90) / 2 = 315. Keeping
    // the old position would leave the wider creative off centre.
    banner().reportLoaded(rt::BannerSize{728, 90});
    EXPECT_EQ(banner().size(), (rt::BannerSize{728, 90}));
    EXPECT_EQ(banner().x(), 276);
    EXPECT_EQ(banner().y(), 315);
    banner().reportFailed("no fill");
    banner().reportClicked();
    EXPECT_EQ(banner().x(), 276) << "failures and clicks are not acted on";
}

TEST_F(AdHelperTest, WithoutAStageOnlyTheSecondNetworkStartsAndBannerCallsDoNothing) {
    // Without a stage the second network is still started, but no banner is created, so the four
    // calls below have nothing to act on.
    AdHelper::createBanner(*movie, nullptr, "unit", rt::BannerAds::kStandardSize);
    EXPECT_EQ(lines("video"), std::vector<std::string>{"start flags=0"});
    AdHelper::alignBanner(*movie, AdHelper::ALIGN_TOP, AdHelper::ALIGN_CENTER);
    AdHelper::loadBanner(*movie);
    AdHelper::showBanner(*movie);
    AdHelper::hideBanner(*movie);
    EXPECT_TRUE(lines("banner").empty());
    // hideBanner was called just above, yet the flag stays false: without a banner the call must
    // not even record that it was hidden.
    EXPECT_FALSE(s().bannerHidden);
    EXPECT_FALSE(runtime->trace().contains("video", "71c4e0a8")) << "the publisher id is a secret";
}

// Deactivation sets bannerHidden, just as hideBanner does, so that flag alone can't tell
// activation whether to show the banner again. The case that was shown and the one that was hidden
// both have it set before "activate" but must end differently.
TEST_F(AdHelperTest, DeactivationTakesOnlyAShownBannerDownAndActivationBringsItBack) {
    struct Case {
        bool shown;
        std::vector<std::string> steps;
        bool visibleAfter;
    };
    // The row with two deactivations is the delicate one: the second finds the banner already down
    // and must not forget that it was shown before the first. The rows with a lone or repeated
    // activation check that nothing changes when there is no banner to bring back.
    for (const Case& c : std::vector<Case>{{true, {"deactivate"}, false},
                                           {true, {"deactivate", "activate"}, true},
                                           {true, {"deactivate", "deactivate", "activate"}, true},
                                           {true, {"activate"}, true},
                                           {false, {"deactivate", "activate"}, false},
                                           {false, {"activate"}, false},
                                           {true, {"deactivate", "activate", "activate"}, true}}) {
        boot();
        createBanner();
        AdHelper::alignBanner(*movie, AdHelper::ALIGN_BOTTOM, AdHelper::ALIGN_CENTER);
        c.shown ? AdHelper::showBanner(*movie) : AdHelper::hideBanner(*movie);
        std::string path = c.shown ? "shown:" : "hidden:";
        for (const std::string& step : c.steps) {
            path += " " + step;
            step == "activate" ? platform().application().activate() : platform().application().deactivate();
        }
        EXPECT_EQ(banner().visible(), c.visibleAfter) << path;
        EXPECT_EQ(s().bannerHidden, !c.visibleAfter) << path;
        // Hiding and showing must not move the banner: 335 is the bottom position set before the
        // steps.
        EXPECT_EQ(banner().y(), 335) << "the banner keeps its place: " << path;
    }
}

TEST_F(AdHelperTest, CreateInterstitialSeedsTheStoreLinksAndSendsOneRequest) {
    AdHelper::createInterstitial(*movie, kUrl);
    const std::string links[] = {"https://store.example.com/apps/details?id=com.example.game1",
                                 "https://store.example.com/apps/details?id=com.example.game2",
                                 "https://store.example.com/apps/details?id=com.example.game3"};
    // Only the link is seeded; campaign and image stay empty. The entries are filled before any
    // reply has come, so there is something to open even if the request never succeeds.
    for (size_t n = 0; n < 3; ++n) EXPECT_EQ(s().crossPromotion[n], (hub::CrossPromotionEntry{.click_url = links[n]}));
    ASSERT_EQ(web().pending().size(), 1u);
    EXPECT_EQ(web().pending()[0].url, kUrl);
    replyNext(kThreeEntries);
    EXPECT_EQ(s().interstitialFrequency, 5);
    // Index 1 holds the entry named "two": the reply's names map to positions 0 to 2. The whole
    // entry is replaced, link included, so nothing of the seeded one is left.
    EXPECT_EQ(s().crossPromotion[1],
              (hub::CrossPromotionEntry{"c2", "https://img.example.com/2.png", "https://two.example.com", ""}));
}

TEST_F(AdHelperTest, AFailedRequestChangesNothing) {
    AdHelper::createInterstitial(*movie, kUrl);
    // This reply is applied directly, after the seeding, so the state differs from the defaults. A
    // failure that reset the entries or the frequency would therefore be noticed.
    AdHelper::getInterstitialValue(*movie, kThreeEntries);
    auto before = s().crossPromotion;
    AdHelper::getInterstitialCount(*movie, kUrl);
    AdHelper::getInterstitialCount(*movie, kUrl);
    // One failure has an HTTP status and the other has status 0 for no connection; both must leave
    // the last good configuration in place.
    ASSERT_TRUE(web().fail(web().pending()[0].id, 500, "server error"));
    ASSERT_TRUE(web().fail(web().pending()[1].id, 0, "offline"));
    deliver();
    EXPECT_EQ(s().interstitialFrequency, 5);
    EXPECT_EQ(s().crossPromotion, before);
}

TEST_F(AdHelperTest, RepliesApplyWhatTheyHoldAndKeepTheRest) {
    AdHelper::getInterstitialValue(*movie, kThreeEntries);
    // The two snapshots must be taken in this order, as createInterstitial writes the seeded links
    // over whatever the entries held. Afterwards each entry in the table is expected to equal its
    // counterpart in one of the two.
    const hub::CrossPromotionEntries full = s().crossPromotion;
    AdHelper::createInterstitial(*movie, kUrl);
    const hub::CrossPromotionEntries defaults = s().crossPromotion;
    struct Case {
        std::string reply;
        std::array<bool, 3> replaced;  // entry n is the one of kThreeEntries, else the default
        std::string link, campaign;
        std::string what;
    };
    const std::vector<Case> cases = {
        {kThreeEntries, {true, true, true}, "", "", "three entries"},
        {"not json", {false, false, false}, "", "", "an unparsable reply"},
        {reply(R"({"interstitial_freq":5})"), {false, false, false}, "", "", "no more_games"},
        {reply(R"({"more_games":{"two":{"campaign":"c2","image_url":"https://img.example.com/2.png",)"
               R"("click_url":"https://two.example.com"}}})"),
         {false, true, false}, "", "", "only the second entry"},
        {reply(R"({"more_games":{"one":null,"two":"x"}})"), {false, false, false}, "", "", "entries that are no objects"},
        {reply(R"({"ingame_promo":{"click_url":"https://promo.example.com/go","campaign":7}})"), {false, false, false},
         "https://promo.example.com/go", "", "a promotion without image, its campaign no text"},
        {reply(R"({"ingame_promo":"soon"})"), {false, false, false}, "", "", "a promotion that is no object"},
    };
    for (const Case& c : cases) {
        // The state is put back by hand instead of booting again. Without this, a case that leaves
        // an entry alone would find the value of the case before it: after the first row all three
        // entries are the replaced ones.
        s().crossPromotion = defaults;
        s().ingame_promo_link = s().ingame_promo_campaign = "";
        AdHelper::getInterstitialValue(*movie, c.reply);
        // An entry is judged on its own, so a reply that holds only "two" gives false, true,
        // false: the seeded link, the new entry, the seeded link.
        for (size_t n = 0; n < 3; ++n)
            EXPECT_EQ(s().crossPromotion[n], c.replaced[n] ? full[n] : defaults[n]) << c.what << ", entry " << n;
        EXPECT_EQ(s().ingame_promo_link, c.link) << c.what;
        EXPECT_EQ(s().ingame_promo_campaign, c.campaign) << c.what;
    }
    // Checked once after the whole table, which works because the loader is not among the things
    // put back per case: one created by any row would still be there.
    EXPECT_EQ(AdHelper::getPromoImage(*movie), nullptr) << "no image address was named, so nothing was fetched";
    EXPECT_EQ(count("web", "image id="), 0u);
}

TEST_F(AdHelperTest, APromotionImageIsFetchedOnEveryReplyThatNamesOneAndTheNewestWins) {
    const std::string png = rt::test::pngRgba(1, 1, {255, 0, 0, 255});
    AdHelper::getInterstitialValue(*movie, promo("https://img.example.com/p.png"));
    EXPECT_EQ(AdHelper::getPromoLink(*movie), "https://promo.example.com/go");
    EXPECT_EQ(s().ingame_promo_campaign, "spring");
    ASSERT_NE(AdHelper::getPromoImage(*movie), nullptr);
    // The loader exists as soon as the reply names an image, while its content stays null until
    // the bytes have arrived and been decoded. Callers have to check both.
    EXPECT_EQ(AdHelper::getPromoImage(*movie)->content, nullptr) << "not loaded yet";
    AdHelper::getInterstitialValue(*movie, promo("https://img.example.com/p.png"));
    EXPECT_EQ(count("web", "image id="), 2u) << "fetched again, same address";
    // Two requests were made but one is pending, so replacing the loader also withdraws its
    // request. The answer given below can only reach the newer loader.
    EXPECT_EQ(web().pending().size(), 1u) << "the new loader replaced the old one";
    ASSERT_TRUE(answer("https://img.example.com/p.png", png));
    ASSERT_NE(AdHelper::getPromoImage(*movie)->content, nullptr);
    EXPECT_EQ(AdHelper::getPromoImage(*movie)->content->width, 1);

    for (const std::string& other : {reply(R"({"interstitial_freq":2})"), std::string("not json")}) {
        AdHelper::getInterstitialValue(*movie, other);
        EXPECT_NE(AdHelper::getPromoImage(*movie)->content, nullptr) << "a reply without a promotion keeps the image: " << other;
        EXPECT_EQ(AdHelper::getPromoLink(*movie), "https://promo.example.com/go") << other;
        EXPECT_EQ(s().ingame_promo_campaign, "spring") << other;
    }

    // Naming another image drops the picture that was loaded before, even though the new one turns
    // out to be unreadable. The old picture does not come back as a fallback.
    AdHelper::getInterstitialValue(*movie, promo("https://img.example.com/q.gif"));
    ASSERT_TRUE(answer("https://img.example.com/q.gif", "<html>not a picture</html>"));
    ASSERT_NE(AdHelper::getPromoImage(*movie), nullptr);
    EXPECT_EQ(AdHelper::getPromoImage(*movie)->content, nullptr) << "a failed load leaves a loader without an image";
}

}  // namespace
}  // namespace services::test
