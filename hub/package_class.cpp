/*
 * Runs the hub as a four-frame timeline of splash, intro, level select and game screen, with a
 * script for each frame. makeHub registers the art, opens the store and installs the sound setting
 * before it builds the PackageClass. The constructor restores the sound choice and publishes the
 * single instance; init does the start-up work that needs a stage. After that, named stage events
 * are routed to hub methods. Sound state and network status live in statics kept per movie, which
 * the mute button's adapter also uses.
 */
#include "hub/package_class.h"

#include "hub/art/hub_art.h"
#include "hub/hub_settings.h"
#include "hub/level_select.h"
#include "kit/sound/sound_setting.h"
#include "runtime/core/json_input.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/sound/mixer.h"

namespace hub {

namespace {

// The hub's sound setting as the mute button reaches it.
class HubSoundSetting : public kit::SoundSetting {
public:
    explicit HubSoundSetting(rt::Movie& movie) : movie_(movie) {}
    // Despite its name, muteStatus is true when sound is on; handleActivate turns true into volume
    // 1.
    bool muteStatus() const override { return PackageClass::statics(movie_).muteStatus; }
    void setMuteStatus(bool soundOn) override { PackageClass::statics(movie_).muteStatus = soundOn; }
    // The store pointer must be set before this is called; makeHub opens the store before
    // installing this object.
    rt::LocalStore& sharedObjectData() override { return *PackageClass::statics(movie_).sharedObjectData; }
    void flushSharedObjectData() override { PackageClass::flushSharedObjectData(movie_); }

private:
    rt::Movie& movie_;
};

}  // namespace

// The art must already be in the library, since the base class takes its definition from there.
// Null services are replaced by the base HubServices, whose calls do nothing, so services_ can be
// used without checks.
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
    // A flag of the wrong type reads as absent; the stored value is then made what it was read as.
    if (rt::jsonBool(data, "previouslyViewed") == true) {
        std::optional<bool> soundEnabled = rt::jsonBool(data, "soundEnabled");
        // False, missing and wrongly typed values all start silent; only a stored true leaves the
        // volume alone.
        if (soundEnabled != true) {
            runtime().mixer().setGlobalVolume(0);
            s.muteStatus = false;
        }
        // Only a value that is present but not a Boolean is rewritten: a stored text "yes" becomes
        // false, while a missing key stays missing.
        if (!soundEnabled && data.contains("soundEnabled")) {
            data["soundEnabled"] = false;
            s.sharedObjectData->flush();
        }
    } else {
        // On a first run both flags are stored as true, so the next start takes the branch above
        // and finds sound enabled.
        data["previouslyViewed"] = true;
        data["soundEnabled"] = true;
        s.sharedObjectData->flush();
    }

    // The mute button was built with the frame, before the setting was read: show what was read.
    if (auto* button = dynamic_cast<rt::Clip*>(childByName("volumeControl")); button && !s.muteStatus)
        button->gotoAndStop(2);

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
    // Removed first, so that adding the hub to a stage again does not repeat the start-up and its
    // registrations.
    removeEventListener(rt::events::kAddedToStage, rt::Handler::bind<&PackageClass::init>(*this));
    checkNetConnection();
    services_->initPush();
    rt::Application& app = platform().application();
    app.addEventListener(rt::events::kNetworkChange, rt::Handler::bind<&PackageClass::checkNetConnection>(*this));
    app.addEventListener(rt::events::kKeyDown, rt::Handler::bind<&PackageClass::handleKeys>(*this));
    app.addEventListener(rt::events::kActivate, rt::Handler::bind<&PackageClass::handleActivate>(*this));
    app.addEventListener(rt::events::kDeactivate, rt::Handler::bind<&PackageClass::handleDeactivate>(*this));
    PackageClassStatics& s = statics();
    // The dpi goes into s.screen before isPhone is worked out from it; createBanner below then
    // needs isPhone.
    s.screen.dpi = platform().settings().dpi();
    s.isPhone = util::isPhone(*stage(), s.screen);
    services_->initAchievements();
    stage()->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&PackageClass::setImmersive>(*this));
    struct Route {
        const char* type;
        void (*call)(PackageClass&, rt::Event&);
    };
    // Registered in this order.
    static constexpr Route routes[] = {
        {"SHOWTOPBANNER", [](PackageClass& h, rt::Event&) { h.showTopBanner(); }},
        {"SHOWBOTBANNER", [](PackageClass& h, rt::Event&) { h.showBottomBanner(); }},
        {"HIDEBANNER", [](PackageClass& h, rt::Event&) { hideAdBanner(h.movie()); }},
        {"CHECKINTERSTITIAL", [](PackageClass& h, rt::Event&) { checkInterstitial(h.movie()); }},
        {"SHOWMOREGAMES", [](PackageClass& h, rt::Event& e) { h.onMoreGamesClick(e); }},
        {"RATEUS", [](PackageClass& h, rt::Event&) { h.onRateUsClick(); }},
        {"FEEDBACK", [](PackageClass& h, rt::Event&) { h.onFeedBack(); }},
        {"HIDEYOYO", [](PackageClass& h, rt::Event&) { hideYoYo(h.movie()); }},
        {"SHOWYOYO", [](PackageClass& h, rt::Event&) { h.showYoYo(); }},
        {"ACHIEVEMENTS", [](PackageClass& h, rt::Event&) { h.onAchievement(); }}};
    for (const Route& r : routes) {
        // The lambda copies the function pointer and the type, so it does not depend on the loop
        // variable. The trace line is written before the call, so it precedes whatever the action
        // itself traces.
        stage()->addEventListener(r.type, rt::Handler::fn(*this, r.type, [this, call = r.call, type = r.type](rt::Event& e) {
            runtime().trace().write("service", std::string("event type=") + rt::Trace::quote(type));
            call(*this, e);
        }));
    }
    services_->createBanner(s.isPhone);
}

void PackageClass::frameSplash() {
    stop();
    // The timeline is stopped, so it is this delayed call that moves on to the intro.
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
    // The jump comes first because the promotion holders sit inside the level select, which is
    // placed on frame 3 only.
    gotoAndStop("LevelSelect");
    initCrossPromotion();
    services_->showBanner();
    platform().analytics().logEvent("Game Start");
}

void PackageClass::frameLevelSelect() {
    showAdBanner(movie(), false);
    if (rt::Clip* select = placed("levelSelect")) select->gotoAndStop("LevelSelect1");
}

void PackageClass::frameGameScreen() {
    if (rt::Clip* sticker = placed("gs_StickerLoader")) initYoYo(*sticker);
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
    analytics.startSession(settingsOf(movie()).text(setting::kAnalyticsKey));
    setImmersive();
    // Deactivation sets the volume to 0, so it is restored here from the player's choice; a fixed
    // 1 would undo a mute.
    runtime().mixer().setGlobalVolume(statics().muteStatus ? 1 : 0);
}

void PackageClass::handleDeactivate() {
    platform().analytics().endSession();
    // Only the mixer is silenced. muteStatus keeps its value for the next activation to read.
    runtime().mixer().setGlobalVolume(0);
}

void PackageClass::checkNetConnection() {
    auto monitor = platform().reachability().make(movie(), settingsOf(movie()).text(setting::kReachabilityProbe));
    monitor->addEventListener(rt::ReachabilityMonitor::kStatus, rt::Handler::bind<&PackageClass::announceStatus>(*this));
    monitor->start();
    // The list keeps the monitor alive after this function returns, so that its status can still
    // arrive later.
    monitors_.push_back(std::move(monitor));
}

void PackageClass::announceStatus() {
    PackageClassStatics& s = statics();
    s.netConnectionAvailable = false;
    // The newest monitor decides, even when an older one sent the event; with none in the list the
    // status stays false.
    if (!monitors_.empty() && monitors_.back()->available()) s.netConnectionAvailable = true;
}

// The order matters: the constructor reads the PackageClass definition, and building its frames
// also makes the mute button, so the clips, the store and the sound setting have to be in place
// first.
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
    kit::SoundSetting::install(movie, std::make_unique<HubSoundSetting>(movie));
    return std::make_unique<PackageClass>(movie, std::move(services));
}

}  // namespace hub
