/*
 * Checks the mapping between window pixels and a 1024 x 768 stage that is scaled evenly and
 * centred in the window. The smaller of the two size ratios sets the scale, and the spare space is
 * split into bars. Points are converted in both directions and also through the view matrix, which
 * must agree.
 */
#include "app/front/letterbox.h"

#include <gtest/gtest.h>

namespace app::front {
namespace {

TEST(Letterbox, FitsTheStageKeepingItsShapeAndMapsPointsBothWays) {
    struct Case {
        int windowW, windowH;
        double scale;
        rt::Point offset;           // where the stage's top-left lands
        rt::Point window, stage;    // one point that must correspond
    };
    // For 512 x 768 the ratios are 0.5 and 1, so the scale is 0.5, the stage is 384 high and the
    // offset is (768 - 384) / 2 = 192. For 801 x 600 the stage is 800 wide and the one spare pixel
    // gives offset 0, not 0.5.
    for (const Case& c : {Case{1024, 768, 1.0, {0, 0}, {512, 384}, {512, 384}},
                          Case{2048, 768, 1.0, {512, 0}, {512, 0}, {0, 0}},        // bars left and right
                          Case{1024, 1168, 1.0, {0, 200}, {1024, 968}, {1024, 768}},  // bars above and below
                          Case{512, 768, 0.5, {0, 192}, {256, 384}, {512, 384}},
                          Case{2048, 1536, 2.0, {0, 0}, {100, 50}, {50, 25}},
                          Case{801, 600, 600.0 / 768, {0, 0}, {0, 0}, {0, 0}}}) {  // odd spare pixel: offset stays whole
        Letterbox box(1024, 768, c.windowW, c.windowH);
        std::string what = std::to_string(c.windowW) + "x" + std::to_string(c.windowH);
        EXPECT_DOUBLE_EQ(box.scale(), c.scale) << what;
        EXPECT_EQ(box.offset(), c.offset) << what;
        EXPECT_NEAR(box.toStage(c.window).x, c.stage.x, 1e-9) << what;
        EXPECT_NEAR(box.toStage(c.window).y, c.stage.y, 1e-9) << what;
        // A fractional point must survive the round trip, so neither conversion may round.
        rt::Point back = box.toWindow(box.toStage({123.5, 77}));
        EXPECT_NEAR(back.x, 123.5, 1e-9) << what;
        EXPECT_NEAR(back.y, 77, 1e-9) << what;
        rt::Point viaView = box.view().apply(c.stage);
        EXPECT_NEAR(viaView.x, c.window.x, 1e-9) << what;
        EXPECT_NEAR(viaView.y, c.window.y, 1e-9) << what;
    }
}

TEST(Letterbox, PointsInTheBarsFallOutsideTheStage) {
    Letterbox box(1024, 768, 2048, 768);
    // Results are not clamped: with a bar of 512, x = 100 maps to -412 and x = 1900 to 1388.
    EXPECT_LT(box.toStage({100, 10}).x, 0);
    EXPECT_GT(box.toStage({1900, 10}).x, 1024);
}

}  // namespace
}  // namespace app::front
