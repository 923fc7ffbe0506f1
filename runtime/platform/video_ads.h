#pragma once
#include <string_view>

#include "runtime/events/event_target.h"

namespace rt {

/// Stand-in for the second ad network's videos and static interstitials. Calls are traced; the
/// driver decides whether a fetched video is available. It reports nothing back.
class VideoAds : public EventTarget {
public:
    explicit VideoAds(Runtime& runtime);

    /// The publisher id is a secret: the trace shows the flags only.
    void start(std::string_view publisherId, int flags);
    void fetchVideo();
    /// The network's answer, as the driver set it; traced, since what is shown next depends on it.
    [[nodiscard]] bool isVideoAvailable();
    void showVideo();
    void showInterstitial();
    [[nodiscard]] bool started() const { return started_; }

    // Driver.
    void setVideoAvailable(bool available);

private:
    void record(std::string details);

    bool started_ = false;
    bool available_ = false;
};

}  // namespace rt
