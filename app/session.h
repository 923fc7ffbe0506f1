#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "runtime/module/loader.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace app {

struct SessionOptions {
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;  // empty: built-in defaults
    std::filesystem::path modulesDir;
    std::vector<rt::SettingKey> settingKeys;  // the hub's and the services' keys, beside the runtime's
    uint64_t seed = 1;
    std::string module;  // run this module alone, without the hub
    bool headless = true;
    std::ostream* traceEcho = nullptr;
    std::ostream* warnings = nullptr;
};

/// The ten service events that modules send the hub on the stage.
inline constexpr const char* kServiceEvents[] = {"SHOWTOPBANNER", "SHOWBOTBANNER", "HIDEBANNER", "CHECKINTERSTITIAL",
                                                 "SHOWMOREGAMES", "RATEUS",        "FEEDBACK",   "HIDEYOYO",
                                                 "SHOWYOYO",      "ACHIEVEMENTS"};

/// Makes the hub's document object inside the hub movie; absent until the hub is linked in.
using HubFactory = std::function<std::unique_ptr<rt::DisplayObject>(rt::Movie& hub)>;

inline constexpr size_t kHeadlessTraceLines = 100000;  // what `expect` can look back on
inline constexpr size_t kWindowTraceLines = 10000;

/// One run of the app: the runtime with its platform, and the hub (or one module alone) on the stage.
class Session {
public:
    Session(SessionOptions options, HubFactory hub);
    ~Session();

    void start();
    rt::Runtime& runtime() { return *runtime_; }
    rt::Platform& platform() { return runtime_->platform(); }
    [[nodiscard]] const SessionOptions& options() const { return options_; }
    /// The loader of a module run alone; null otherwise.
    rt::Loader* moduleLoader() { return loader_.get(); }
    [[nodiscard]] bool exited() { return platform().application().exitRequested(); }

private:
    SessionOptions options_;
    HubFactory hub_;
    std::unique_ptr<rt::Runtime> runtime_;
    rt::Ref<rt::Loader> loader_;
};

}  // namespace app
