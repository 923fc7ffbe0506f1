#pragma once
#include <memory>

#include "runtime/app/application.h"
#include "runtime/web/web_requests.h"

namespace rt {

class Runtime;

/// The device and the outside world as the hub and the games reach them: one per run, owned by
/// the runtime, reached through any movie's runtime().
class Platform {
public:
    struct Def {
        bool headless = true;             // scripted web and stand-in answers from the driver
    };
    Platform(Runtime& runtime, Def def);
    ~Platform();

    Application& application() { return *application_; }
    WebRequests& web() { return *web_; }
    [[nodiscard]] bool headless() const { return def_.headless; }

private:
    Def def_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<WebRequests> web_;
};

}  // namespace rt
