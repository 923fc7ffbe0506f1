/*
 * Plays both sides of a banner: the app's calls, which change its state and leave trace lines, and
 * the driver's reports, which come back to listeners as events. Creating, loading and showing are
 * separate steps, and the size of the creative is kept apart from the size of the banner.
 */
#include "runtime/platform/banner_ads.h"

#include "tests/runtime/platform/report_probe.h"

namespace rt::test {
namespace {

struct BannerAdsTest : ReportFixture {
    BannerAds banner{runtime};
};

TEST_F(BannerAdsTest, CallsAreRecordedAndShapeTheBanner) {
    EXPECT_FALSE(banner.created());
    banner.create("5d1c9e7a0b3f4628a1e7c0d9b2f64a13", BannerAds::kStandardSize);
    EXPECT_TRUE(banner.created());
    EXPECT_FALSE(banner.visible()) << "a new banner is not on the screen";
    EXPECT_EQ(banner.creativeSize(), (BannerSize{320, 50}));
    banner.load();
    banner.setPosition(480, 335);
    banner.setWidth(468);
    banner.setHeight(60.5);
    banner.show();
    EXPECT_TRUE(banner.visible());
    banner.hide();
    EXPECT_FALSE(banner.visible());
    // Width and height are set one at a time and replace the created 320x50, with the fraction in
    // 60.5 kept.
    EXPECT_EQ(banner.size(), (BannerSize{468, 60.5}));
    EXPECT_EQ(banner.creativeSize(), (BannerSize{320, 50})) << "resizing the banner leaves its creative";
    EXPECT_EQ(lines("banner"), (std::vector<std::string>{R"(create unit="5d1c9e7a0b3f4628a1e7c0d9b2f64a13" size=320x50)",
                                                        "load", "position x=480 y=335", "width 468", "height 60.5",
                                                        "show", "hide"}));
}

TEST_F(BannerAdsTest, ScriptedReportsArriveAsEventsInsideEnter) {
    banner.create("unit", BannerAds::kStandardSize);
    // The listener reads the creative size while the event is being delivered, so a log entry of
    // 300 proves the banner was updated before its listeners ran.
    banner.addEventListener(BannerAds::kBannerLoaded, logs("loaded", [&](Event& e) {
        return e.type() + " " + std::to_string(static_cast<int>(banner.creativeSize().width));
    }));
    // The cast relies on the failure event being a TextEvent whose text is the reported reason.
    banner.addEventListener(BannerAds::kBannerFailed,
                            logs("failed", [](Event& e) { return e.type() + " " + static_cast<TextEvent&>(e).text; }));
    banner.addEventListener(BannerAds::kBannerClicked, logs("clicked"));

    // A report without a size leaves the creative as created, so this one logs 320 and the next
    // one logs 300.
    banner.reportLoaded();
    banner.reportLoaded(BannerSize{300, 250});
    banner.reportFailed("no fill");
    banner.reportClicked();
    EXPECT_EQ(joined(), "bannerLoaded 320 script bannerLoaded 300 script bannerFailed no fill script bannerClicked script");
    EXPECT_EQ(banner.creativeSize(), (BannerSize{300, 250}));
    EXPECT_EQ(lines("banner").back(), "clicked");
    EXPECT_TRUE(runtime.trace().contains("banner", R"(failed reason="no fill")"));
    EXPECT_TRUE(runtime.trace().contains("banner", "loaded creative=300x250"));
}

}  // namespace
}  // namespace rt::test
