#pragma once
#include <memory>

#include "hub/hub_services.h"
#include "services/android_pns_helper.h"

namespace rt {
class Movie;
}

namespace services {

/// The hub services behind the hub's calls: advertising and the configuration request, the
/// achievement service and push registration, all kept in the hub movie.
class HubServicesImpl : public hub::HubServices {
public:
    explicit HubServicesImpl(rt::Movie& movie);
    ~HubServicesImpl() override;

    void initPush() override;
    void initAchievements() override;
    void createBanner(bool isPhone) override;
    void alignBanner(std::string_view vAlign, std::string_view hAlign) override;
    void showBanner() override;
    void hideBanner() override;
    void checkInterstitial() override;
    void requestConfiguration() override;
    void unlockAchievement(const std::string& key) override;
    void showAchievement() override;
    void resetBadge() override;
    [[nodiscard]] hub::CrossPromotionEntries crossPromotion() const override;
    [[nodiscard]] std::shared_ptr<const rt::Pixels> promoImage() const override;
    [[nodiscard]] std::string promoLink() const override;
    [[nodiscard]] std::string promoCampaign() const override;

private:
    rt::Movie& movie_;  // the hub's movie, which outlives the hub that owns these services
    std::unique_ptr<AndroidPNSHelper> pns_;  // the instance that receives the push reports for the run
};

}  // namespace services
