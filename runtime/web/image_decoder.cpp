#include "runtime/web/image_decoder.h"

#include <climits>
#include <cstddef>
#include <memory>
#include <string>

// The image library's only copy; static, so none of its symbols leave this file.
// Built without UBSan's shift check (runtime/CMakeLists.txt): its JPEG bit reader over-shifts on corrupt data.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_ASSERT(condition) ((void)0)  // its asserts fire on corrupt input; a bad image must fail, not abort
#include <stb/stb_image.h>

namespace rt {
namespace {

constexpr long long kMaxPixels = 4096LL * 4096LL;  // whatever maxSide says, one image stays under 64 MiB

struct PixelsFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

bool startsWith(std::string_view bytes, std::string_view magic) { return bytes.substr(0, magic.size()) == magic; }

bool knownFormat(std::string_view bytes) {
    using namespace std::string_view_literals;
    return startsWith(bytes, "\x89PNG\r\n\x1a\n"sv) || startsWith(bytes, "\xFF\xD8\xFF"sv) ||
           startsWith(bytes, "GIF87a"sv) || startsWith(bytes, "GIF89a"sv);
}

std::string reason(std::string_view what) {
    const char* why = stbi_failure_reason();
    return std::string(what) + (why ? std::string(": ") + why : std::string());
}

// stb_image 2.27 overruns its Huffman tables on a table of over 256 codes; checked at every FF C4, as it reads them.
bool huffmanTablesFit(std::string_view bytes) {
    auto at = [&](std::size_t i) -> int { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
    for (std::size_t marker = bytes.find("\xFF\xC4"); marker != std::string_view::npos;
         marker = bytes.find("\xFF\xC4", marker + 1)) {
        std::size_t pos = marker + 2;
        long left = (at(pos) << 8 | at(pos + 1)) - 2;
        pos += 2;
        while (left > 0 && pos < bytes.size()) {
            int q = at(pos++);
            if ((q >> 4) > 1 || (q & 15) > 3) break;  // stb refuses this table by itself
            long codes = 0;
            for (int i = 0; i < 16; ++i) codes += at(pos++);
            if (codes > 256) return false;
            pos += static_cast<std::size_t>(codes);
            left -= 17 + codes;
        }
    }
    return true;
}

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

rt::Result<DecodedImage> decodeImage(std::string_view bytes, int maxSide) {
    if (!knownFormat(bytes)) return fail("not a PNG, JPEG or GIF image");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("image data too large");
    if (bytes[0] == '\xFF' && !huffmanTablesFit(bytes)) return fail("corrupt JPEG Huffman table");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());

    // The header alone decides the size, so a huge image is refused before any pixel is allocated.
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) return fail(reason("unreadable image header"));
    if (w <= 0 || h <= 0) return fail("image has no pixels");
    if (w > maxSide || h > maxSide || static_cast<long long>(w) * h > kMaxPixels)
        return fail("image too large: " + sizeText(w, h));

    int dw = 0, dh = 0;
    std::unique_ptr<stbi_uc, PixelsFree> pixels(stbi_load_from_memory(data, length, &dw, &dh, &channels, 4));
    if (!pixels) return fail(reason("image decode failed"));
    if (dw != w || dh != h) return fail("image size changed while decoding: " + sizeText(dw, dh));

    DecodedImage out{.width = dw, .height = dh, .rgba = {}};
    const std::size_t size = static_cast<std::size_t>(dw) * static_cast<std::size_t>(dh) * 4;
    out.rgba.assign(pixels.get(), pixels.get() + size);
    return out;
}

}  // namespace rt
