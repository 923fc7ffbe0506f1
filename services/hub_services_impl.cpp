/*
 * Forwards the hub's service calls to the advertising, achievement and push helpers, passing the
 * hub movie so that they can reach the state kept for it. Ad unit ids and push texts are read from
 * the hub's settings at the time of the call. One push helper is made by initPush and held;
 * resetBadge makes another that lasts for a single call.
 */
#include "services/hub_services_impl.h"

#include "hub/hub_settings.h"
#include "hub/package_class.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "services/achievement/achievement_manager.h"
#include "services/ad_helper.h"

namespace services {

HubServicesImpl::HubServicesImpl(rt::Movie& movie) : movie_(movie) {}

HubServicesImpl::~HubServicesImpl() = default;

void HubServicesImpl::initPush() {
    // pns_ is assigned before initPNS runs, so a second initPush destroys the earlier helper
    // before the new one is initialised.
    pns_ = AndroidPNSHelper::getInstance(movie_);
    const rt::Settings& settings = hub::settingsOf(movie_);
    pns_->initPNS(settings.text(hub::setting::kPushApplicationId), settings.text(hub::setting::kApplicationVersion),
                  settings.text(hub::setting::kPushEnvironment));
}

void HubServicesImpl::initAchievements() { AchievementManager::getInstance(movie_).init("android"); }

void HubServicesImpl::createBanner(bool isPhone) {
    const rt::Settings& settings = hub::settingsOf(movie_);
    AdHelper::createBanner(movie_, &movie_.runtime().stage(),
                           settings.text(isPhone ? hub::setting::kBannerUnitPhone : hub::setting::kBannerUnitTablet),
                           rt::BannerAds::kStandardSize, AdHelper::ALIGN_TOP, AdHelper::ALIGN_CENTER);
    AdHelper::createInterstitial(movie_, hub::PackageClass::freqURL(movie_));
    AdHelper::loadBanner(movie_);
    // Hiding right after the load request leaves the banner out of sight until showBanner is
    // called.
    AdHelper::hideBanner(movie_);
}

void HubServicesImpl::alignBanner(std::string_view vAlign, std::string_view hAlign) {
    AdHelper::alignBanner(movie_, vAlign, hAlign);
}

void HubServicesImpl::showBanner() { AdHelper::showBanner(movie_); }

void HubServicesImpl::hideBanner() { AdHelper::hideBanner(movie_); }

void HubServicesImpl::checkInterstitial() { AdHelper::checkInterstitial(movie_); }

void HubServicesImpl::requestConfiguration() { AdHelper::getInterstitialCount(movie_, hub::PackageClass::freqURL(movie_)); }

void HubServicesImpl::unlockAchievement(const std::string& key) {
    std::optional<AchievementEntry> entry = AchievementManager::entry(key, movie_.runtime().platform().settings());
    // An unknown key ends here with a trace line, so the manager is not touched and *entry below
    // is never read empty.
    if (!entry) {
        movie_.runtime().trace().write("services", "unknown-achievement key=" + rt::Trace::quote(key));
        return;
    }
    AchievementManager::getInstance(movie_).unlock(*entry);
}

void HubServicesImpl::showAchievement() { AchievementManager::getInstance(movie_).showAchievement(); }

// Works even before initPush, while pns_ is still null: the badge lives in the movie's store,
// which a fresh helper reaches just as well.
void HubServicesImpl::resetBadge() { AndroidPNSHelper::getInstance(movie_)->resetBadge(); }

hub::CrossPromotionEntries HubServicesImpl::crossPromotion() const { return AdHelper::statics(movie_).crossPromotion; }

std::shared_ptr<const rt::Pixels> HubServicesImpl::promoImage() const {
    const AdHelper::PromoLoader* loader = AdHelper::getPromoImage(movie_);
    // The result is null when there is no loader, so callers must check it before use.
    return loader ? loader->content : nullptr;
}

std::string HubServicesImpl::promoLink() const { return AdHelper::getPromoLink(movie_); }

std::string HubServicesImpl::promoCampaign() const { return AdHelper::statics(movie_).ingame_promo_campaign; }

}  // namespace services
