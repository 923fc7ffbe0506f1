/*
 * Checks which touches the overlays take from the stage and what a completed click does to them.
 * Press and release return true when the overlays claim the touch, and held() is true in between.
 * An open alert comes before any panel and is answered through its buttons, whereas a panel closes
 * on a click at any point. A banner claims nothing. Points are in stage units on the fixture's 640
 * x 480 stage.
 */
#include "app/front/overlay_input.h"

#include "tests/app/front/overlay_fixture.h"

namespace app::front {
namespace {

rt::Point centre(const rt::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

struct OverlayInputTest : test::OverlayFixture {
    OverlayInput input{platform(), stage()};

    // Finds the button in the alert on top, the last in the layout. The layout is computed anew on
    // each call, since answering an alert changes what is open.
    rt::Point button(const std::string& label) {
        OverlayLayout now = layout();
        if (now.alerts.empty()) {
            ADD_FAILURE() << "no alert open";
            return {};
        }
        for (const OverlayLayout::Button& b : now.alerts.back().buttons)
            if (b.label == label) return centre(b.box);
        ADD_FAILURE() << "no button " << label;
        return {};
    }
    // A press and a release, each of which the overlays must take.
    void click(rt::Point from, rt::Point to) {
        EXPECT_TRUE(input.press(from));
        EXPECT_TRUE(input.held());
        EXPECT_TRUE(input.release(to));
        EXPECT_FALSE(input.held());
    }
    void click(rt::Point at) { click(at, at); }
};

TEST_F(OverlayInputTest, AClickOnAButtonAnswersTheAlertOnTopWithItsLabel) {
    // The alert shown second lies on top, so it is answered first and the earlier one stays open.
    platform().alerts().show("", "Keep going?", logging("First Yes"), logging("First No"));
    platform().alerts().show("", "Are you sure you want to quit?", logging("Yes"), logging("No"));
    click(button("No"));
    EXPECT_EQ(joined(), "No");
    ASSERT_EQ(platform().alerts().openAlerts().size(), 1u);
    EXPECT_EQ(platform().alerts().openAlerts()[0].message, "Keep going?");
    // Kept in a variable because button() would report a failure once no alert is left, and the
    // same spot is pressed again below.
    rt::Point firstYes = button("First Yes");
    click(firstYes);
    EXPECT_EQ(joined(), "No First Yes");
    EXPECT_TRUE(platform().alerts().openAlerts().empty());
    EXPECT_FALSE(input.press(firstYes)) << "with nothing open the stage gets the touch";
}

TEST_F(OverlayInputTest, AnAlertTakesEveryTouchButOnlyAClickOnOneButtonAnswersIt) {
    platform().alerts().show("", "Are you sure you want to quit?", logging("Yes"), logging("No"));
    OverlayLayout::Alert alert = layout().alerts.back();
    struct Case {
        rt::Point from, to;
        const char* what;
    };
    // A button answers when both press and release fall on it; a drag in either direction counts
    // for nothing. The points are computed once, which works because no case closes the alert.
    for (const Case& c : {Case{{5, 5}, {5, 5}, "outside the dialog"},
                          Case{centre(alert.messageBox), centre(alert.messageBox), "on its message"},
                          Case{button("Yes"), button("No"), "pressed on one button, released on the other"},
                          Case{button("Yes"), {5, 5}, "dragged off the button"},
                          Case{{5, 5}, button("Yes"), "dragged onto the button"}}) {
        click(c.from, c.to);
        EXPECT_EQ(joined(), "") << c.what;
        EXPECT_EQ(platform().alerts().openAlerts().size(), 1u) << c.what;
    }
    // The trace confirms that no answer was given, beyond the silent handlers.
    EXPECT_FALSE(runtime.trace().contains("alert", "answer"));
}

TEST_F(OverlayInputTest, AClickAnywhereClosesTheTopPanelThenTheOneBelow) {
    // Opened in this order, the achievements lie above the interstitial, so the first click closes
    // them and leaves the advertisement showing.
    platform().video().showInterstitial();
    platform().gameService().showAchievements();
    platform().banner().create("unit", rt::BannerAds::kStandardSize);
    platform().banner().show();
    click({600, 20});
    EXPECT_FALSE(platform().gameService().achievementsShown());
    EXPECT_EQ(platform().video().showing(), rt::VideoAds::Showing::Interstitial);
    // Press and release are far apart, yet the panel closes: unlike a button, it has no target
    // that both must hit.
    click({10, 470}, {300, 200});
    EXPECT_EQ(platform().video().showing(), rt::VideoAds::Showing::None);
    EXPECT_TRUE(runtime.trace().contains("gameservice", "dismiss-achievements"));
    EXPECT_TRUE(runtime.trace().contains("video", "dismiss-interstitial"));
    EXPECT_FALSE(input.press({320, 10})) << "the banner alone leaves the touch to the stage";
    EXPECT_FALSE(input.release({320, 10}));
}

TEST_F(OverlayInputTest, AnAlertOverAPanelKeepsThePanelOpen) {
    platform().video().setVideoAvailable(true);
    platform().video().showVideo();
    platform().alerts().show("", "Cannot Access Internet", logging("Ok"));
    // This point would close the video if it were alone; the alert takes the click, and neither of
    // them closes.
    click({5, 5});
    EXPECT_EQ(platform().video().showing(), rt::VideoAds::Showing::Video);
    click(button("Ok"));
    EXPECT_EQ(joined(), "Ok");
    EXPECT_EQ(platform().video().showing(), rt::VideoAds::Showing::Video) << "the click answered the alert alone";
    // The same point as before now closes the video, because the alert no longer covers it.
    click({5, 5});
    EXPECT_EQ(platform().video().showing(), rt::VideoAds::Showing::None);
}

TEST_F(OverlayInputTest, ATouchThatOutlivesItsOverlayStillEndsWithTheOverlays) {
    platform().gameService().showAchievements();
    EXPECT_TRUE(input.press({100, 100}));
    platform().gameService().dismissAchievements();  // closed by someone else meanwhile
    // Who gets the release is settled by who took the press, not by what is open now. The next
    // press finds nothing open and goes to the stage.
    EXPECT_TRUE(input.release({100, 100})) << "the stage never saw the press, so it gets no release";
    EXPECT_FALSE(input.press({100, 100}));
}

}  // namespace
}  // namespace app::front
