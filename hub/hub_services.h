#pragma once
#include <string>

namespace rt {
class DisplayObject;
}

namespace hub {

class PackageClass;

/// The hub's calls into advertising, configuration, achievements, push and promotion. Every call
/// does nothing here; the hub services fill them in.
class HubServices {
public:
    virtual ~HubServices() = default;

    virtual void attach(PackageClass& /*hub*/) {}
    // Start-up, in the order the hub makes them.
    virtual void initPush() {}
    virtual void initAchievements() {}
    virtual void createBanner(bool /*isPhone*/) {}
    // Banner and configuration as the hub moves between its screens.
    virtual void showAdBanner(bool /*bottom*/) {}
    virtual void showBanner() {}
    virtual void hideAdBanner() {}
    virtual void requestConfiguration() {}
    virtual void unlockAchievement(const std::string& /*key*/) {}
    // Promotion.
    virtual void initCrossPromotion() {}
    virtual void initYoYo(rt::DisplayObject& /*sticker*/) {}
    // The ten service events.
    virtual void showTopBanner() {}
    virtual void showBottomBanner() {}
    virtual void hideBanner() {}
    virtual void checkInterstitial() {}
    virtual void onMoreGamesClick() {}
    virtual void onRateUsClick() {}
    virtual void onFeedBack() {}
    virtual void hideYoYo() {}
    virtual void showYoYo() {}
    virtual void onAchievement() {}
};

}  // namespace hub
