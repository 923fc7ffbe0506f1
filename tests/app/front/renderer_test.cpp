/*
 * Draws small stages onto a canvas and checks single pixels, or the number and bounding box of the
 * pixels that differ from the background. Tests build clips, fields or bitmaps under the stage,
 * set their transform, mask, alpha or filter, and call draw(), which paints a new canvas each
 * time, so two draws around a change show its effect. Flat areas are compared for exact colours.
 * Blended edges and text are held to ranges or measured by their ink, so no test depends on the
 * exact shape of a glyph.
 */
#include "app/front/renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/front/canvas.h"
#include "app/front/text_painter.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/text_field.h"
#include "tests/runtime/fixture.h"

namespace app::front {
namespace {

// The bare stage comes out white, so kWhite also stands for a pixel where nothing was drawn.
constexpr rt::Color kWhite = 0xFFFFFFFF, kRed = 0xFF0000FF, kBlue = 0x0000FFFF, kBlack = 0x000000FF;

int red(rt::Color c) { return static_cast<int>(c >> 24); }
int green(rt::Color c) { return static_cast<int>((c >> 16) & 0xFF); }
int blue(rt::Color c) { return static_cast<int>((c >> 8) & 0xFF); }

// The ink of a picture: pixels that differ from the stage colour, and their box.
struct Ink {
    // The box starts inside out, so the first ink pixel sets all four sides. Without ink it stays
    // that way and count is 0, so check count before trusting the sides.
    int count = 0, left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
// A negative x1 or y1 means the canvas's full width or height. The scan stops before x1 and y1,
// but right and bottom name the last ink pixel itself, so a height is bottom - top + 1. The
// comparison is exact: a faintly blended pixel is ink too.
Ink inkOf(const Canvas& c, rt::Color background, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    Ink ink;
    if (x1 < 0) x1 = c.width();
    if (y1 < 0) y1 = c.height();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (c.pixel(x, y) != background) {
                ++ink.count;
                ink.left = std::min(ink.left, x), ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x), ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// A 100 x 100 stage drawn at its own size, as a screenshot is.
struct RendererTest : rt::test::RuntimeFixture {
    TextPainter text;
    RendererTest() { stage().setStageSize(100, 100); }
    Canvas draw() {
        Canvas canvas(100, 100);
        Renderer(text).draw(stage(), canvas, rt::Matrix{});
        return canvas;
    }
    rt::Clip& shape(rt::Art art, double x = 0, double y = 0) {
        rt::Clip& c = named(stage(), "shape", std::move(art));
        // The clip's position adds to the art's own x and y: art at x 10 in a clip at x 5 starts
        // at stage x 15.
        c.setPosition(x, y);
        return c;
    }
};

TEST_F(RendererTest, RectFillsItsBoxWithAnOutlineOnTheEdge) {
    shape(rt::RectArt{.width = 40, .height = 20, .fill = kRed, .line = kBlue, .x = 10, .y = 10}, 5, 0);
    Canvas c = draw();
    // The box spans x 15 to 55 and y 10 to 30, and this is its middle.
    EXPECT_EQ(c.pixel(35, 20), kRed);
    EXPECT_EQ(c.pixel(14, 5), kWhite);  // above the box
    EXPECT_EQ(c.pixel(60, 20), kWhite);  // past its right edge, moved by x
    // The first pixel column inside the left edge. The bounds ask for mostly line colour and leave
    // room for some blending with the fill.
    rt::Color edge = c.pixel(15, 20);
    EXPECT_GT(blue(edge), 150) << std::hex << edge;
    EXPECT_LT(red(edge), 120) << std::hex << edge;
    EXPECT_EQ(c.pixel(0, 0), kWhite);
}

TEST_F(RendererTest, AMaskedObjectShowsOnlyInsideItsMasksShapeAndTheMaskItselfNotAtAll) {
    rt::Clip& meter = shape(rt::RectArt{.width = 80, .height = 20, .fill = kRed}, 10, 40);
    rt::Clip& mask = named(stage(), "mask", rt::EllipseArt{.width = 40, .height = 40, .fill = 0});  // its colour does not matter
    mask.setPosition(10, 30);
    meter.setMask(&mask);
    Canvas c = draw();
    // The meter spans x 10 to 90 and y 40 to 60, and the mask is a circle of radius 20 around (30,
    // 50). The point (10, 41) is in both boxes but about 22 from that centre, so a mask applied as
    // a box would wrongly show red there.
    EXPECT_EQ(c.pixel(30, 50), kRed);    // inside both
    EXPECT_EQ(c.pixel(70, 50), kWhite);  // the meter outside the mask
    EXPECT_EQ(c.pixel(30, 32), kWhite);  // the mask outside the meter
    EXPECT_EQ(c.pixel(10, 41), kWhite);  // the ellipse's corner is not its shape
    mask.setScaleX(2);                   // the mask moves on its own
    mask.setVisible(false);              // and masks while hidden
    c = draw();
    // Twice as wide, the mask spans x 10 to 90 around (50, 50), so this point, white before, is
    // now inside it.
    EXPECT_EQ(c.pixel(70, 50), kRed);
    meter.setMask(nullptr);
    c = draw();
    // Unmasked, the meter shows up to its own right edge at x 90.
    EXPECT_EQ(c.pixel(95, 50), kWhite);
    EXPECT_EQ(c.pixel(85, 50), kRed);
}

TEST_F(RendererTest, EllipseLeavesTheCornersOfItsBox) {
    shape(rt::EllipseArt{.width = 40, .height = 40, .fill = kRed, .x = 10, .y = 10});
    Canvas c = draw();
    // The centre is (30, 30) and the radius 20: (30, 12) is 18 away and filled, while (12, 12) and
    // (48, 48) are about 25 away.
    EXPECT_EQ(c.pixel(30, 30), kRed);
    EXPECT_EQ(c.pixel(30, 12), kRed);  // near the top of the curve
    EXPECT_EQ(c.pixel(12, 12), kWhite);  // box corner, outside the curve
    EXPECT_EQ(c.pixel(48, 48), kWhite);
}

TEST_F(RendererTest, RoundButtonHasRoundedCornersAndItsLabelCentred) {
    shape(rt::RoundRect{.width = 80, .height = 40, .radius = 12, .fill = kRed, .label = "OK", .labelColor = kBlack,
                        .x = 10, .y = 30});
    Canvas c = draw();
    // The face spans x 10 to 90 and y 30 to 70. Its top left corner curves around (22, 42) with
    // radius 12, and this point is more than 15 away from there.
    EXPECT_EQ(c.pixel(11, 31), kWhite);  // cut off by the corner
    EXPECT_EQ(c.pixel(12, 50), kRed);   // straight left side
    EXPECT_EQ(c.pixel(50, 32), kRed);   // straight top side
    // The window keeps to the face: even its corner (15, 35) is only about 10 from (22, 42),
    // within the radius. Whatever is not red in here is therefore label.
    Ink label = inkOf(c, kRed, 15, 35, 85, 65);
    ASSERT_GT(label.count, 20);
    EXPECT_NEAR((label.left + label.right) / 2.0, 50, 2.5);
    // The tolerance is wider than across, because the ink of a line of text need not sit in the
    // middle of the line's height.
    EXPECT_NEAR((label.top + label.bottom) / 2.0, 50, 3.5);
    EXPECT_LT(red(c.pixel(label.left, (label.top + label.bottom) / 2)), 255);
}

TEST_F(RendererTest, ALongLabelShrinksToFitItsFace) {
    shape(rt::RoundRect{.width = 60, .height = 40, .fill = kRed, .label = "A label far too long", .labelColor = kBlack,
                        .x = 20, .y = 30});
    Canvas c = draw();
    Ink label;  // the dark pixels: neither the face nor the stage
    // Face and stage both have a red of 255, so a low red channel finds the black label even where
    // it spills off the face. inkOf knows only one background colour and would count face or stage
    // as ink.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (red(c.pixel(x, y)) < 128) {
                ++label.count;
                label.left = std::min(label.left, x), label.right = std::max(label.right, x);
            }
    ASSERT_GT(label.count, 20);
    EXPECT_GE(label.left, 20);
    EXPECT_LE(label.right, 80);
    EXPECT_NEAR((label.left + label.right) / 2.0, 50, 2.5);
}

TEST_F(RendererTest, TextTakesItsSizeAndColourAndStaysInItsGrownBox) {
    auto field = std::make_unique<rt::TextField>(movie);
    field->setText("Hello world, this runs past the box");
    field->setTextColor(kBlue);
    field->setFontSize(20);
    field->setBox({0, 0, 60, 30});
    rt::TextField& f = stage().add(std::move(field));
    f.setPosition(10, 10);
    Canvas c = draw();
    Ink ink = inkOf(c, kWhite);
    ASSERT_GT(ink.count, 30);
    // The field starts at x 10 and is 60 wide, so words must wrap before x 70.
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 70);
    EXPECT_GT(ink.bottom, 40);  // wrapped onto lines below the given box, none cut off
    // contentBounds() gives the grown height, not the 30 set above, and the drawn lines must end
    // within it.
    EXPECT_LE(ink.bottom, 10 + f.contentBounds().height);
    int bluest = 0;
    // Glyph edges blend with the white stage, so only nearly pure pixels count: low red rules out
    // white, high blue rules out black.
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x)
            if (red(c.pixel(x, y)) < 60 && blue(c.pixel(x, y)) > 200) ++bluest;
    EXPECT_GT(bluest, 10);

    // The same words in a text art at twice the size stand about twice as tall.
    f.setVisible(false);
    shape(rt::TextArt{.width = 100, .height = 100, .size = 20, .color = kBlack, .text = "Hd"});
    Ink small = inkOf(draw(), kWhite);
    // The art is swapped on the same clip, so the small text is gone from the second picture and
    // cannot widen its ink box.
    stage().childByName("shape")->setArt(rt::TextArt{.width = 100, .height = 100, .size = 40, .color = kBlack, .text = "Hd"});
    Ink big = inkOf(draw(), kWhite);
    // Neither letter reaches below the baseline, so the ink height follows the font size. The
    // tolerance covers rounding to whole pixels, which weighs more in the small picture.
    double ratio = double(big.bottom - big.top + 1) / (small.bottom - small.top + 1);
    EXPECT_NEAR(ratio, 2.0, 0.25);
}

TEST_F(RendererTest, BitmapScalesNearestUnlessSmoothed) {
    // red green / blue white, drawn ten times its size at (10, 10)
    auto pixels = std::make_shared<rt::Pixels>(rt::Pixels{
        2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
    rt::Bitmap& b = stage().add(std::make_unique<rt::Bitmap>(movie, pixels));
    b.setPosition(10, 10);
    b.setScale(10);
    Canvas c = draw();
    // Each source pixel becomes a 10 x 10 block and the image spans 10 to 30. The seam between red
    // and green is at x 20, so 19 is still pure red and 20 already pure green.
    EXPECT_EQ(c.pixel(12, 12), kRed);
    EXPECT_EQ(c.pixel(19, 15), kRed);
    EXPECT_EQ(c.pixel(20, 15), 0x00FF00FFu);
    EXPECT_EQ(c.pixel(15, 25), kBlue);
    EXPECT_EQ(c.pixel(31, 15), kWhite);  // past the image
    b.smoothing = true;
    Canvas s = draw();
    // Smoothing blends between the centres of neighbouring source pixels, here x 15 and 25. At 20
    // the mix is about half and half, so both channels must be clearly present.
    rt::Color seam = s.pixel(20, 15);
    EXPECT_GT(red(seam), 60) << std::hex << seam;
    EXPECT_GT(green(seam), 60) << std::hex << seam;
    EXPECT_EQ(s.pixel(11, 11), kRed);  // the outer edge does not blend with anything
}

TEST_F(RendererTest, LineHasItsThicknessAndAGlowHaloesIt) {
    rt::Clip& c = shape(rt::NoArt{});
    c.graphics().lineStyle(4, 0x000000);
    c.graphics().moveTo(20, 50);
    c.graphics().lineTo(80, 50);
    Canvas plain = draw();
    EXPECT_EQ(plain.pixel(50, 50), kBlack);
    EXPECT_EQ(plain.pixel(50, 48), kBlack);
    EXPECT_EQ(plain.pixel(50, 54), kWhite);
    EXPECT_EQ(plain.pixel(10, 50), kWhite);

    c.setFilters({rt::GlowFilter{.color = kRed, .blurX = 8, .blurY = 8, .strength = 2}});
    Canvas glow = draw();
    EXPECT_EQ(glow.pixel(50, 50), kBlack);  // the line stays on top of its glow
    // Two pixels beyond the line's edge. Red over white leaves red at 255 and lowers only green,
    // so green measures the halo: the lower, the stronger. It must rise again by y 56 and be back
    // to full white at y 70.
    rt::Color halo = glow.pixel(50, 54);
    EXPECT_EQ(red(halo), 255) << std::hex << halo;
    EXPECT_LT(green(halo), 230) << std::hex << halo;
    rt::Color fainter = glow.pixel(50, 56);
    EXPECT_GT(green(fainter), green(halo)) << std::hex << fainter;
    EXPECT_EQ(glow.pixel(50, 70), kWhite);
}

TEST_F(RendererTest, MirroringAndRotationMapEveryPixel) {
    // A 30 x 10 red bar whose local origin is placed at (50, 50).
    struct Case { double scaleX, scaleY, rotation; rt::Point inside, outside; };
    // Each inside point is the bar's local (15, 5) carried through scale, then rotation, then
    // position. A quarter turn takes (x, y) to (-y, x), so with rotation 90 it lands at (50 - 5,
    // 50 + 15) = (45, 65). Mirrored first it is (-15, 5), which turns to (-5, -15) and lands at
    // (45, 35).
    for (const Case& k : {Case{1, 1, 0, {65, 55}, {35, 55}},
                          Case{-1, 1, 0, {35, 55}, {65, 55}},
                          Case{1, -1, 0, {65, 45}, {65, 55}},
                          Case{1, 1, 90, {45, 65}, {55, 65}},  // clockwise: local x runs down the stage
                          Case{1, 1, -90, {55, 35}, {55, 65}},
                          Case{-1, 1, 90, {45, 35}, {45, 65}}}) {
        // Bars from earlier cases are still children of the stage, and their ink would spoil the
        // count below.
        for (auto& old : stage().children()) old->setVisible(false);
        rt::Clip& bar = shape(rt::RectArt{.width = 30, .height = 10, .fill = kRed}, 50, 50);
        bar.setScaleX(k.scaleX);
        bar.setScaleY(k.scaleY);
        bar.setRotation(k.rotation);
        Canvas c = draw();
        std::string what = "scale " + std::to_string(k.scaleX) + "," + std::to_string(k.scaleY) + " rotation " +
                           std::to_string(k.rotation);
        EXPECT_EQ(c.pixel(int(k.inside.x), int(k.inside.y)), kRed) << what;
        EXPECT_EQ(c.pixel(int(k.outside.x), int(k.outside.y)), kWhite) << what;
        // 30 x 10 is 300. Mirroring and quarter turns keep the edges on whole pixels, so a gap, a
        // doubled row or a blended edge would change the count.
        EXPECT_EQ(inkOf(c, kWhite).count, 300) << what;
    }
}

TEST_F(RendererTest, NestedTransformsCompose) {
    rt::Clip& parent = shape(rt::NoArt{}, 50, 50);
    parent.setRotation(90);
    parent.setScale(2);
    rt::Clip& child = named(parent, "bar", rt::RectArt{.width = 10, .height = 5, .fill = kRed});
    child.setX(5);
    child.setScaleX(-1);  // local x from -5 to 5 in the parent, then doubled and turned down the stage
    Canvas c = draw();
    // In the parent the bar spans x -5 to 5 and y 0 to 5. Doubled and turned around (50, 50), it
    // covers stage x 40 to 50 and y 40 to 60, which is 10 x 20 = 200 pixels.
    EXPECT_EQ(c.pixel(45, 45), kRed);
    EXPECT_EQ(c.pixel(45, 55), kRed);
    EXPECT_EQ(c.pixel(55, 50), kWhite);
    EXPECT_EQ(inkOf(c, kWhite).count, 200);
}

TEST_F(RendererTest, AlphaMultipliesDownTheTreeAndHiddenObjectsAreSkipped) {
    rt::Clip& parent = shape(rt::NoArt{});
    parent.setAlpha(0.5);
    rt::Clip& child = named(parent, "a", rt::RectArt{.width = 20, .height = 20, .fill = kBlack});
    child.setAlpha(0.5);
    rt::Clip& hidden = named(parent, "b", rt::RectArt{.width = 20, .height = 20, .fill = kBlack, .x = 40});
    hidden.setVisible(false);
    // This clip is not hidden itself. It covers x 60 to 80, where nothing else draws, so ink at
    // (70, 10) could come only from it.
    rt::Clip& inside = named(hidden, "c", rt::RectArt{.width = 20, .height = 20, .fill = kBlack, .x = 60});
    (void)inside;
    Canvas c = draw();
    // 0.5 x 0.5 leaves an alpha of 0.25, and 255 x 0.75 is about 191.
    EXPECT_NEAR(red(c.pixel(10, 10)), 191, 2);  // a quarter of black over white
    EXPECT_EQ(c.pixel(50, 10), kWhite);
    EXPECT_EQ(c.pixel(70, 10), kWhite);  // a hidden parent hides its children
}

TEST_F(RendererTest, LaterChildrenDrawOnTop) {
    shape(rt::RectArt{.width = 50, .height = 50, .fill = kRed});
    shape(rt::RectArt{.width = 50, .height = 50, .fill = kBlue}, 25, 25);
    Canvas c = draw();
    EXPECT_EQ(c.pixel(10, 10), kRed);
    EXPECT_EQ(c.pixel(40, 40), kBlue);
    // Moving the blue square to index 0 puts it behind the red one. The two overlap from 25 to 50,
    // so (40, 40) changes colour.
    stage().setChildIndex(*stage().childAt(1), 0);
    EXPECT_EQ(draw().pixel(40, 40), kRed);
}

TEST_F(RendererTest, AnEmptyClipDrawsNothingWhateverItsNameOrClass) {
    rt::Clip& empty = shape(rt::NoArt{}, 10, 10);
    empty.setName("gs_StickerLoader");
    empty.setClassName("Shine");
    EXPECT_EQ(inkOf(draw(), kWhite).count, 0);
    // Art in a child makes the same clip show something, and exactly that: 5 x 5 pixels at whole
    // coordinates are 25.
    named(empty, "filled", rt::RectArt{.width = 5, .height = 5, .fill = kRed});
    EXPECT_EQ(inkOf(draw(), kWhite).count, 25);
}

TEST_F(RendererTest, AFieldThatWrapsDrawsEveryLineBelowTheFirstAndGrows) {
    rt::TextField& field = stage().add(std::make_unique<rt::TextField>(movie, rt::TextArt{.width = 90, .height = 16, .size = 12,
                                                                                            .color = kBlack}));
    field.setText("one two three four five six");
    // Makes sure the words really need a second line. The width available to them is the field's
    // 90 less a gutter on either side.
    ASSERT_GT(rt::wrapText(field.text(), 12, 90 - 2 * rt::kTextGutter).size(), 1u);
    EXPECT_GT(field.contentBounds().height, 30);  // two lines of 12 at the least
    Ink ink = inkOf(draw(), kWhite);
    EXPECT_GT(ink.bottom, 20);  // the second line is drawn below the first line's box
    EXPECT_LE(ink.right, 90);   // and no line runs past the field's width
}

TEST_F(RendererTest, ACentredFieldPutsEachLineInTheMiddle) {
    rt::TextField& field = stage().add(std::make_unique<rt::TextField>(movie, rt::TextArt{.width = 100, .height = 20, .size = 12,
                                                                                            .color = kBlack, .text = "ab"}));
    // The picture before setAlign shows the text near the left edge, so the centring measured
    // afterwards comes from the alignment.
    Ink left = inkOf(draw(), kWhite);
    field.setAlign(rt::TextAlign::Centre);
    Ink centred = inkOf(draw(), kWhite);
    EXPECT_LT(left.left, 10);
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 50, 3);
}

TEST_F(RendererTest, ViewScalesTheStageAndNothingSpillsIntoTheBars) {
    shape(rt::RectArt{.width = 300, .height = 20, .fill = kRed, .x = -100});
    Canvas c(300, 200, kBlack);
    // The matrix takes stage x to 2x + 50, so the stage covers canvas x 50 to 250. The bar runs
    // from stage x -100 to 200 and would fill the canvas from side to side, but it must be cut at
    // 50 and 250, leaving the canvas's own black in the bars.
    Renderer(text).draw(stage(), c, rt::Matrix{2, 0, 0, 2, 50, 0});  // 100 x 100 stage at twice its size, 50 px bars
    EXPECT_EQ(c.pixel(49, 10), kBlack);
    EXPECT_EQ(c.pixel(50, 10), kRed);
    // The last red pixel before both limits: the stage ends at x 250, and the bar's height of 20
    // doubles to y 40.
    EXPECT_EQ(c.pixel(249, 39), kRed);
    EXPECT_EQ(c.pixel(250, 10), kBlack);
    EXPECT_EQ(c.pixel(100, 41), kWhite);
}

}  // namespace
}  // namespace app::front
