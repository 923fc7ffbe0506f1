#include "hub/package_class.h"

#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/platform/banner_ads.h"

namespace hub {

std::string PackageClass::freqURL(rt::Movie& movie) { return movie.runtime().platform().settings().configurationUrl(); }

void PackageClass::showAdBanner(rt::Movie& movie, bool bottom) {
    PackageClass* hub = statics(movie).instance.get();
    if (!hub) return;
    hub->services().alignBanner(bottom ? rt::BannerAds::kAlignBottom : rt::BannerAds::kAlignTop, rt::BannerAds::kAlignCenter);
    hub->services().showBanner();
}

void PackageClass::hideAdBanner(rt::Movie& movie) {
    if (PackageClass* hub = statics(movie).instance.get()) hub->services().hideBanner();
}

void PackageClass::checkInterstitial(rt::Movie& movie) {
    if (PackageClass* hub = statics(movie).instance.get()) hub->services().checkInterstitial();
}

void PackageClass::hideYoYo(rt::Movie& movie) {
    PackageClass* hub = statics(movie).instance.get();
    if (!hub) return;
    if (rt::Clip* sticker = hub->placed("gs_StickerLoader")) sticker->setVisible(false);
}

void PackageClass::showTopBanner() { showAdBanner(movie(), false); }

void PackageClass::showBottomBanner() { showAdBanner(movie(), true); }

bool PackageClass::online() {
    if (statics().netConnectionAvailable) return true;
    showNetConnectionAlert(movie());
    return false;
}

void PackageClass::onMoreGamesClick(rt::Event& event) {
    event.stopImmediatePropagation();
    if (!online()) return;
    platform().analytics().logEvent("More Games");
    platform().application().openLink(platform().settings().moreGamesPage());
    services_->resetBadge();
}

std::string PackageClass::ratingPage() { return "market://details?id=air." + platform().application().applicationId(); }

void PackageClass::onRateUsClick() {
    if (!online()) return;
    platform().analytics().logEvent("Rate us");
    platform().application().openLink(ratingPage());
}

void PackageClass::onFeedBack() {
    if (!online()) return;
    auto popup = movie().library().make("FeedBackPopup");
    if (!popup) return;
    popup->setName("FeedBackPopup");
    // The pop-up has no code of its own; a tap on it closes it, so it never blocks the hub.
    rt::Ref<rt::DisplayObject> self(popup.get());
    popup->addEventListener(rt::events::kClick, rt::Handler::fn(*popup, "close", [self](rt::Event&) {
        if (rt::DisplayObject* p = self.get()) p->destroy();
    }));
    addChild(std::move(popup));
}

void PackageClass::showYoYo() {
    services_->requestConfiguration();
    if (rt::Clip* sticker = placed("gs_StickerLoader")) sticker->setVisible(true);
}

void PackageClass::onAchievement() {
    if (!online()) return;
    services_->showAchievement();
    platform().analytics().logEvent("Achievements");
}

}  // namespace hub
