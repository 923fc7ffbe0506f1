#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/front/canvas.h"
#include "runtime/display/art.h"
#include "runtime/geom/geom.h"

namespace rt {
struct Pixels;
}

namespace app::front {

inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// Text drawn with SDL_ttf at the size it has on the canvas, then mapped through the object's
/// transform like an image. Needs TTF alone, no video. Rendered lines are kept while they are in use.
class TextPainter {
public:
    struct Block {
        std::string_view text;
        double size = 16;
        rt::Color color = 0x202020FF;
        rt::Rect box;          // local space
        bool centred = false;  // a label: one line centred on the box; else the field's lines from its top
        bool fit = false;      // centred text shrinks to fit the box's width
        rt::TextAlign align = rt::TextAlign::Left;  // of a field's lines
    };

    explicit TextPainter(const std::filesystem::path& font = kDefaultFont);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    /// False when TTF or the font could not be opened: text is then left out.
    [[nodiscard]] bool ready() const;
    [[nodiscard]] const std::string& error() const { return error_; }

    void paint(Canvas& canvas, const rt::Matrix& toCanvas, const Block& block, double alpha);
    /// Forgets lines not drawn since the last call; the renderer calls it once per picture.
    void endFrame();

private:
    static void drawLine(Canvas& canvas, const rt::Matrix& toCanvas, const rt::Pixels& line, rt::Point origin,
                         double scale, double alpha);
    struct Cache;
    std::unique_ptr<Cache> cache_;
    std::string error_;
};

}  // namespace app::front
