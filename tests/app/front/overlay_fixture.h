#pragma once
#include <memory>

#include "app/front/overlay_layout.h"
#include "runtime/platform/platform.h"
#include "tests/runtime/fixture.h"

namespace app::front::test {

/// A 640 x 480 stage on a 1280 x 960 device screen (two screen pixels a stage point), with the
/// stand-ins of a headless platform.
struct OverlayFixture : rt::test::RuntimeFixture {
    OverlayFixture() {
        runtime.installPlatform(std::make_unique<rt::Platform>(runtime, rt::Platform::Def{.headless = true}));
        stage().setStageSize(640, 480);
        stage().fullScreenWidth = 1280;
        stage().fullScreenHeight = 960;
    }
    rt::Platform& platform() { return runtime.platform(); }
    OverlayLayout layout() { return OverlayLayout::of(platform(), stage()); }
    /// A button that logs its label when its alert is answered with it.
    rt::AlertButton logging(const std::string& label) {
        return {label, rt::Handler::fn(movie, label, [this, label](rt::Event&) { log.push_back(label); })};
    }
};

}  // namespace app::front::test
