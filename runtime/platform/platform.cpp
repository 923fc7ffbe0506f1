#include "runtime/platform/platform.h"

#include "runtime/movie/runtime.h"
#include "runtime/web/curl_web_client.h"
#include "runtime/web/scripted_web_client.h"

namespace rt {

Platform::Platform(Runtime& runtime, Def def) : def_(def) {
    application_ = std::make_unique<Application>(runtime);
    std::unique_ptr<WebClient> client;
    if (def_.headless) client = std::make_unique<ScriptedWebClient>();
    else client = std::make_unique<CurlWebClient>(CurlWebClientDef{});
    web_ = std::make_unique<WebRequests>(runtime, std::move(client), def_.headless);
}

Platform::~Platform() = default;

}  // namespace rt
