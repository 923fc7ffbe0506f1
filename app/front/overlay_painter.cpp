/*
 * Paints an overlay layout onto a canvas that already holds the stage picture, going from the
 * bottom layer to the top. Boxes come in stage points and are mapped by the view matrix, while
 * full-window backgrounds ignore it and work on the canvas clip. Fixed measures are multiples of
 * the layout's unit, so panels keep their proportions on other stage sizes. All text goes through
 * one helper to the shared text painter.
 */
#include "app/front/overlay_painter.h"

#include <algorithm>
#include <cmath>

#include "app/front/shape_painter.h"

namespace app::front {

namespace {

using Kind = ShapePainter::Kind;

constexpr rt::Color kBannerInk = 0xB08A00FF;
constexpr rt::Color kBannerText = 0x5A4400FF;
constexpr rt::Color kLightText = 0xF2F2F2FF;
constexpr rt::Color kDimText = 0xA0A0B0FF;
constexpr rt::Color kPlayerFill = 0x22232BFF, kPlayerLine = 0x5A5B70FF, kProgress = 0xE0B000FF;
constexpr rt::Color kCardFill = 0xFFFFFFFF, kCardLine = 0x9098A8FF, kCardText = 0x1B1F2AFF, kCardHint = 0x6A7080FF;
constexpr rt::Color kHeaderFill = 0x2E7D32FF, kRowLine = 0xC8CEC8FF, kRowText = 0x202820FF, kListHint = 0x5A645AFF;
constexpr rt::Color kTrophyFill = 0xFFC107FF, kTrophyLine = 0xB28704FF;
constexpr rt::Color kDialogLine = 0x8A8A92FF, kDialogShadow = 0x00000040, kTitleText = 0x111111FF;
constexpr rt::Color kMessageText = 0x333333FF, kButtonLine = 0x7C9CCBFF, kButtonText = 0x0A5BD6FF;

// The square root of the determinant is the mean length scale of the matrix, whatever its rotation
// or mirroring: scales of 2 and 8 give sqrt(16) = 4.
double areaScale(const rt::Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// Line width in canvas pixels, held between 1 and 3 so that it neither vanishes in a small window
// nor grows heavy in a large one: a view scale of 0.5 gives 0.75, raised to 1, and a scale of 3
// gives 4.5, cut to 3.
double outline(const rt::Matrix& view) { return std::clamp(1.5 * areaScale(view), 1.0, 3.0); }

rt::Point centre(const rt::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

rt::Rect around(rt::Point c, double width, double height) { return {c.x - width / 2, c.y - height / 2, width, height}; }

// Works on the clip instead of the stage box, so a panel also hides whatever lies beside the stage
// within the clip.
void cover(Canvas& canvas, rt::Color color) { canvas.fill(color, canvas.clip()); }

// Blends row by row so that the picture stays visible underneath. With kShade the black has alpha
// 0x73 of 0xFF, about 45 percent.
void shade(Canvas& canvas, rt::Color color) {
    PixelBox box = canvas.clip();
    for (int y = box.top; y < box.bottom; ++y) canvas.blendSpan(y, box.left, box.right, color, 1.0);
}

}  // namespace

// The order here is the stacking order: a panel's background hides the banner, and alerts lie
// above both. The shade is laid once before the first alert, so a stack of alerts does not darken
// the stage further, and older dialogs are not dimmed by newer ones.
void OverlayPainter::draw(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view) {
    if (layout.banner) banner(*layout.banner, canvas, view);
    for (OverlayLayout::Panel panel : layout.panels) {
        switch (panel) {
            case OverlayLayout::Panel::Video: video(layout, canvas, view); break;
            case OverlayLayout::Panel::Interstitial: interstitial(layout, canvas, view); break;
            case OverlayLayout::Panel::Achievements: achievements(layout, canvas, view); break;
        }
    }
    if (!layout.alerts.empty()) shade(canvas, kShade);
    for (const OverlayLayout::Alert& a : layout.alerts) alert(a, layout.unit, canvas, view);
}

void OverlayPainter::banner(const rt::Rect& box, Canvas& canvas, const rt::Matrix& view) {
    ShapePainter shapes(canvas);
    shapes.shape(view, Kind::Rect, box, 0, {kBannerFill, kBannerInk, outline(view), true});
    double h = box.height;
    // The badge is sized from the banner's height alone, so it keeps its shape on a wide strip. A
    // height of 50 puts it 10 in and 11 down, 42 x 28 in size, which leaves 11 below it as well.
    rt::Rect badge{box.x + h * 0.2, box.y + h * 0.22, h * 0.84, h * 0.56};
    shapes.shape(view, Kind::RoundRect, badge, h * 0.1, {kBannerInk, 0});
    label(canvas, view, "Ad", h * 0.34, kBannerFill, badge);
    // The text box starts 0.1 of the height after the badge and ends 0.2 before the right edge,
    // the same margin as the badge has on the left.
    label(canvas, view, "Ad banner (stand-in)", h * 0.38, kBannerText,
          {badge.right() + h * 0.1, box.y, box.right() - badge.right() - h * 0.3, h});
}

void OverlayPainter::video(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view) {
    const double u = layout.unit;
    rt::Point c = centre(layout.stage);
    cover(canvas, kVideoFill);
    // The title's box reaches from 235 to 185 units above the centre and the player's top edge is
    // at 162, which leaves 23 units between them.
    label(canvas, view, "Video advertisement (stand-in)", 28 * u, kLightText,
          around({c.x, c.y - 210 * u}, layout.stage.width, 50 * u));
    ShapePainter shapes(canvas);
    rt::Rect player = around(c, 576 * u, 324 * u);
    shapes.shape(view, Kind::RoundRect, player, 10 * u, {kPlayerFill, kPlayerLine, outline(view)});
    shapes.shape(view, Kind::Ellipse, around(c, 104 * u, 104 * u), 0, {0xFFFFFF38, 0xFFFFFFCC, outline(view)});
    // Segments take canvas points and a canvas thickness, unlike shapes, which are given the view.
    // The corners of the triangle are therefore mapped here and the thickness is scaled by hand;
    // leaving out either would misplace or missize the play sign.
    rt::Point a = view.apply(rt::Point{c.x - 16 * u, c.y - 26 * u});
    rt::Point b = view.apply(rt::Point{c.x - 16 * u, c.y + 26 * u});
    rt::Point tip = view.apply(rt::Point{c.x + 28 * u, c.y});
    double thick = 5 * u * areaScale(view);
    shapes.segment(a, b, thick, kLightText, 1);
    shapes.segment(b, tip, thick, kLightText, 1);
    shapes.segment(tip, a, thick, kLightText, 1);
    rt::Rect track{player.x + 16 * u, player.bottom() - 22 * u, player.width - 32 * u, 6 * u};
    shapes.shape(view, Kind::Rect, track, 0, {kPlayerLine, 0});
    // A fixed third of the track, drawn over it: 544 / 3, about 181 units. No playing position is
    // read.
    shapes.shape(view, Kind::Rect, {track.x, track.y, track.width / 3, track.height}, 0, {kProgress, 0});
    closeHint(layout, canvas, view, kDimText);
}

void OverlayPainter::interstitial(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view) {
    const double u = layout.unit;
    cover(canvas, kInterstitialFill);
    ShapePainter shapes(canvas);
    rt::Rect card = around(centre(layout.stage), 600 * u, 440 * u);
    shapes.shape(view, Kind::RoundRect, card, 16 * u, {kCardFill, kCardLine, outline(view)});
    // The title's box ends 520 units into the 600-unit card and the close circle begins at 552, so
    // the two do not touch.
    label(canvas, view, "Interstitial advertisement (stand-in)", 24 * u, kCardText,
          {card.x + 20 * u, card.y + 16 * u, card.width - 100 * u, 40 * u});
    rt::Rect close = around({card.right() - 30 * u, card.y + 30 * u}, 36 * u, 36 * u);
    shapes.shape(view, Kind::Ellipse, close, 0, {kCardText, 0});
    // The cross is a picture only: the layout holds no box for it, since its button boxes belong
    // to alerts.
    label(canvas, view, "\u00D7", 26 * u, kCardFill, close);
    // The creative ends 372 units down the card, 10 above the box of the hint, which starts at 382
    // of 440.
    rt::Rect creative{card.x + 30 * u, card.y + 72 * u, card.width - 60 * u, card.height - 140 * u};
    shapes.shape(view, Kind::Rect, creative, 0, {kBannerFill, kBannerInk, outline(view), true});
    label(canvas, view, "Ad", 72 * u, kBannerInk, creative);
    label(canvas, view, "Click anywhere to close", 17 * u, kCardHint,
          {card.x, card.bottom() - 58 * u, card.width, 48 * u});
}

void OverlayPainter::achievements(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view) {
    const double u = layout.unit;
    const rt::Rect& stage = layout.stage;
    cover(canvas, kAchievementsFill);
    ShapePainter shapes(canvas);
    rt::Rect header{stage.x, stage.y, stage.width, 84 * u};
    shapes.shape(view, Kind::Rect, header, 0, {kHeaderFill, 0});
    label(canvas, view, "Achievements (stand-in)", 30 * u, kLightText, header);
    const double rowHeight = 56 * u, gap = 10 * u, width = std::min(640 * u, stage.width - 40 * u);
    // The rows stop 64 units above the stage's bottom because the closing hint's box begins 56
    // units above it.
    const double top = header.bottom() + 24 * u, bottom = stage.bottom() - 64 * u;
    const auto& ids = layout.achievements;
    if (ids.empty()) {
        label(canvas, view, "No achievements unlocked yet", 20 * u, kListHint, {stage.x, top, stage.width, rowHeight});
    } else {
        // One gap is added because n rows have only n - 1 gaps between them. On a 1024 x 768 stage
        // that is floor((704 - 108 + 10) / 66) = 9 rows. The minimum of 1 keeps fits - 1 below
        // from wrapping around.
        size_t fits = static_cast<size_t>(std::max(1.0, std::floor((bottom - top + gap) / (rowHeight + gap))));
        // When the list is too long, the last slot is given up for the count: with 9 slots, 12 ids
        // show 8 rows and "4 more", while 9 ids show all 9.
        size_t shown = ids.size() <= fits ? ids.size() : fits - 1;
        // The loop runs one step past the shown rows to reach the counting line; when everything
        // fits, the second condition ends it first.
        for (size_t i = 0; i <= shown && i < ids.size(); ++i) {
            double y = top + static_cast<double>(i) * (rowHeight + gap);
            rt::Rect row{stage.x + (stage.width - width) / 2, y, width, rowHeight};
            if (i == shown) {  // the rows that do not fit, counted
                std::string rest = "\u2026 and " + std::to_string(ids.size() - shown) + " more";
                label(canvas, view, rest, 19 * u, kListHint, row);
                break;
            }
            shapes.shape(view, Kind::RoundRect, row, 8 * u, {kCardFill, kRowLine, outline(view)});
            shapes.shape(view, Kind::Ellipse, around({row.x + 32 * u, row.y + rowHeight / 2}, 32 * u, 32 * u), 0,
                         {kTrophyFill, kTrophyLine, outline(view)});
            // The text box is 1.5 times the text size and centred in the row by its height, so the
            // text itself can be painted uncentred, starting to the right of the trophy.
            double size = 19 * u;
            label(canvas, view, ids[i], size, kRowText,
                  {row.x + 60 * u, row.y + (rowHeight - size * 1.5) / 2, row.width - 76 * u, size * 1.5}, false);
        }
    }
    closeHint(layout, canvas, view, kListHint);
}

// Text sizes and boxes arrive already scaled; the unit is needed only for the shadow's offset and
// the corner radii. The shadow goes first so that the dialog covers all but its right and lower
// rim.
void OverlayPainter::alert(const OverlayLayout::Alert& a, double u, Canvas& canvas, const rt::Matrix& view) {
    ShapePainter shapes(canvas);
    rt::Rect shadow{a.dialog.x + 4 * u, a.dialog.y + 6 * u, a.dialog.width, a.dialog.height};
    shapes.shape(view, Kind::RoundRect, shadow, 14 * u, {kDialogShadow, 0});
    shapes.shape(view, Kind::RoundRect, a.dialog, 14 * u, {kDialogFill, kDialogLine, outline(view)});
    label(canvas, view, a.title, a.titleSize, kTitleText, a.titleBox);
    label(canvas, view, a.message, a.messageSize, kMessageText, a.messageBox, false);
    for (const OverlayLayout::Button& b : a.buttons) {
        shapes.shape(view, Kind::RoundRect, b.box, 8 * u, {kButtonFill, kButtonLine, outline(view)});
        label(canvas, view, b.label, a.labelSize, kButtonText, b.box);
    }
    label(canvas, view, "Native alert (stand-in)", a.captionSize, kDialogLine, a.captionBox);
}

void OverlayPainter::closeHint(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view, rt::Color color) {
    const double u = layout.unit;
    label(canvas, view, "Click anywhere to close", 17 * u, color,
          {layout.stage.x, layout.stage.bottom() - 56 * u, layout.stage.width, 40 * u});
}

void OverlayPainter::label(Canvas& canvas, const rt::Matrix& view, const std::string& text, double size,
                           rt::Color color, const rt::Rect& box, bool centred) {
    // The one flag sets both centring fields of the text request, so a caller cannot centre in one
    // direction alone.
    text_.paint(canvas, view, {text, size, color, box, centred, centred}, 1.0);
}

}  // namespace app::front
