/*
 * Draws a stage and then the overlays onto one 640 x 480 canvas, and reads single pixels and ink
 * counts back from it. Each test puts the platform's banner, video, game service or alerts into
 * some state and then calls draw(), which takes the layout afresh, so a change shows only in a
 * canvas drawn after it. The stage is either bare or filled red, which tells at any pixel whether
 * overlay or stage is on top.
 */
#include "app/front/overlay_painter.h"

#include "app/front/renderer.h"
#include "tests/app/front/overlay_fixture.h"

namespace app::front {
namespace {

// Colours are packed as 0xRRGGBBAA, the order red() and green() unpack, so 0xFF0000FF is opaque
// red.
constexpr rt::Color kWhite = Renderer::kStageColor, kRed = 0xFF0000FF;

int red(rt::Color c) { return static_cast<int>(c >> 24); }
int green(rt::Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// Pixels much darker than the colour they sit on: text or an outline.
int darkInk(const Canvas& c, const rt::Rect& box) {
    // Only the red channel is read, so the box must lie on a fill whose red is 150 or more, or the
    // fill counts as ink too. The right and bottom edges are left out: {200, 405, 110, 30} scans x
    // 200 to 309 and y 405 to 434.
    int count = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
            if (red(c.pixel(x, y)) < 150) ++count;
    return count;
}

// Pixels of exactly this colour.
int pixelsOf(const Canvas& c, rt::Color color) {
    int count = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) count += c.pixel(x, y) == color;
    return count;
}

// The stage as a screenshot draws it: at its own size, the overlays on top.
struct OverlayPainterTest : test::OverlayFixture {
    TextPainter text;
    Canvas draw() {
        Canvas canvas(640, 480);
        // The stage goes first, as whatever is drawn later covers it. Both use the identity
        // matrix, so a box from layout() can be read as canvas pixels.
        Renderer(text).draw(stage(), canvas, rt::Matrix{});
        OverlayPainter(text).draw(layout(), canvas, rt::Matrix{});
        return canvas;
    }
    void redStage() { named(stage(), "back", rt::RectArt{.width = 640, .height = 480, .fill = kRed}); }
};

TEST_F(OverlayPainterTest, BannerIsALabelledStripAtItsScreenPlaceOnlyWhileShown) {
    rt::BannerAds& banner = platform().banner();
    banner.create("unit", {320, 80});
    banner.setPosition(320, 800);  // screen pixels: stage (160, 400), 160 x 40
    EXPECT_EQ(draw().pixel(240, 437), kWhite) << "made but not shown";
    banner.show();
    Canvas c = draw();
    // The strip covers x 160 to 320 and y 400 to 440. The first two points lie 3 pixels inside an
    // edge, the next two 3 pixels outside.
    EXPECT_EQ(c.pixel(240, 437), OverlayPainter::kBannerFill);
    EXPECT_EQ(c.pixel(163, 403), OverlayPainter::kBannerFill);
    EXPECT_EQ(c.pixel(240, 397), kWhite);
    EXPECT_EQ(c.pixel(157, 420), kWhite);
    EXPECT_GT(darkInk(c, {200, 405, 110, 30}), 30) << "its label";
    banner.hide();
    EXPECT_EQ(draw().pixel(240, 437), kWhite);
}

TEST_F(OverlayPainterTest, AdvertisementAndAchievementPanelsCoverTheWholePicture) {
    struct Case {
        std::function<void(rt::Platform&)> open;
        rt::Color fill;
        const char* what;
    };
    for (const Case& c : {Case{[](rt::Platform& p) { p.video().showInterstitial(); }, OverlayPainter::kInterstitialFill,
                               "interstitial"},
                          Case{[](rt::Platform& p) { p.video().setVideoAvailable(true), p.video().showVideo(); },
                               OverlayPainter::kVideoFill, "video"},
                          Case{[](rt::Platform& p) { p.gameService().showAchievements(); },
                               OverlayPainter::kAchievementsFill, "achievements"}}) {
        redStage();
        c.open(platform());
        Canvas canvas = draw();
        // These points lie one pixel in from the left, right or bottom edge, where a panel smaller
        // than the picture would leave red.
        for (auto [x, y] : {std::pair{1, 150}, {638, 478}, {1, 478}}) EXPECT_EQ(canvas.pixel(x, y), c.fill) << c.what;
        EXPECT_GT(640 * 480 - pixelsOf(canvas, c.fill), 2000) << c.what << ": its contents";
        EXPECT_EQ(pixelsOf(canvas, kRed), 0) << c.what << ": the stage is hidden";
        // Both are closed whichever one the case opened, because the same platform serves the next
        // case and a panel left open would cover its stage.
        platform().video().dismiss();
        platform().gameService().dismissAchievements();
        EXPECT_EQ(draw().pixel(1, 1), kRed) << c.what << " closed";
    }
}

TEST_F(OverlayPainterTest, AchievementsListOneRowPerAskedUnlock) {
    rt::GameService& service = platform().gameService();
    service.showAchievements();
    // Rows start below the header, 400 points wide and centred; the right end of a row is bare.
    auto rowAt = [](const Canvas& c, int row) { return c.pixel(500, static_cast<int>(85 + row * 41.25)); };
    // A centred row of 400 spans x 120 to 520, so x 500 is inside its right end. Rows 0, 1 and 2
    // are sampled at y 85, 126 and 167.
    Canvas empty = draw();
    EXPECT_EQ(rowAt(empty, 0), OverlayPainter::kAchievementsFill);
    service.unlock("ACH_1");
    service.unlock("ACH_2");
    // The repeat comes after another id, so a list that simply appended would fill row 2, which
    // must stay bare.
    service.unlock("ACH_1");
    Canvas listed = draw();
    EXPECT_EQ(rowAt(listed, 0), 0xFFFFFFFFu);
    EXPECT_EQ(rowAt(listed, 1), 0xFFFFFFFFu);
    EXPECT_EQ(rowAt(listed, 2), OverlayPainter::kAchievementsFill) << "an id asked twice is one row";
    EXPECT_GT(darkInk(listed, {160, 70, 200, 30}), 20) << "the first id";
}

TEST_F(OverlayPainterTest, AlertIsADialogWithItsTextsAndButtonsOverAShadedStage) {
    redStage();
    platform().alerts().show("Quit", "Are you sure you want to quit?", logging("Yes"), logging("No"));
    Canvas c = draw();
    rt::Color shaded = c.pixel(2, 2);
    // The bounds hold the shade to a partial one: the stage's red of 255 is dimmed but not blacked
    // out. Green staying at 0 shows the shade is dark, since a pale veil would raise it.
    EXPECT_LT(red(shaded), 200) << std::hex << shaded;
    EXPECT_GT(red(shaded), 80) << std::hex << shaded;
    EXPECT_EQ(green(shaded), 0);
    // Nothing changes between draw() and this call, so these are the boxes the canvas was painted
    // from.
    OverlayLayout now = layout();
    ASSERT_EQ(now.alerts.size(), 1u);
    const OverlayLayout::Alert& alert = now.alerts[0];
    ASSERT_EQ(alert.buttons.size(), 2u);
    EXPECT_EQ(c.pixel(static_cast<int>(alert.dialog.x + 4), static_cast<int>(alert.dialog.y + alert.dialog.height / 2)),
              OverlayPainter::kDialogFill);
    for (const OverlayLayout::Button& b : alert.buttons) {
        EXPECT_EQ(c.pixel(static_cast<int>(b.box.x + 4), static_cast<int>(b.box.y + b.box.height / 2)),
                  OverlayPainter::kButtonFill) << b.label;
        EXPECT_GT(darkInk(c, b.box), 5) << b.label << ": its label";
    }
    EXPECT_LT(alert.buttons[0].box.right(), alert.buttons[1].box.x) << "side by side, in order";
    EXPECT_GT(darkInk(c, alert.titleBox), 10);
    EXPECT_GT(darkInk(c, alert.messageBox), 20);
    // Just outside the dialog's corner the colour must equal the one at (2, 2) exactly, so the
    // shade is even right up to the dialog.
    EXPECT_EQ(c.pixel(static_cast<int>(alert.dialog.x) - 3, static_cast<int>(alert.dialog.y) - 3), shaded);
}

}  // namespace
}  // namespace app::front
