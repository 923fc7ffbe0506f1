#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "runtime/events/event_target.h"

namespace rt {

struct BannerSize {
    double width = 0, height = 0;
    bool operator==(const BannerSize&) const = default;
};

/// Stand-in for the banner ad network: one banner in screen pixels, over the stage and outside
/// the display list. Calls are traced; the driver scripts its reports.
class BannerAds : public EventTarget {
public:
    static constexpr std::string_view kBannerLoaded = "bannerLoaded";
    static constexpr std::string_view kBannerFailed = "bannerFailed";  // a TextEvent with the reason
    static constexpr std::string_view kBannerClicked = "bannerClicked";
    static constexpr BannerSize kStandardSize{320, 50};
    // Alignment names, each equal to its own text.
    static constexpr std::string_view kAlignTop = "ALIGN_TOP";
    static constexpr std::string_view kAlignBottom = "ALIGN_BOTTOM";
    static constexpr std::string_view kAlignCenter = "ALIGN_CENTER";
    static constexpr std::string_view kAlignLeft = "ALIGN_LEFT";
    static constexpr std::string_view kAlignRight = "ALIGN_RIGHT";

    explicit BannerAds(Runtime& runtime);

    /// Makes the banner, hidden at (0, 0); its creative has the asked size until a load reports another.
    void create(std::string unitId, BannerSize size);
    void load();
    void show();
    void hide();
    void setPosition(double x, double y);
    void setWidth(double width);
    void setHeight(double height);

    [[nodiscard]] bool created() const { return created_; }
    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] double x() const { return x_; }
    [[nodiscard]] double y() const { return y_; }
    [[nodiscard]] BannerSize size() const { return size_; }
    [[nodiscard]] BannerSize creativeSize() const { return creative_; }
    [[nodiscard]] const std::string& unitId() const { return unitId_; }

    // Driver: the network's reports, dispatched on this banner.
    void reportLoaded(std::optional<BannerSize> creative = std::nullopt);
    void reportFailed(std::string reason);
    void reportClicked();

private:
    void record(std::string details);

    std::string unitId_;
    BannerSize size_, creative_;
    double x_ = 0, y_ = 0;
    bool created_ = false;
    bool visible_ = false;
};

}  // namespace rt
