#include "hub/package_class.h"

#include "hub/art/hub_art.h"
#include "hub/level_select.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/sound/mixer.h"

namespace hub {

PackageClass::PackageClass(rt::Movie& movie, std::unique_ptr<HubServices> services)
    : Clip(movie, movie.library().clipDef("PackageClass")),
      services_(services ? std::move(services) : std::make_unique<HubServices>()) {
    // 1. The scripts of the four frames.
    addFrameScript(1, [this] { frameSplash(); });
    addFrameScript(2, [this] { frameIntro(); });
    addFrameScript(3, [this] { frameLevelSelect(); });
    addFrameScript(4, [this] { frameGameScreen(); });

    // 2. The sound setting.
    PackageClassStatics& s = statics();
    if (!s.sharedObjectData) s.sharedObjectData = &movie.store("LevelData");
    nlohmann::json& data = s.sharedObjectData->data();
    if (data.value("previouslyViewed", false) == true) {
        if (data.value("soundEnabled", false) != true) {
            runtime().mixer().setGlobalVolume(0);
            s.muteStatus = false;
        }
    } else {
        data["previouslyViewed"] = true;
        data["soundEnabled"] = true;
        s.sharedObjectData->flush();
    }

    // 3. The single instance; 4. the cover, kept until the leave-game alert.
    s.instance = rt::Ref<PackageClass>(this);
    coverOwned_ = movie.library().make("home_screen");
    if (coverOwned_) coverOwned_->setName("home_screen");

    // 5. The rest once on the stage.
    addEventListener(rt::events::kAddedToStage, rt::Handler::bind<&PackageClass::init>(*this));
    services_->attach(*this);
}

PackageClass::~PackageClass() = default;

void PackageClass::flushSharedObjectData(rt::Movie& movie) {
    if (rt::LocalStore* store = statics(movie).sharedObjectData) store->flush();
}

void PackageClass::init() {
    removeEventListener(rt::events::kAddedToStage, rt::Handler::bind<&PackageClass::init>(*this));
    checkNetConnection();
    services_->initPush();
    rt::Application& app = platform().application();
    app.addEventListener(rt::events::kNetworkChange, rt::Handler::bind<&PackageClass::checkNetConnection>(*this));
    app.addEventListener(rt::events::kKeyDown, rt::Handler::bind<&PackageClass::handleKeys>(*this));
    app.addEventListener(rt::events::kActivate, rt::Handler::bind<&PackageClass::handleActivate>(*this));
    app.addEventListener(rt::events::kDeactivate, rt::Handler::bind<&PackageClass::handleDeactivate>(*this));
    PackageClassStatics& s = statics();
    s.screen.dpi = platform().settings().dpi();
    s.isPhone = util::isPhone(*stage(), s.screen);
    services_->initAchievements();
    stage()->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&PackageClass::setImmersive>(*this));
    struct Route {
        const char* type;
        void (HubServices::*call)();
    };
    // Registered in this order; each forwards to the hub services.
    static constexpr Route routes[] = {
        {"SHOWTOPBANNER", &HubServices::showTopBanner},   {"SHOWBOTBANNER", &HubServices::showBottomBanner},
        {"HIDEBANNER", &HubServices::hideBanner},         {"CHECKINTERSTITIAL", &HubServices::checkInterstitial},
        {"SHOWMOREGAMES", &HubServices::onMoreGamesClick}, {"RATEUS", &HubServices::onRateUsClick},
        {"FEEDBACK", &HubServices::onFeedBack},           {"HIDEYOYO", &HubServices::hideYoYo},
        {"SHOWYOYO", &HubServices::showYoYo},             {"ACHIEVEMENTS", &HubServices::onAchievement}};
    for (const Route& r : routes) {
        auto call = r.call;
        stage()->addEventListener(r.type, rt::Handler::fn(*this, r.type, [this, call, type = r.type](rt::Event& e) {
            runtime().trace().write("service", std::string("event type=") + rt::Trace::quote(type));
            if (std::string_view(type) == "SHOWMOREGAMES") e.stopImmediatePropagation();
            (services_.get()->*call)();
        }));
    }
    services_->createBanner(s.isPhone);
}

void PackageClass::frameSplash() {
    stop();
    splash_ = runtime().scheduler().callLater(*this, 5000, [this] { hello(); });
}

void PackageClass::hello() { gotoAndStop("IntroPage"); }

void PackageClass::frameIntro() {
    stop();
    if (rt::Clip* tap = placed("tap_click"))
        tap->addEventListener(rt::events::kClick, rt::Handler::bind<&PackageClass::onPlayBtnClick>(*this));
}

void PackageClass::onPlayBtnClick() {
    if (rt::Clip* tap = placed("tap_click"))
        tap->removeEventListener(rt::events::kClick, rt::Handler::bind<&PackageClass::onPlayBtnClick>(*this));
    gotoAndStop("LevelSelect");
    services_->initCrossPromotion();
    services_->showBanner();
    platform().analytics().logEvent("Game Start");
}

void PackageClass::frameLevelSelect() {
    services_->showAdBanner(false);
    if (rt::Clip* select = placed("levelSelect")) select->gotoAndStop("LevelSelect1");
}

void PackageClass::frameGameScreen() {
    if (rt::Clip* sticker = placed("gs_StickerLoader")) services_->initYoYo(*sticker);
    stop();
    if (rt::Clip* home = placed("btnHome")) {
        home->buttonMode = true;
        home->addEventListener(rt::events::kClick, rt::Handler::bind<&PackageClass::closeGame>(*this));
        home->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&PackageClass::stopPropogation>(*this));
    }
}

void PackageClass::handleActivate() {
    rt::Analytics& analytics = platform().analytics();
    analytics.setEventLogging(false);
    analytics.startSession(platform().settings().analyticsKey());
    setImmersive();
    runtime().mixer().setGlobalVolume(statics().muteStatus ? 1 : 0);
}

void PackageClass::handleDeactivate() {
    platform().analytics().endSession();
    runtime().mixer().setGlobalVolume(0);
}

void PackageClass::checkNetConnection() {
    auto monitor = platform().reachability().make(movie(), platform().settings().reachabilityProbe());
    monitor->addEventListener(rt::ReachabilityMonitor::kStatus, rt::Handler::bind<&PackageClass::announceStatus>(*this));
    monitor->start();
    monitors_.push_back(std::move(monitor));
}

void PackageClass::announceStatus() {
    PackageClassStatics& s = statics();
    s.netConnectionAvailable = false;
    if (!monitors_.empty() && monitors_.back()->available()) s.netConnectionAvailable = true;
}

std::unique_ptr<rt::DisplayObject> makeHub(rt::Movie& movie, std::unique_ptr<HubServices> services) {
    rt::Library& lib = movie.library();
    lib.add(packageClassArt());
    lib.bind<LevelSelect_2>(levelSelectArt());
    lib.add(firstScreenArt());
    lib.add(crossPromotionArt());
    lib.add(promotionHolderArt());
    lib.add(coverArt());
    lib.add(feedBackPopupArt());
    registerKitClips(lib);
    movie.runtime().stage().setStageSize(kStageWidth, kStageHeight);
    movie.runtime().stage().setFrameRate(24);
    // The settings store is opened when the class loads, before its constructor.
    PackageClass::statics(movie).sharedObjectData = &movie.store("LevelData");
    return std::make_unique<PackageClass>(movie, std::move(services));
}

}  // namespace hub
