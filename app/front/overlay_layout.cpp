/*
 * Turns the state of the banner, the advertisement panels, the achievements list and the open
 * alerts into plain rectangles and texts in stage points. One scale factor, the layout's unit, is
 * worked out first, and the alert sizes are multiples of it. The result is a snapshot with its own
 * texts: drawing and hit testing read it without asking the platform again, and a later state
 * needs a new one.
 */
#include "app/front/overlay_layout.h"

#include <algorithm>
#include <cmath>

#include "app/front/letterbox.h"
#include "runtime/display/stage.h"
#include "runtime/platform/platform.h"

namespace app::front {

namespace {

// An alert dialog in points of a 1024 x 768 stage.
constexpr double kDialogWidth = 440, kPadding = 24, kGap = 10;
constexpr double kTitleSize = 24, kMessageSize = 19, kLabelSize = 19, kCaptionSize = 12;
constexpr double kButtonHeight = 48, kButtonGap = 12, kStackStep = 16;
constexpr double kAverageGlyph = 0.58;  // a line holds about width / (size * this) characters

// Enough height for wrapped text, estimated from its length: the painter clips what does not fit.
double wrappedHeight(const std::string& text, double size, double width) {
    // An empty text takes no height, which lets the caller drop the gap around it too. Otherwise,
    // at size 19 in a width of 392, a line holds floor(392 / 11.02) = 35 characters, so 100 bytes
    // need 3 lines and 76.95 points. The length is in bytes, so multi-byte characters make the
    // estimate taller.
    if (text.empty()) return 0;
    double perLine = std::max(1.0, std::floor(width / (size * kAverageGlyph)));
    double lines = std::max(1.0, std::ceil(static_cast<double>(text.size()) / perLine));
    return lines * size * 1.25 + size * 0.3;
}

OverlayLayout::Alert layoutAlert(const rt::NativeAlert::Open& open, const rt::Rect& stage, double u, double shift) {
    OverlayLayout::Alert a;
    a.id = open.id;
    a.title = open.title;
    a.message = open.message;
    a.titleSize = kTitleSize * u, a.messageSize = kMessageSize * u, a.labelSize = kLabelSize * u;
    a.captionSize = kCaptionSize * u;
    double width = std::min(kDialogWidth * u, stage.width * 0.9);
    double pad = kPadding * u, inner = width - 2 * pad;
    double titleHeight = a.title.empty() ? 0 : a.titleSize * 1.5;
    double messageHeight = wrappedHeight(a.message, a.messageSize, inner);
    double captionHeight = a.captionSize * 1.6;
    // This sum must match the steps that advance "at" below, or the caption leaves the dialog.
    // With a title and a one-line message at unit 1 it is 24 + 36 + 10 + 29.45 + 20 + 48 + 10 +
    // 19.2 + 5 = 201.65.
    double height = pad + titleHeight + (titleHeight > 0 && messageHeight > 0 ? kGap * u : 0) + messageHeight +
                    2 * kGap * u + kButtonHeight * u + kGap * u + captionHeight + kGap * u / 2;
    double x = stage.x + (stage.width - width) / 2 + shift, y = stage.y + (stage.height - height) / 2 + shift;
    a.dialog = {x, y, width, height};
    double at = y + pad;
    a.titleBox = {x + pad, at, inner, titleHeight};
    at += titleHeight + (titleHeight > 0 && messageHeight > 0 ? kGap * u : 0);
    a.messageBox = {x + pad, at, inner, messageHeight};
    at += messageHeight + 2 * kGap * u;
    // Counting at least one button keeps the division below defined when there are no labels. Two
    // labels in an inner width of 392 get (392 - 12) / 2 = 190 each, the second starting 202 after
    // the first.
    size_t n = std::max<size_t>(open.labels.size(), 1);
    double gap = kButtonGap * u, buttonWidth = (inner - gap * static_cast<double>(n - 1)) / static_cast<double>(n);
    for (size_t i = 0; i < open.labels.size(); ++i)
        a.buttons.push_back({open.labels[i], {x + pad + static_cast<double>(i) * (buttonWidth + gap), at, buttonWidth,
                                              kButtonHeight * u}});
    at += kButtonHeight * u + kGap * u;
    a.captionBox = {x + pad, at, inner, captionHeight};
    return a;
}

// The banner is placed in device screen pixels; the stage fills that screen as show-all does.
rt::Rect bannerBox(const rt::BannerAds& banner, const rt::Stage& stage) {
    Letterbox screen(stage.stageWidth(), stage.stageHeight(), static_cast<int>(std::lround(stage.fullScreenWidth)),
                     static_cast<int>(std::lround(stage.fullScreenHeight)));
    rt::Point topLeft = screen.toStage({banner.x(), banner.y()});
    rt::BannerSize size = banner.size();
    return {topLeft.x, topLeft.y, size.width / screen.scale(), size.height / screen.scale()};
}

}  // namespace

OverlayLayout OverlayLayout::of(rt::Platform& platform, const rt::Stage& stage) {
    OverlayLayout layout;
    layout.stage = {0, 0, stage.stageWidth(), stage.stageHeight()};
    // The smaller ratio wins so that the layout fits both ways: a 1024 x 600 stage gives min(1,
    // 0.78125) = 0.78125.
    layout.unit = std::min(stage.stageWidth() / 1024, stage.stageHeight() / 768);
    if (platform.banner().created() && platform.banner().visible()) layout.banner = bannerBox(platform.banner(), stage);
    switch (platform.video().showing()) {
        case rt::VideoAds::Showing::Video: layout.panels.push_back(Panel::Video); break;
        case rt::VideoAds::Showing::Interstitial: layout.panels.push_back(Panel::Interstitial); break;
        case rt::VideoAds::Showing::None: break;
    }
    // Pushed after an advertisement panel, so the achievements lie above it.
    if (platform.gameService().achievementsShown()) {
        layout.panels.push_back(Panel::Achievements);
        layout.achievements = platform.gameService().unlockRequests();
    }
    double shift = 0;
    // The order of the open alerts is kept, because buttonAt takes the last one as the topmost.
    // Each further alert sits 16 units more to the right and down.
    for (const rt::NativeAlert::Open& open : platform.alerts().openAlerts()) {
        layout.alerts.push_back(layoutAlert(open, layout.stage, layout.unit, shift));
        shift += kStackStep * layout.unit;
    }
    return layout;
}

const OverlayLayout::Button* OverlayLayout::buttonAt(rt::Point point) const {
    // The returned pointer refers into this layout's own vectors, so it must not outlive the
    // layout or a change to its alerts.
    if (alerts.empty()) return nullptr;
    for (const Button& b : alerts.back().buttons)
        if (b.box.contains(point)) return &b;
    return nullptr;
}

}  // namespace app::front
