#pragma once
#include <string_view>

#include "runtime/events/event_target.h"

namespace rt {

/// Stand-in for the second ad network's videos and static interstitials. Calls are traced; the
/// driver decides whether a fetched video is available. It reports nothing back.
class VideoAds : public EventTarget {
public:
    enum class Showing { None, Video, Interstitial };

    explicit VideoAds(Runtime& runtime);

    /// The publisher id is a secret: the trace shows the flags only.
    void start(std::string_view publisherId, int flags);
    void fetchVideo();
    /// The network's answer, as the driver set it; traced, since what is shown next depends on it.
    [[nodiscard]] bool isVideoAvailable();
    /// Shows the video only while one is available: the network has nothing else to play.
    void showVideo();
    void showInterstitial();
    [[nodiscard]] bool started() const { return started_; }
    /// What covers the screen until the player closes it.
    [[nodiscard]] Showing showing() const { return showing_; }

    // Driver and front end.
    void setVideoAvailable(bool available);
    /// The player closed the advertisement; traced. Nothing showing: nothing happens.
    void dismiss();

private:
    void record(std::string details);

    bool started_ = false;
    bool available_ = false;
    Showing showing_ = Showing::None;
};

}  // namespace rt
