/*
 * Connects the hub's buttons and class-level calls to ads, links, analytics and achievements. The
 * static calls find the hub through the instance kept in the movie's statics and do nothing when
 * there is none. Handlers that need the network ask online() first, which shows the no-connection
 * alert and returns false when netConnectionAvailable is unset. The web addresses are put together
 * from settings.
 */
#include "hub/package_class.h"

#include "hub/hub_settings.h"

#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/platform/banner_ads.h"

namespace hub {

namespace {
// The tracking keys of the more-games page, the same for every deployment.
constexpr std::string_view kMoreGamesQuery = "?utm_source=game&utm_medium=velvet_corridor_2_android&utm_campaign=android_more_games";
}  // namespace

// The parts are joined as they stand, so any slash between base and path must come from the
// settings. Base "b/", path "p", key "k" and id "7" give "b/p?k=7".
std::string PackageClass::freqURL(rt::Movie& movie) {
    const rt::Settings& s = settingsOf(movie);
    return s.text(setting::kConfigServiceBase) + s.text(setting::kConfigServicePath) + "?" +
           s.text(setting::kConfigGameIdKey) + "=" + s.text(setting::kConfigGameId);
}

// The fixed query brings its own question mark, so the configured page must not already carry a
// query.
std::string PackageClass::moreGamesPage(rt::Movie& movie) {
    return settingsOf(movie).text(setting::kMoreGamesPage) + std::string(kMoreGamesQuery);
}

void PackageClass::showAdBanner(rt::Movie& movie, bool bottom) {
    PackageClass* hub = statics(movie).instance.get();
    if (!hub) return;
    // The alignment is set before the banner is shown, so it appears in the requested place.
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
    // The sticker is looked up on each call, and on a frame that doesn't place it nothing happens.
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
    platform().application().openLink(moreGamesPage(movie()));
    // The badge is reset only once the page has been requested; an offline tap returns earlier and
    // leaves it alone.
    services_->resetBadge();
}

std::string PackageClass::ratingPage() {
    // The application id is appended directly, so the setting must end exactly where the id
    // belongs.
    return settingsOf(movie()).text(setting::kRatingPage) + platform().application().applicationId();
}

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
    // The listener captures a reference that doesn't own the pop-up. Ownership moves to the
    // display list below, and the reference reads null once the pop-up is gone.
    popup->addEventListener(rt::events::kClick, rt::Handler::fn(*popup, "close", [self](rt::Event&) {
        if (rt::DisplayObject* p = self.get()) p->destroy();
    }));
    addChild(std::move(popup));
}

void PackageClass::showYoYo() {
    // Each showing also asks the services for the configuration.
    services_->requestConfiguration();
    if (rt::Clip* sticker = placed("gs_StickerLoader")) sticker->setVisible(true);
}

void PackageClass::onAchievement() {
    if (!online()) return;
    services_->showAchievement();
    platform().analytics().logEvent("Achievements");
}

}  // namespace hub
