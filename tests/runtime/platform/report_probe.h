#pragma once
#include <functional>
#include <string>

#include "tests/runtime/fixture.h"

namespace rt::test {

/// A runtime whose report listeners log the report, then move a clip to its frame 2, whose script
/// logs "script": the script is in the log when the driver call returns only if the report was
/// delivered inside runtime.enter.
struct ReportFixture : RuntimeFixture {
    ClipDef probeDef{.className = "Probe", .frameCount = 2, .stopped = true};
    Clip& probe = onStage<Clip>(&probeDef);

    ReportFixture() { probe.addFrameScript(2, [this] { log.push_back("script"); }); }

    /// A listener owned by the probe clip; describe turns the event into its log entry.
    Handler logs(const std::string& name, std::function<std::string(Event&)> describe = {}) {
        return Handler::fn(probe, name, [this, describe](Event& e) {
            log.push_back(describe ? describe(e) : e.type());
            probe.gotoAndStop(1);
            probe.gotoAndStop(2);
        });
    }
    std::vector<std::string> lines(std::string_view channel) { return runtime.trace().channelLines(channel); }
    bool traced(std::string_view fragment) {
        for (const auto& l : runtime.trace().lines())
            if (l.details.find(fragment) != std::string::npos) return true;
        return false;
    }
};

}  // namespace rt::test
