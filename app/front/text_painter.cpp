/*
 * Renders strings with SDL_ttf into RGBA pixel blocks and draws those through a matrix as images.
 * paint() derives a font pixel size from the block's size and the matrix's scale, gets each line
 * from the cache and passes it to drawLine(), which divides that scale out again so that glyphs
 * are not enlarged twice. Open fonts and rendered lines are kept between pictures, and endFrame()
 * has to run once per picture for unused lines to be dropped.
 */
#include "app/front/text_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "app/front/image_painter.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/text_layout.h"

namespace app::front {

namespace {

constexpr double kLabelPadding = 6;  // a centred label keeps this much from the sides of its face
constexpr size_t kMaxFonts = 24;  // sizes open at once; resizing the window moves through many

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

}  // namespace

struct TextPainter::Cache {
    struct Line {
        rt::Pixels pixels;
        // Set when the line is made and on each hit, cleared by endFrame(). A line therefore
        // outlives the endFrame() of the last picture that drew it and goes at the following one.
        bool used = true;
    };
    std::filesystem::path file;
    bool ttf = false;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    std::map<std::string, Line> lines;

    // The largest size up to px at which one line of text is at most `width` pixels wide.
    int fitted(std::string_view text, int px, double width) {
        TTF_Font* f = font(px);
        int w = 0, h = 0;
        std::string z(text);
        if (!f || TTF_SizeUTF8(f, z.c_str(), &w, &h) != 0 || w <= width) return px;
        // Assumes width grows in step with size: text 200 pixels wide at size 20 with 150
        // available gives 20 * 150 / 200 = 15. A box narrower than its padding counts as width 0
        // and gives size 0, which paint() then skips.
        return static_cast<int>(px * std::max(width, 0.0) / w);
    }

    TTF_Font* font(int px) {
        if (auto it = fonts.find(px); it != fonts.end()) return it->second.get();
        // This closes every open font, so a TTF_Font pointer must not be kept across another call
        // to font().
        if (fonts.size() >= kMaxFonts) fonts.clear();
        TTF_Font* f = TTF_OpenFont(file.c_str(), px);
        // A failed open is not remembered, so the next request for this size tries again.
        if (f) fonts.emplace(px, f);
        return f;
    }

    const rt::Pixels* line(std::string_view text, int px, rt::Color color, int wrap, bool centred) {
        // The text comes last, so digits or spaces in it cannot be mistaken for the fields before
        // it: "Hi" at size 16, colour 255, no wrap, left gives "16 255 0 l Hi".
        std::string key = std::to_string(px) + ' ' + std::to_string(color) + ' ' + std::to_string(wrap) +
                          (centred ? " c " : " l ") + std::string(text);
        if (auto it = lines.find(key); it != lines.end()) {
            it->second.used = true;
            return &it->second.pixels;
        }
        TTF_Font* f = font(px);
        if (!f) return nullptr;
        // Alignment is state on the font, which centred and left lines of one size share, so it is
        // set before each render.
        TTF_SetFontWrappedAlign(f, centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
        std::string z(text);
        // Drawn in white because only the coverage in the alpha channel is used; the colour is
        // filled in below. A wrap of 0 breaks at newlines only.
        SurfacePtr drawn(TTF_RenderUTF8_Blended_Wrapped(f, z.c_str(), SDL_Color{255, 255, 255, 255}, wrap));
        if (!drawn) return nullptr;
        // RGBA32 means the byte order R, G, B, A on any machine, so byte 3 of a pixel is its
        // alpha.
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return nullptr;
        rt::Pixels out{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
        const double alpha = (color & 0xFF) / 255.0;
        SDL_LockSurface(rgba.get());
        for (int y = 0; y < rgba->h; ++y) {
            // SDL may pad its rows, so the source steps by pitch while the output is tightly
            // packed.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                uint8_t* o = &out.rgba[(static_cast<size_t>(y) * rgba->w + x) * 4];
                o[0] = color >> 24, o[1] = (color >> 16) & 0xFF, o[2] = (color >> 8) & 0xFF;
                // Coverage times the colour's own alpha: coverage 128 with colour alpha 0x80 gives
                // 128 * 128 / 255, rounded to 64.
                o[3] = static_cast<uint8_t>(std::lround(row[x * 4 + 3] * alpha));
            }
        }
        SDL_UnlockSurface(rgba.get());
        return &lines.insert_or_assign(std::move(key), Line{std::move(out)}).first->second.pixels;
    }
};

TextPainter::TextPainter(const std::filesystem::path& font) : cache_(std::make_unique<Cache>()) {
    cache_->file = font;
    if (TTF_Init() != 0) {
        error_ = std::string("text: ") + TTF_GetError();
        return;
    }
    // Recorded only after a successful TTF_Init(), so the destructor balances it with exactly one
    // TTF_Quit().
    cache_->ttf = true;
    // Opening one size up front shows at once whether the font file is usable; if not, ready()
    // stays false and paint() does nothing.
    if (!cache_->font(16)) error_ = "text: cannot open font " + font.string() + ": " + TTF_GetError();
}

TextPainter::~TextPainter() {
    bool ttf = cache_->ttf;
    cache_.reset();  // fonts close before TTF ends
    if (ttf) TTF_Quit();
}

bool TextPainter::ready() const { return error_.empty(); }

void TextPainter::paint(Canvas& canvas, const rt::Matrix& toCanvas, const Block& block, double alpha) {
    if (!ready() || block.text.empty() || alpha <= 0 || block.size <= 0) return;
    // The root of the determinant is the geometric mean of the two axis scales, so 2 by 8 gives 4;
    // rotation and mirroring do not change it.
    double s = std::sqrt(std::abs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c));
    int px = static_cast<int>(std::lround(block.size * s));
    if (px < 2) return;  // below legibility; also keeps zero scales out
    px = std::min(px, 400);
    const rt::Rect& box = block.box;
    // Width and padding are in local units, so they are multiplied by s to compare with the
    // measured canvas pixels.
    if (block.centred && block.fit) px = cache_->fitted(block.text, px, (box.width - 2 * kLabelPadding) * s);
    if (px < 2) return;
    if (block.centred) {
        const rt::Pixels* line = cache_->line(block.text, px, block.color, 0, true);
        if (!line) return;
        double w = line->width / s, h = line->height / s;
        rt::Point origin{box.x + (box.width - w) / 2, box.y + (box.height - h) / 2};
        drawLine(canvas, toCanvas, *line, origin, s, alpha);
        return;
    }
    // A field's lines as the runtime lays them out, so its size headless and here agree.
    const double inner = rt::lineWidthIn(box);
    // The row step depends on the block's size, not on the rendered font, so rows stay where the
    // layout puts them at any zoom.
    const double skip = rt::textLineHeight(block.size);
    double y = box.y + rt::kTextGutter;
    for (const std::string& text : rt::wrapText(block.text, block.size, inner)) {
        if (!text.empty()) {
            const rt::Pixels* line = cache_->line(text, px, block.color, 0, false);
            if (!line) return;
            double x = box.x + rt::kTextGutter;
            if (block.align == rt::TextAlign::Centre) x += (inner - line->width / s) / 2;
            drawLine(canvas, toCanvas, *line, {x, y}, s, alpha);
        }
        // Empty rows draw nothing but still take up their height.
        y += skip;
    }
}

void TextPainter::drawLine(Canvas& canvas, const rt::Matrix& toCanvas, const rt::Pixels& line, rt::Point origin,
                           double scale, double alpha) {
    rt::Matrix imageToCanvas = rt::Matrix{1 / scale, 0, 0, 1 / scale, origin.x, origin.y}.then(toCanvas);
    ImagePainter(canvas).image(imageToCanvas, line, rt::Rect{0, 0, double(line.width), double(line.height)}, true, alpha);
}

void TextPainter::endFrame() {
    for (auto it = cache_->lines.begin(); it != cache_->lines.end();) {
        if (!it->second.used) it = cache_->lines.erase(it);
        else (it++)->second.used = false;
    }
}

}  // namespace app::front
