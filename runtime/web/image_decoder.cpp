/*
 * Picks a decoder by the leading bytes of the input and returns tightly packed RGBA pixels or an
 * error. The PNG, JPEG and GIF paths share one order: read the size, check it against the side and
 * pixel limits, allocate the output, then let the library fill it. The GIF path has more to do,
 * because giflib hands out palette indices line by line and the code places them on the canvas
 * itself. No state outlives a call, and library handles are released on every return path.
 */
#include "runtime/web/image_decoder.h"

#include <gif_lib.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

// Each format goes to the library its format's maintainers fuzz for untrusted input: libpng,
// libjpeg-turbo and giflib. Sizes are checked from the header bytes before any pixel is allocated.
namespace rt {
namespace {

constexpr long long kMaxPixels = 4096LL * 4096LL;  // whatever maxSide says, one image stays under 64 MiB

// Input shorter than the magic simply compares unequal, since substr clamps its length to what is
// there.
bool startsWith(std::string_view bytes, std::string_view magic) { return bytes.substr(0, magic.size()) == magic; }

// Going through unsigned char keeps high bytes positive, so 0xFF reads as 255 and not as a
// sign-extended value. The index is not checked here; callers test the length first.
unsigned byteAt(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

std::string sizeText(long long w, long long h) { return std::to_string(w) + "x" + std::to_string(h); }

// Returns an error to pass on, or nullopt when the size is acceptable. The side tests come before
// the product, so w * h is only computed for sides that fit an int and cannot overflow. With
// maxSide 8192, 8192x2048 is exactly 16,777,216 pixels and passes, while 8192x2049 is refused.
std::optional<Error> sizeError(long long w, long long h, int maxSide) {
    if (w <= 0 || h <= 0) return fail("image has no pixels");
    if (w > maxSide || h > maxSide || w * h > kMaxPixels) return fail("image too large: " + sizeText(w, h));
    return std::nullopt;
}

// Checks the size twice: first from the raw header, then from what libpng reports, because the
// second pair is what the buffer is sized from. The 24 bytes required are the signature (8), the
// chunk length and type (8), and the width and height (4 each).
rt::Result<DecodedImage> decodePng(std::string_view bytes, int maxSide) {
    // The header chunk sits at a fixed place; reading it here refuses a huge image whose data never comes.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return fail("PNG without a header chunk");
    // Reads a big-endian 32-bit number: 00 00 01 00 gives 256. The top byte is widened before its
    // shift, so 0x80000000 stays a large positive value and is refused as too large.
    auto big32 = [&](std::size_t i) {
        return static_cast<long long>(byteAt(bytes, i)) << 24 | byteAt(bytes, i + 1) << 16 | byteAt(bytes, i + 2) << 8 |
               byteAt(bytes, i + 3);
    };
    if (auto error = sizeError(big32(16), big32(20), maxSide)) return *error;

    // libpng's simplified API needs the struct zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return fail(std::string("PNG decode failed: ") + image.message);  // the image is freed already
    if (auto error = sizeError(image.width, image.height, maxSide)) {
        // The read was begun but will not be finished, so libpng's state has to be freed by hand
        // on this path.
        png_image_free(&image);
        return *error;
    }
    // The format must be set before PNG_IMAGE_SIZE is used, since the macro derives the bytes per
    // pixel from it: 10x5 in RGBA needs 200 bytes.
    image.format = PNG_FORMAT_RGBA;
    DecodedImage out{.width = static_cast<int>(image.width), .height = static_cast<int>(image.height), .rgba = {}};
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // Null background keeps the alpha channel, and stride 0 means rows without padding. This call
    // frees libpng's state whether it succeeds or fails.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
        return fail(std::string("PNG decode failed: ") + image.message);
    return out;
}

struct TurboFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};

// One handle serves the header read, the decode and the error text, so it has to live until the
// last message is copied out.
rt::Result<DecodedImage> decodeJpeg(std::string_view bytes, int maxSide) {
    std::unique_ptr<void, TurboFree> handle(tjInitDecompress());
    if (!handle) return fail("JPEG decoder unavailable");
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    // The call fills all four values; only the width and height are used afterwards.
    int w = 0, h = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), data, size, &w, &h, &subsampling, &colorspace) != 0)
        return fail(std::string("unreadable JPEG header: ") + tjGetErrorStr2(handle.get()));
    if (auto error = sizeError(w, h, maxSide)) return *error;
    DecodedImage out{.width = w, .height = h, .rgba = {}};
    // Widened before multiplying so the product is formed in size_t. The decode below is told
    // pitch 0, meaning rows of exactly w * 4 bytes, which this size matches.
    out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // A progressive file of endless scans is refused instead of decoded for minutes.
    if (tjDecompress2(handle.get(), data, size, out.rgba.data(), w, 0, h, TJPF_RGBA, TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(handle.get()) != TJERR_WARNING)  // a warning (damaged data) still fills every pixel
        return fail(std::string("JPEG decode failed: ") + tjGetErrorStr2(handle.get()));
    return out;
}

// The part of the input giflib has not read yet. It is a view, so the caller's bytes must outlive
// the decode.
struct GifSource {
    std::string_view left;
};

// The read callback giflib pulls its input through. It copies what is available and advances the
// view: with 10 bytes left and 255 wanted it returns 10, and the short count tells giflib the data
// ended. A negative request is clamped to 0 before the cast, which would otherwise turn it into a
// huge size.
int readGif(GifFileType* gif, GifByteType* into, int wanted) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    std::size_t n = std::min(source->left.size(), static_cast<std::size_t>(std::max(wanted, 0)));
    std::memcpy(into, source->left.data(), n);
    source->left.remove_prefix(n);
    return static_cast<int>(n);
}

struct GifClose {
    void operator()(GifFileType* gif) const {
        // DGifCloseFile needs somewhere to put an error code; a deleter cannot report it, so it is
        // dropped.
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// GifErrorString returns null for codes it does not know, and building a std::string from null is
// undefined.
std::string gifError(int code) {
    const char* text = GifErrorString(code);
    return std::string("GIF decode failed: ") + (text ? text : "unknown error");
}

// The first frame over a transparent canvas of the screen's size, as a browser shows it before it animates.
rt::Result<DecodedImage> decodeGif(std::string_view bytes, int maxSide) {
    if (bytes.size() < 10) return fail("GIF without a screen descriptor");
    // The canvas width and height follow the six signature bytes, low byte first: 40 01 in hex is
    // 64 + 256 = 320.
    if (auto error = sizeError(byteAt(bytes, 6) | byteAt(bytes, 7) << 8, byteAt(bytes, 8) | byteAt(bytes, 9) << 8, maxSide))
        return *error;
    // Declared before the handle that points to it, so it is destroyed after the handle is closed.
    GifSource source{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifClose> gif(DGifOpen(&source, readGif, &error));
    if (!gif) return fail(gifError(error));
    DecodedImage out{.width = gif->SWidth, .height = gif->SHeight, .rgba = {}};
    // Zero bytes mean alpha 0, so whatever the frame does not paint stays transparent.
    out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
    // -1 matches no palette index, so by default no pixel is skipped as transparent.
    int transparent = -1;
    // Walks the records up to the first image. Extensions on the way may set the transparent
    // index; the function returns as soon as one frame is painted.
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return fail(gifError(gif->Error));
        if (record == TERMINATE_RECORD_TYPE) return fail("GIF without an image");
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK) return fail(gifError(gif->Error));
            // block[0] is the block's length and the data starts at block[1]. Bit 0 of the flags
            // there says whether block[4] holds a transparent index; a later control block without
            // that bit resets it to -1.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
                transparent = (block[1] & 1) ? block[4] : -1;
            // The remaining sub-blocks must be consumed, or the next record type would be read
            // from the middle of this extension.
            while (block)
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK) return fail(gifError(gif->Error));
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) != GIF_OK) return fail(gifError(gif->Error));
        const GifImageDesc& frame = gif->Image;
        // A frame's own palette takes precedence over the one shared by the whole file.
        const ColorMapObject* palette = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
        if (!palette) return fail("GIF without a palette");
        // The frame carries its own size, which may exceed the canvas, so it is checked before the
        // line buffer is sized from it.
        if (auto tooLarge = sizeError(frame.Width, frame.Height, maxSide)) return *tooLarge;
        std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
        // Interlaced rows come in four passes; each pass's first row and step.
        const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
        const int passes = frame.Interlace ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            // For an interlaced frame 10 rows high, the passes visit rows 0 8, then 4, then 2 6,
            // then 1 3 5 7 9.
            for (int row = frame.Interlace ? starts[pass] : 0; row < frame.Height; row += frame.Interlace ? steps[pass] : 1) {
                // Each line is decoded even when it falls outside the canvas, because the
                // compressed data can only be read in sequence.
                if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK) return fail(gifError(gif->Error));
                const int y = frame.Top + row;
                if (y < 0 || y >= out.height) continue;
                for (int col = 0; col < frame.Width; ++col) {
                    const int x = frame.Left + col, index = line[static_cast<std::size_t>(col)];
                    // A skipped pixel keeps the canvas's transparent zeros. The palette test keeps
                    // an index past the colour table from reading beyond it.
                    if (x < 0 || x >= out.width || index == transparent || index >= palette->ColorCount) continue;
                    const GifColorType& c = palette->Colors[index];
                    // Four bytes per pixel: on a canvas 10 wide, x=3 y=2 starts at (20 + 3) * 4 =
                    // 92.
                    std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
                    p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
                }
            }
        }
        return out;
    }
}

}  // namespace

// The content alone decides the format; no file name or declared type is consulted.
rt::Result<DecodedImage> decodeImage(std::string_view bytes, int maxSide) {
    using namespace std::string_view_literals;
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n"sv)) return decodePng(bytes, maxSide);
    if (startsWith(bytes, "\xFF\xD8\xFF"sv)) return decodeJpeg(bytes, maxSide);
    if (startsWith(bytes, "GIF87a"sv) || startsWith(bytes, "GIF89a"sv)) return decodeGif(bytes, maxSide);
    return fail("not a PNG, JPEG or GIF image");
}

}  // namespace rt
