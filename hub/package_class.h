#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hub/hub_services.h"
#include "hub/util.h"
#include "kit/host/host.h"
#include "runtime/module/loader.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "runtime/store/local_store.h"
#include "runtime/timeline/clip.h"

namespace hub {

class PackageClass;

/// Class-level members of the hub's document class: one copy per hub movie.
struct PackageClassStatics {
    rt::LocalStore* sharedObjectData = nullptr;  // "LevelData", opened before the constructor runs
    bool muteStatus = true;                      // sound on
    bool netConnectionAvailable = false;         // the reachability flag
    bool isPhone = true;
    rt::Ref<PackageClass> instance;
    util::Screen screen;
};

/// The hub's document object: its four screens, module hosting, keys and alerts.
class PackageClass : public rt::Clip, public kit::Host {
public:
    /// The module files by button (entry n - 1 for button n) and each button's analytics event.
    static constexpr std::array<const char*, 7> swfPath = {"glass_smooch", "sweetpair_2",  "heart_tangle", "smooch_odyssey",
                                                           "Perky_Pemma",  "mighty_beau", "BistroBuss"};
    static constexpr std::array<const char*, 8> Name = {"0",           "Select - GS",  "Select - SW", "Select - HT",
                                                        "Select - SMO", "Select - PK", "Select - MBU", "Select - BZ"};

    PackageClass(rt::Movie& movie, std::unique_ptr<HubServices> services);
    ~PackageClass() override;

    static PackageClassStatics& statics(rt::Movie& movie) { return movie.state<PackageClassStatics>(); }
    PackageClassStatics& statics() { return statics(movie()); }
    /// Writes "LevelData" out at once.
    static void flushSharedObjectData(rt::Movie& movie);
    /// The no-connection alert, where alerts are supported.
    static void showNetConnectionAlert(rt::Movie& movie);
    /// The configuration request's address.
    static std::string freqURL(rt::Movie& movie);
    /// The more-games page: the configured root and the fixed tracking query.
    static std::string moreGamesPage(rt::Movie& movie);

    // Hub service calls, class-level: they reach the hub through its single instance.
    static void showAdBanner(rt::Movie& movie, bool bottom);
    static void hideAdBanner(rt::Movie& movie);
    static void checkInterstitial(rt::Movie& movie);
    static void hideYoYo(rt::Movie& movie);
    // The handlers of the service events that are not class-level.
    void showTopBanner();
    void showBottomBanner();
    void onMoreGamesClick(rt::Event& event);
    void onRateUsClick();
    void onFeedBack();
    void showYoYo();
    void onAchievement();
    /// The store rating page of this app.
    [[nodiscard]] std::string ratingPage();

    // Cross-promotion tiles and the promotion sticker.
    void initCrossPromotion();
    void onLoadComplete(int holder, uint64_t fill, std::shared_ptr<const rt::Pixels> image);
    void onLoadFail(int holder, uint64_t fill);
    void onCrossPromotion(rt::Event& click);
    void initYoYo(rt::Clip& sticker);
    void YoYoClicked();  // NOLINT: design name

    void hello();
    void onPlayBtnClick();
    void handleActivate();
    void handleDeactivate();
    void checkNetConnection();
    void announceStatus();

    void addButtonEvents();
    void loadGame(rt::Event& click);
    void onLoadGame();
    void unlockAchievement(const std::string& key) override;
    void backCloseHandler1();
    void backCloseHandlerNo1();

    void handleKeys(rt::Event& key);
    void showBackAlert();
    void closeGame();
    void stopPropogation(rt::Event& press);
    void backCloseHandler();
    void backCloseHandlerNo();
    void setImmersive();

    int levelNum() const { return levelNum_; }
    rt::Loader* loader() const { return loader_.get(); }
    HubServices& services() { return *services_; }
    rt::Platform& platform() { return runtime().platform(); }
    rt::Clip* placed(std::string_view name) const { return dynamic_cast<rt::Clip*>(childByName(name)); }
    bool coverShown() const { return cover_ && cover_->parent() == this; }

private:
    void init();
    void frameSplash();
    void frameIntro();
    void frameLevelSelect();
    void frameGameScreen();
    void exitChapter();
    void removeCover();
    void dropLoader();
    void contentEvent(const char* type);
    bool online();  // else the no-connection alert
    [[nodiscard]] rt::Container* promotionHolder(int n) const;

    std::unique_ptr<HubServices> services_;
    std::unique_ptr<rt::DisplayObject> coverOwned_;  // the cover while it is not shown
    rt::Ref<rt::DisplayObject> cover_;
    std::vector<std::unique_ptr<rt::ReachabilityMonitor>> monitors_;  // earlier ones go on reporting
    rt::Ref<rt::Loader> loader_;
    int levelNum_ = 0;
    rt::TimerHandle splash_;
    uint64_t promotionFill_ = 0;  // tile images of an earlier fill are dropped
};

/// Registers the hub's library and makes its document object.
std::unique_ptr<rt::DisplayObject> makeHub(rt::Movie& movie, std::unique_ptr<HubServices> services = nullptr);

}  // namespace hub
