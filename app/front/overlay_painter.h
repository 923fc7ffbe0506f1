#pragma once
#include "app/front/canvas.h"
#include "app/front/overlay_layout.h"
#include "app/front/text_painter.h"

namespace app::front {

/// Draws the stand-ins over a finished stage picture: the banner as a labelled strip, full-window
/// advertisement and achievements panels, and alerts as modal dialogs. Each names itself a stand-in.
class OverlayPainter {
public:
    static constexpr rt::Color kBannerFill = 0xFFE08AFF;
    static constexpr rt::Color kVideoFill = 0x0E0E12FF;
    static constexpr rt::Color kInterstitialFill = 0x1B1F2AFF;
    static constexpr rt::Color kAchievementsFill = 0xF1F3F1FF;
    static constexpr rt::Color kShade = 0x00000073;  // over the stage behind an alert
    static constexpr rt::Color kDialogFill = 0xF4F4F6FF;
    static constexpr rt::Color kButtonFill = 0xE2EAF7FF;

    explicit OverlayPainter(TextPainter& text) : text_(text) {}

    /// `view` maps stage points to canvas pixels; panels and the alerts' shade cover the whole clip.
    void draw(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view);

private:
    void banner(const rt::Rect& box, Canvas& canvas, const rt::Matrix& view);
    void video(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view);
    void interstitial(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view);
    void achievements(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view);
    void alert(const OverlayLayout::Alert& alert, double unit, Canvas& canvas, const rt::Matrix& view);
    void closeHint(const OverlayLayout& layout, Canvas& canvas, const rt::Matrix& view, rt::Color color);
    void label(Canvas& canvas, const rt::Matrix& view, const std::string& text, double size, rt::Color color,
               const rt::Rect& box, bool centred = true);

    TextPainter& text_;
};

}  // namespace app::front
