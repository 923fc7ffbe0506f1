/*
 * Runs the banner, the full-screen advertisements and the promotion data from one Statics object
 * per movie. createBanner fills in the banner and stage that the other banner methods check for,
 * so without a stage those methods do nothing. createInterstitial seeds default links and requests
 * the configuration; the reply goes through getInterstitialValue, which sets the frequency, the
 * cross-promotion entries and the promotion image. checkInterstitial then compares its running
 * count with that frequency, which is 0 until a reply has been applied.
 */
#include "services/ad_helper.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "runtime/core/json_input.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "services/services_settings.h"

namespace services {

namespace {

using nlohmann::json;

rt::Platform& platformOf(rt::Movie& movie) { return movie.runtime().platform(); }

// A text field; missing or not text counts as empty text.
std::string text(const json* value, const char* key) {
    const json* v = rt::jsonMember(value, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

// A number, or a text that holds only a number; anything else counts as 0, so it never leads to an advertisement.
double frequencyOf(const json* value) {
    if (!value) return 0;
    if (value->is_number()) {
        double v = value->get<double>();
        return std::isfinite(v) ? v : 0;
    }
    if (!value->is_string()) return 0;
    const std::string& s = value->get_ref<const std::string&>();
    const char* begin = s.c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin) return 0;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0' && std::isfinite(v) ? v : 0;
}

// Whole values print without a fraction, 3 rather than 3.0, while 2.5 stays 2.5. The 1e15 bound
// keeps the cast to long long within range.
std::string number(double v) {
    json j = v == std::floor(v) && std::abs(v) < 1e15 ? json(static_cast<long long>(v)) : json(v);
    return j.dump();
}

}  // namespace

AdHelper::Statics& AdHelper::statics(rt::Movie& movie) { return movie.state<Statics>(); }

void AdHelper::createBanner(rt::Movie& movie, rt::Stage* stage, const std::string& unitId, rt::BannerSize size,
                            std::string_view vAlign, std::string_view hAlign) {
    rt::Platform& platform = platformOf(movie);
    platform.video().start(platform.settings().text(setting::kVideoPublisherId), 0);  // no flags: its own interstitial fetching stays on
    if (!stage) return;
    Statics& s = statics(movie);
    s.stage = stage;
    rt::BannerAds& banner = platform.banner();
    banner.create(unitId, size);
    // Set before alignBanner below, which returns early while the banner or the stage is null.
    s.banner = banner;
    banner.addEventListener(rt::BannerAds::kBannerLoaded,
                            rt::Handler::fn(movie, "AdHelper.onBannerReady", [&movie](rt::Event&) { onBannerReady(movie); }));
    rt::Handler activity =
        rt::Handler::fn(movie, "AdHelper.onActivateDeactivate", [&movie](rt::Event& e) { onActivateDeactivate(movie, e); });
    platform.application().addEventListener(rt::events::kActivate, activity);
    platform.application().addEventListener(rt::events::kDeactivate, activity);
    // Also stores both alignments, which onBannerReady needs when the loaded report arrives.
    alignBanner(movie, vAlign, hAlign);
}

void AdHelper::createInterstitial(rt::Movie& movie, const std::string& url) {
    Statics& s = statics(movie);
    const rt::Settings& settings = platformOf(movie).settings();
    // Seeded before the request goes out, so a failed request or a reply without an entry leaves a
    // usable link. Only click_url is filled here.
    for (size_t n = 0; n < setting::kPromotionLinks.size(); ++n)
        s.crossPromotion[n] = hub::CrossPromotionEntry{.click_url = settings.text(setting::kPromotionLinks[n])};
    getInterstitialCount(movie, url);
}

void AdHelper::loadBanner(rt::Movie& movie) {
    if (rt::BannerAds* banner = statics(movie).banner.get()) banner->load();
}

void AdHelper::showBanner(rt::Movie& movie) {
    Statics& s = statics(movie);
    rt::BannerAds* banner = s.banner.get();
    if (!banner) return;
    banner->show();
    s.bannerHidden = false;
}

void AdHelper::hideBanner(rt::Movie& movie) {
    Statics& s = statics(movie);
    rt::BannerAds* banner = s.banner.get();
    if (!banner) return;
    banner->hide();
    s.bannerHidden = true;
}

// Remembers the alignment, matches the banner to its creative's size, then computes the position
// from the stage's full-screen size. With a width of 1080 and a creative of 320, left gives x = 0,
// right 760 and anything else the centre, 380.
void AdHelper::alignBanner(rt::Movie& movie, std::string_view vAlign, std::string_view hAlign) {
    Statics& s = statics(movie);
    rt::BannerAds* banner = s.banner.get();
    rt::Stage* stage = s.stage.get();
    if (!banner || !stage) return;
    s.vAlign = vAlign;
    s.hAlign = hAlign;
    rt::BannerSize creative = banner->creativeSize();
    if (banner->size().width != creative.width) banner->setWidth(creative.width);
    if (banner->size().height != creative.height) banner->setHeight(creative.height);
    // y starts from the current position, so a vertical alignment other than top or bottom leaves
    // the height unchanged.
    double x = 0, y = banner->y();
    if (hAlign == ALIGN_LEFT) x = 0;
    else if (hAlign == ALIGN_RIGHT) x = stage->fullScreenWidth - creative.width;
    else x = (stage->fullScreenWidth - creative.width) * 0.5;
    if (vAlign == ALIGN_TOP) y = 0;
    else if (vAlign == ALIGN_BOTTOM) y = (stage->fullScreenHeight - creative.height) / 2;  // half the free height, as designed
    banner->setPosition(x, y);
}

void AdHelper::onBannerReady(rt::Movie& movie) {
    Statics& s = statics(movie);
    // Copies, because alignBanner takes views and assigns to these same two fields; views into
    // them would refer to text being overwritten.
    alignBanner(movie, std::string(s.vAlign), std::string(s.hAlign));
}

void AdHelper::onActivateDeactivate(rt::Movie& movie, const rt::Event& event) {
    Statics& s = statics(movie);
    if (event.type() == rt::events::kDeactivate) {
        // A banner that is already hidden stays out of this: bannerShowStatus is not set, so the
        // next activation does not bring it up.
        if (s.bannerHidden) return;
        hideBanner(movie);
        s.bannerShowStatus = true;
    } else if (event.type() == rt::events::kActivate && s.bannerShowStatus) {
        showBanner(movie);
        // Cleared so that another activation without a deactivation in between does not show a
        // banner hidden since.
        s.bannerShowStatus = false;
    }
}

// With a frequency of 3, the first break does nothing, the second fetches a video and the third
// shows an advertisement and restarts the count. With 1, every break shows one and the fetch
// branch is never reached. With 0 or less nothing matches, since the count is at least 1 here.
void AdHelper::checkInterstitial(rt::Movie& movie) {
    Statics& s = statics(movie);
    rt::VideoAds& video = platformOf(movie).video();
    s.interstitialCount += 1;
    // Equality on purpose: a count that has passed the frequency never shows an advertisement again.
    if (s.interstitialCount == s.interstitialFrequency - 1) {
        video.fetchVideo();
    } else if (s.interstitialCount == s.interstitialFrequency) {
        // The video fetched one break earlier may not have arrived; the interstitial takes its
        // place, and the count restarts either way.
        if (video.isVideoAvailable()) video.showVideo();
        else video.showInterstitial();
        s.interstitialCount = 0;
    }
}

void AdHelper::getInterstitialCount(rt::Movie& movie, const std::string& url) {
    platformOf(movie).web().get(movie, url, [&movie](const rt::WebReply& reply) {
        if (reply.ok) getInterstitialValue(movie, reply.body);
    });
}

void AdHelper::getInterstitialValue(rt::Movie& movie, const std::string& reply) {
    Statics& s = statics(movie);
    rt::Trace& trace = movie.runtime().trace();
    rt::Result<json> read = rt::parseJson(reply);  // too long or too deep counts as not JSON
    if (!read) {
        // Only an unparsable reply falls back to 3. Valid JSON without a usable interstitial_freq
        // gives 0, which turns full-screen advertisements off. The promotion and cross-promotion
        // values stay as they were.
        s.interstitialFrequency = 3;
        trace.write("services", "configuration unparsed frequency=3");
        return;
    }
    const json& parsed = *read;
    const json* result = rt::jsonMember(&parsed, "result");
    double frequency = frequencyOf(rt::jsonMember(result, "interstitial_freq"));
    const json* promo = rt::jsonMember(result, "ingame_promo");
    if (promo && promo->is_object()) {
        s.ingame_promo_img = text(promo, "image_url");
        s.ingame_promo_link = text(promo, "click_url");
        s.ingame_promo_campaign = text(promo, "campaign");
        // Must follow the assignments above, as preFetchPromo reads the address from the state.
        // With an empty address, a loader from an earlier reply stays in place.
        if (!s.ingame_promo_img.empty()) preFetchPromo(movie);
    }
    // The running count is not reset, so breaks counted before the reply count towards the new
    // frequency.
    s.interstitialFrequency = frequency;
    const json* more = rt::jsonMember(result, "more_games");
    int replaced = 0;
    for (size_t n = 0; n < 3; ++n) {
        const json* entry = rt::jsonMember(more, n == 0 ? "one" : n == 1 ? "two" : "three");
        if (!entry || !entry->is_object()) continue;  // a missing entry keeps the one it had
        // Replaces the whole entry: a field missing from the reply becomes empty text, even a
        // click_url that createInterstitial had seeded.
        s.crossPromotion[n] = {text(entry, "campaign"), text(entry, "image_url"), text(entry, "click_url"), ""};
        ++replaced;
    }
    trace.write("services", "configuration applied frequency=" + number(frequency) + " entries=" + std::to_string(replaced) +
                                " promo=" + (promo && promo->is_object() ? "yes" : "no"));
}

void AdHelper::preFetchPromo(rt::Movie& movie) {
    Statics& s = statics(movie);
    rt::WebRequests& web = platformOf(movie).web();
    if (s.ingame_promo_loader) web.cancel(s.ingame_promo_loader->request);  // the new loader replaces it
    // The loader exists before the request starts, so the callback has somewhere to put the image.
    s.ingame_promo_loader = PromoLoader{};
    s.ingame_promo_loader->request =
        web.loadImage(movie, s.ingame_promo_img, [&movie](rt::Result<std::shared_ptr<const rt::Pixels>> image) {
            // Looks the loader up again through the movie instead of keeping a pointer to it. A
            // failed load leaves content null.
            std::optional<PromoLoader>& loader = statics(movie).ingame_promo_loader;
            if (loader && image) loader->content = std::move(image.value());
        });
}

// A non-null result only means that a fetch was started; the caller still has to check content.
// The pointer refers to the movie's state, and a later preFetchPromo overwrites the loader in
// place, so content can become null again.
const AdHelper::PromoLoader* AdHelper::getPromoImage(rt::Movie& movie) {
    const std::optional<PromoLoader>& loader = statics(movie).ingame_promo_loader;
    return loader ? &*loader : nullptr;
}

const std::string& AdHelper::getPromoLink(rt::Movie& movie) { return statics(movie).ingame_promo_link; }

}  // namespace services
