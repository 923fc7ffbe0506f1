#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hub/hub_services.h"
#include "runtime/core/object.h"
#include "runtime/platform/banner_ads.h"

namespace rt {
class Event;
class Movie;
class Stage;
struct Pixels;
}  // namespace rt

namespace services {

/// The banner and its placement, full-screen advertisements paced by ad breaks against the configured
/// frequency, and the configuration request with the values it brings. Static members only: the
/// state belongs to the hub movie, so every run starts afresh.
class AdHelper {
public:
    static constexpr std::string_view ALIGN_TOP = rt::BannerAds::kAlignTop;
    static constexpr std::string_view ALIGN_BOTTOM = rt::BannerAds::kAlignBottom;
    static constexpr std::string_view ALIGN_LEFT = rt::BannerAds::kAlignLeft;
    static constexpr std::string_view ALIGN_RIGHT = rt::BannerAds::kAlignRight;
    static constexpr std::string_view ALIGN_CENTER = rt::BannerAds::kAlignCenter;

    /// The loader of a prefetched promotion image: content stays null until it loads, and after a failure.
    struct PromoLoader {
        uint64_t request = 0;
        std::shared_ptr<const rt::Pixels> content;
    };

    /// The class-level state, one per hub movie.
    struct Statics {
        rt::Ref<rt::BannerAds> banner;  // null until createBanner had a stage
        rt::Ref<rt::Stage> stage;
        std::string vAlign, hAlign;  // the last alignment asked for, reapplied when the banner reports loaded
        bool bannerHidden = false;
        bool bannerShowStatus = false;  // deactivation took a shown banner down
        double interstitialCount = 0;   // ad breaks since the last full-screen advertisement
        double interstitialFrequency = 0;
        hub::CrossPromotionEntries crossPromotion;
        std::string ingame_promo_img, ingame_promo_link, ingame_promo_campaign;
        std::optional<PromoLoader> ingame_promo_loader;
    };
    static Statics& statics(rt::Movie& movie);

    /// Starts the second ad network; with a stage, also makes the banner and places it.
    static void createBanner(rt::Movie& movie, rt::Stage* stage, const std::string& unitId, rt::BannerSize size,
                             std::string_view vAlign = ALIGN_TOP, std::string_view hAlign = ALIGN_CENTER);
    /// Seeds the default cross-promotion entries, then sends the first configuration request.
    static void createInterstitial(rt::Movie& movie, const std::string& url);
    static void loadBanner(rt::Movie& movie);
    static void showBanner(rt::Movie& movie);
    static void hideBanner(rt::Movie& movie);
    static void alignBanner(rt::Movie& movie, std::string_view vAlign, std::string_view hAlign);
    static void onBannerReady(rt::Movie& movie);
    static void onActivateDeactivate(rt::Movie& movie, const rt::Event& event);
    /// One ad break.
    static void checkInterstitial(rt::Movie& movie);
    /// Sends the configuration request; a reply that arrives is applied, a failed request changes nothing.
    static void getInterstitialCount(rt::Movie& movie, const std::string& url);
    static void getInterstitialValue(rt::Movie& movie, const std::string& reply);
    static void preFetchPromo(rt::Movie& movie);
    /// The loader of the last prefetched promotion image; null when none was fetched.
    static const PromoLoader* getPromoImage(rt::Movie& movie);
    static const std::string& getPromoLink(rt::Movie& movie);
};

}  // namespace services
