/*
 * Checks the calls of a video ad service and what it puts over the screen. Whether a video is
 * available is set by the test in the driver's place, and it decides if showVideo shows anything;
 * an interstitial does not depend on it. Whatever is showing stays until it is dismissed.
 */
#include "runtime/platform/video_ads.h"

#include "tests/runtime/platform/report_probe.h"

namespace rt::test {
namespace {

using VideoAdsTest = ReportFixture;

TEST_F(VideoAdsTest, CallsAreRecordedWithoutThePublisherIdAndAvailabilityIsScripted) {
    VideoAds video(runtime);
    video.start("71c4e0a8f2d95b36e1a7c8f04d2b9e65", 0);
    EXPECT_TRUE(video.started());
    // Fetching alone does not make a video available, as the next check shows.
    video.fetchVideo();
    EXPECT_FALSE(video.isVideoAvailable()) << "nothing is available until the driver says so";
    video.showInterstitial();
    video.setVideoAvailable(true);
    EXPECT_TRUE(video.isVideoAvailable());
    video.showVideo();
    EXPECT_EQ(lines("video"),
              (std::vector<std::string>{"start flags=0", "fetch-video", "is-video-available answer=false",
                                        "show-interstitial", "set-video-available true", "is-video-available answer=true",
                                        "show-video available=true"}));
    // The start line gives the flags and leaves out the id, and no other channel may hold it.
    EXPECT_FALSE(traced("71c4e0a8f2d95b36e1a7c8f04d2b9e65"));
}

TEST_F(VideoAdsTest, WhatIsShownCoversTheScreenUntilDismissed) {
    using Showing = VideoAds::Showing;
    struct Case {
        bool available;
        // A pointer to the method under test, so one loop body can run both kinds of show.
        void (VideoAds::*show)();
        Showing shown;
    };
    // Asking for a video while none is available shows nothing, but an interstitial appears in
    // both states.
    for (auto [available, show, shown] : {Case{true, &VideoAds::showVideo, Showing::Video},
                                          Case{false, &VideoAds::showVideo, Showing::None},
                                          Case{false, &VideoAds::showInterstitial, Showing::Interstitial},
                                          Case{true, &VideoAds::showInterstitial, Showing::Interstitial}}) {
        // The service is new for each case while the trace is kept, so the list after the loop
        // holds the lines of all four in order.
        VideoAds video(runtime);
        video.setVideoAvailable(available);
        (video.*show)();
        EXPECT_EQ(video.showing(), shown) << available;
        // In the second case nothing is up, so this adds no line. In the others the line names the
        // kind that was closed.
        video.dismiss();
        EXPECT_EQ(video.showing(), Showing::None);
    }
    EXPECT_EQ(lines("video"),
              (std::vector<std::string>{"set-video-available true", "show-video available=true", "dismiss-video",
                                        "set-video-available false", "show-video available=false",
                                        "set-video-available false", "show-interstitial", "dismiss-interstitial",
                                        "set-video-available true", "show-interstitial", "dismiss-interstitial"}))
        << "a dismiss with nothing shown is not traced";
}

}  // namespace
}  // namespace rt::test
