/*
 * Records advertisement calls on the trace and keeps three pieces of state: started, available and
 * what is showing. The driver sets availability, the show calls read or override it, and dismiss()
 * clears the screen state.
 */
#include "runtime/platform/video_ads.h"

#include "runtime/movie/runtime.h"

namespace rt {

namespace {

constexpr std::string_view kChannel = "video";

}  // namespace

VideoAds::VideoAds(Runtime& runtime) : EventTarget(runtime.systemMovie()) {}

void VideoAds::record(std::string details) { runtime().trace().write(kChannel, std::move(details)); }

void VideoAds::start(std::string_view /*publisherId*/, int flags) {
    started_ = true;
    record("start flags=" + std::to_string(flags));
}

void VideoAds::fetchVideo() { record("fetch-video"); }

bool VideoAds::isVideoAvailable() {
    record(std::string("is-video-available answer=") + Trace::flag(available_));
    return available_;
}

void VideoAds::showVideo() {
    // With no video available showing_ keeps its old value, so an interstitial already up stays
    // up; the call is traced either way.
    if (available_) showing_ = Showing::Video;
    record(std::string("show-video available=") + Trace::flag(available_));
}

void VideoAds::showInterstitial() {
    showing_ = Showing::Interstitial;
    record("show-interstitial");
}

void VideoAds::dismiss() {
    if (showing_ == Showing::None) return;
    // The word is chosen before showing_ is cleared, which would lose the kind.
    const char* what = showing_ == Showing::Video ? "dismiss-video" : "dismiss-interstitial";
    showing_ = Showing::None;
    record(what);
}

void VideoAds::setVideoAvailable(bool available) {
    available_ = available;
    record(std::string("set-video-available ") + Trace::flag(available));
}

}  // namespace rt
