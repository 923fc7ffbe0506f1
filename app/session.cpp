#include "app/session.h"

#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"

namespace app {

Session::Session(SessionOptions options, HubFactory hub) : options_(std::move(options)), hub_(std::move(hub)) {
    runtime_ = std::make_unique<rt::Runtime>(
        rt::RuntimeOptions{.dataDir = options_.dataDir, .modulesDir = options_.modulesDir, .seed = options_.seed});
    if (options_.traceEcho) runtime_->trace().setEcho(options_.traceEcho);
    runtime_->trace().setWarnings(options_.warnings);
    // A player's session runs for hours and a long script for millions of events: only the newest lines stay.
    runtime_->trace().setKeep(options_.headless ? kHeadlessTraceLines : kWindowTraceLines);
    runtime_->installPlatform(std::make_unique<rt::Platform>(*runtime_, rt::Platform::Def{.headless = options_.headless, .settingsFile = options_.settingsFile, .settingKeys = options_.settingKeys}));
}

Session::~Session() = default;

void Session::start() {
    rt::Runtime& rt = *runtime_;
    rt.trace().write("session", "start" + (options_.module.empty() ? std::string() : " module=" + rt::Trace::quote(options_.module)));
    if (!options_.module.empty()) {
        // A module alone sits in a loader of its own, as it would in the hub's game screen.
        rt.enter([&] {
            rt::Movie& host = rt.createMovie("host");
            auto& loader = rt.stage().add(std::make_unique<rt::Loader>(host));
            loader.setName("loader");
            loader_ = rt::Ref<rt::Loader>(&loader);
            loader.load(options_.module);
            // Nobody serves a module alone; its service events are traced so scripts can see them.
            for (const char* type : kServiceEvents)
                rt.stage().addEventListener(type, rt::Handler::fn(host, type, [&rt, type](rt::Event&) {
                    rt.trace().write("service", std::string("unserved type=") + rt::Trace::quote(type));
                }));
        });
        return;
    }
    if (!hub_) {
        rt.trace().write("session", "no-hub");
        return;
    }
    rt.enter([&] {
        rt::Movie& movie = rt.createMovie("hub");
        auto root = hub_(movie);
        if (!root) return;
        root->setName("root");
        if (auto* clip = dynamic_cast<rt::Clip*>(root.get())) clip->setTraceFrames(true);
        rt.stage().addChild(std::move(root));
    });
}

}  // namespace app
