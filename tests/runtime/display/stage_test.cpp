/*
 * Checks that the stage's setters change the value read back and also write to the "stage" trace
 * channel in call order. A negative frame rate becomes 0 in both places.
 */
#include "runtime/display/stage.h"

#include "tests/runtime/fixture.h"

namespace rt::test {
namespace {

using StageTest = RuntimeFixture;

TEST_F(StageTest, FrameRateAndScaleModeSettingsAreTraced) {
    stage().setFrameRate(30);
    stage().setFrameRate(-5);
    stage().setScaleMode(ScaleMode::ShowAll);
    stage().setScaleMode(ScaleMode::NoScale);
    EXPECT_EQ(stage().frameRate(), 0);
    EXPECT_EQ(stage().scaleMode(), ScaleMode::NoScale);
    EXPECT_EQ(runtime.trace().channelLines("stage"),
              (std::vector<std::string>{"frame-rate 30", "frame-rate 0", "scale-mode showAll", "scale-mode noScale"}));
}

}  // namespace
}  // namespace rt::test
