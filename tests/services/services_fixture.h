#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "runtime/web/scripted_web_client.h"
#include "services/services_settings.h"
#include "tests/support/temp_dir.h"

namespace services::test {

/// A headless runtime with its platform and a hub movie, over a data folder of its own that a
/// restart keeps.
struct ServicesFixture : ::testing::Test {
    std::filesystem::path dir = test_support::freshDir("services");
    std::unique_ptr<rt::Runtime> runtime;
    rt::Movie* movie = nullptr;

    ServicesFixture() { boot(); }

    void boot() {
        movie = nullptr;
        runtime.reset();
        runtime = std::make_unique<rt::Runtime>(rt::RuntimeOptions{.dataDir = dir});
        runtime->installPlatform(std::make_unique<rt::Platform>(*runtime, rt::Platform::Def{.headless = true, .settingKeys = servicesSettingKeys()}));
        movie = &runtime->createMovie("hub");
    }
    /// The app ends (its stores are written) and starts again over the same data.
    void restart() { boot(); }
    rt::Platform& platform() { return runtime->platform(); }
    rt::ScriptedWebClient& web() { return dynamic_cast<rt::ScriptedWebClient&>(platform().web().client()); }
    /// Delivers what the web has answered.
    void deliver() { runtime->advance(0); }
    void replyNext(const std::string& text) {
        ASSERT_TRUE(web().replyNext(text));
        deliver();
    }
    /// Answers the oldest pending request for that address.
    bool answer(const std::string& url, const std::string& bytes) {
        for (const auto& p : web().pending())
            if (p.url == url) {
                bool ok = web().replyBytes(p.id, bytes);
                deliver();
                return ok;
            }
        return false;
    }
    std::vector<std::string> lines(const std::string& channel) { return runtime->trace().channelLines(channel); }
    size_t count(const std::string& channel, const std::string& fragment) {
        size_t n = 0;
        for (const auto& l : lines(channel))
            if (l.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace services::test
