#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
struct Pixels;
}

namespace hub {

class PackageClass;

/// One cross-promotion entry of the configuration values; bmp is always empty text.
struct CrossPromotionEntry {
    std::string campaign, image_url, click_url, bmp;
    bool operator==(const CrossPromotionEntry&) const = default;
};
using CrossPromotionEntries = std::array<CrossPromotionEntry, 3>;

/// The hub's calls into advertising, configuration, achievements and push, and the configuration
/// values that its tiles and sticker read. Every call does nothing here; the hub services fill them in.
class HubServices {
public:
    virtual ~HubServices() = default;

    virtual void attach(PackageClass& /*hub*/) {}
    // Start-up, in the order the hub makes them.
    virtual void initPush() {}
    virtual void initAchievements() {}
    /// The banner of the phone or tablet unit made, the first configuration request, then loaded and hidden.
    virtual void createBanner(bool /*isPhone*/) {}
    // The banner, ad breaks and the configuration request.
    virtual void alignBanner(std::string_view /*vAlign*/, std::string_view /*hAlign*/) {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void checkInterstitial() {}
    virtual void requestConfiguration() {}
    // Achievements and push.
    virtual void unlockAchievement(const std::string& /*key*/) {}
    virtual void showAchievement() {}
    virtual void resetBadge() {}
    // The configuration values: without services, three entries without links or images.
    [[nodiscard]] virtual CrossPromotionEntries crossPromotion() const { return {}; }
    /// The prefetched promotion picture once it has loaded; null before, and after a failed load.
    [[nodiscard]] virtual std::shared_ptr<const rt::Pixels> promoImage() const { return nullptr; }
    [[nodiscard]] virtual std::string promoLink() const { return {}; }
    [[nodiscard]] virtual std::string promoCampaign() const { return {}; }
};

}  // namespace hub
