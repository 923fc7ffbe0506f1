#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/app/application.h"
#include "runtime/platform/analytics.h"
#include "runtime/platform/banner_ads.h"
#include "runtime/platform/full_screen.h"
#include "runtime/platform/game_service.h"
#include "runtime/platform/native_alert.h"
#include "runtime/platform/push.h"
#include "runtime/platform/reachability.h"
#include "runtime/platform/settings.h"
#include "runtime/platform/video_ads.h"
#include "runtime/web/web_requests.h"

namespace rt {

class Runtime;

/// The device and the outside world as the hub and the games reach them: one per run, owned by
/// the runtime, reached through any movie's runtime().
class Platform {
public:
    struct Def {
        bool headless = true;                 // scripted web, reachability and stand-in answers
        std::filesystem::path settingsFile;   // empty: the built-in defaults
        std::vector<SettingKey> settingKeys;  // the keys of the layers above, beside the runtime's own
    };
    Platform(Runtime& runtime, Def def);
    ~Platform();

    [[nodiscard]] bool headless() const { return def_.headless; }
    [[nodiscard]] const Settings& settings() const { return settings_; }
    Application& application() { return *application_; }
    WebRequests& web() { return *web_; }
    Reachability& reachability() { return *reachability_; }
    NativeAlert& alerts() { return *alerts_; }
    FullScreen& fullScreen() { return *fullScreen_; }
    Analytics& analytics() { return *analytics_; }
    BannerAds& banner() { return *banner_; }
    VideoAds& video() { return *video_; }
    Push& push() { return *push_; }
    GameService& gameService() { return *gameService_; }

private:
    Def def_;
    Settings settings_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<WebRequests> web_;
    std::unique_ptr<Reachability> reachability_;
    std::unique_ptr<NativeAlert> alerts_;
    std::unique_ptr<FullScreen> fullScreen_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<BannerAds> banner_;
    std::unique_ptr<VideoAds> video_;
    std::unique_ptr<Push> push_;
    std::unique_ptr<GameService> gameService_;
};

}  // namespace rt
