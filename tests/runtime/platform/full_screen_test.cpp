/*
 * Checks that an immersive request succeeds or fails by the immersiveSupported setting, and that a
 * refused one puts the stage into interactive full screen instead.
 */
#include "runtime/platform/full_screen.h"

#include "runtime/platform/settings.h"
#include "tests/runtime/platform/report_probe.h"

namespace rt::test {
namespace {

using FullScreenTest = ReportFixture;

TEST_F(FullScreenTest, ImmersiveAnswersFromTheSettingsAndFallsBackToInteractiveFullScreen) {
    struct Case {
        bool supported;
        DisplayState state;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{
             {true, DisplayState::Normal, "immersive entered=true"},
             {false, DisplayState::FullScreenInteractive, "immersive entered=false fallback=interactive"},
         }) {
        runtime.trace().clear();
        // The stage outlives a case. Starting from Normal shows that the second case's
        // FullScreenInteractive came from its own request, and that a granted request leaves
        // displayState as it was.
        stage().displayState = DisplayState::Normal;
        Settings settings;
        settings.merge({{"immersiveSupported", c.supported}}, runtime.trace());
        FullScreen fullScreen(runtime, settings);
        EXPECT_EQ(fullScreen.requestImmersive(), c.supported);
        EXPECT_EQ(stage().displayState, c.state) << c.line;
        EXPECT_EQ(lines("fullscreen"), std::vector<std::string>{c.line});
    }
}

}  // namespace
}  // namespace rt::test
