/*
 * Builds the services of one run from its Def. Settings come first, since the stage size, the
 * application id, the alerts and the full-screen mode are all taken from them. The headless flag
 * then chooses between scripted and real web access, and is passed on to the web requests and to
 * reachability.
 */
#include "runtime/platform/platform.h"

#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"
#include "runtime/web/curl_web_client.h"
#include "runtime/web/scripted_web_client.h"

namespace rt {

// settings_ is built from def_, so def_ must stay declared before it in the class: members are
// initialised in declaration order. The def parameter is already moved from at that point.
Platform::Platform(Runtime& runtime, Def def)
    : def_(std::move(def)),
      settings_(def_.settingsFile.empty() ? Settings(def_.settingKeys)
                                          : Settings::load(def_.settingsFile, runtime.trace(), def_.settingKeys)) {
    Stage& stage = runtime.stage();
    stage.fullScreenWidth = settings_.fullScreenWidth();
    stage.fullScreenHeight = settings_.fullScreenHeight();

    application_ = std::make_unique<Application>(runtime);
    application_->setApplicationId(settings_.applicationId());
    std::unique_ptr<WebClient> client;
    if (def_.headless) client = std::make_unique<ScriptedWebClient>();
    else client = std::make_unique<CurlWebClient>(CurlWebClientDef{});
    web_ = std::make_unique<WebRequests>(runtime, std::move(client), def_.headless);
    reachability_ = std::make_unique<Reachability>(runtime, def_.headless);
    alerts_ = std::make_unique<NativeAlert>(runtime, settings_);
    fullScreen_ = std::make_unique<FullScreen>(runtime, settings_);
    analytics_ = std::make_unique<Analytics>(runtime);
    banner_ = std::make_unique<BannerAds>(runtime);
    video_ = std::make_unique<VideoAds>(runtime);
    push_ = std::make_unique<Push>(runtime);
    gameService_ = std::make_unique<GameService>(runtime);
    // An interactive run has no driver to answer sign-ins and unlocks, so they answer themselves.
    if (!def_.headless) gameService_->setAutoAnswer(true);
}

Platform::~Platform() = default;

}  // namespace rt
