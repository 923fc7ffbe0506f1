/*
 * Builds PNG and GIF files as byte strings. For a PNG, pngHeader writes the signature and size,
 * and png adds the rows, wrapped by zlibStored and framed with length and checksum by pngChunk.
 * The GIF path writes its header, palette and packed codes directly. Sizes and pixel counts are
 * not checked, so callers must pass matching ones.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Hand-built image files for the decoder and loader tests, so they do not depend on an encoder.
namespace rt::test {

inline void putBig32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

inline void putLittle16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// Subtracting the low bit from zero gives all ones or all zeros, which applies the polynomial
// without a branch.
inline std::uint32_t crc32(std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the data alone, while the checksum also covers the type.
inline void pngChunk(std::string& out, std::string_view type, std::string_view data) {
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    std::string typed = std::string(type) + std::string(data);
    out += typed;
    putBig32(out, crc32(typed));
}

// A zlib stream of stored (uncompressed) deflate blocks.
inline std::string zlibStored(std::string_view raw) {
    std::string out = "\x78\x01";
    std::size_t at = 0;
    // The body runs at least once, so empty input still gets a final block. Block lengths have 16
    // bits: 70000 bytes become 65535 with flag 0, then 4465 with flag 1.
    do {
        std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        out += static_cast<char>(at + n == raw.size() ? 1 : 0);
        putLittle16(out, static_cast<unsigned>(n));
        putLittle16(out, static_cast<unsigned>(~n & 0xFFFF));
        out.append(raw.substr(at, n));
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes; a single byte 1 gives a = 2 and b = 2, written as 00 02
    // 00 02.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putBig32(out, (b << 16) | a);
    return out;
}

inline std::string pngHeader(int width, int height, int colorType) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    putBig32(ihdr, static_cast<std::uint32_t>(width));
    putBig32(ihdr, static_cast<std::uint32_t>(height));
    ihdr += std::string{8, static_cast<char>(colorType), 0, 0, 0};  // depth 8, no interlace
    pngChunk(out, "IHDR", ihdr);
    return out;
}

// colorType 6 takes 4 bytes a pixel (RGBA), 0 takes 1 (gray); rows top first.
inline std::string png(int width, int height, int colorType, const std::vector<std::uint8_t>& pixels) {
    // The height must be above zero and divide the pixel bytes evenly; 2 by 1 RGBA gives 8 bytes a
    // row.
    const std::size_t rowBytes = pixels.size() / static_cast<std::size_t>(height);
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // filter: none
        raw.append(reinterpret_cast<const char*>(pixels.data()) + y * rowBytes, rowBytes);
    }
    std::string out = pngHeader(width, height, colorType);
    pngChunk(out, "IDAT", zlibStored(raw));
    pngChunk(out, "IEND", "");
    return out;
}

inline std::string pngRgba(int width, int height, const std::vector<std::uint8_t>& rgba) {
    return png(width, height, 6, rgba);
}

inline std::string gifHeader(int width, int height) {
    std::string out = "GIF89a";
    putLittle16(out, static_cast<unsigned>(width));
    putLittle16(out, static_cast<unsigned>(height));
    out += std::string{"\x81\x00\x00", 3};  // global palette of 4 entries follows
    return out;
}

// A 4-colour GIF; each pixel follows a clear code, so the codes stay 3 bits wide and need no dictionary.
inline std::string gif(int width, int height, const std::array<std::array<std::uint8_t, 3>, 4>& palette,
                       const std::vector<std::uint8_t>& indices) {
    std::string out = gifHeader(width, height);
    for (const auto& rgb : palette)
        for (std::uint8_t c : rgb) out += static_cast<char>(c);
    out += ',';
    putLittle16(out, 0);
    putLittle16(out, 0);
    putLittle16(out, static_cast<unsigned>(width));
    putLittle16(out, static_cast<unsigned>(height));
    out += '\0';
    out += '\x02';  // minimum code size: clear is 4, end is 5
    std::vector<unsigned> codes;
    // Indices must stay within 0 to 3, as 4 and 5 would read as clear and end.
    for (std::uint8_t i : indices) codes.insert(codes.end(), {4u, i});
    codes.push_back(5);
    std::string data;
    unsigned bits = 0, count = 0;
    for (unsigned code : codes) {
        // Codes fill bytes from the low bit up: 4, 1, 5 make 0x14C, stored as 4C and then 01.
        bits |= code << count;
        count += 3;
        while (count >= 8) {
            data += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    }
    if (count) data += static_cast<char>(bits & 0xFF);
    // A block's length is one byte, so 600 bytes split into 255, 255 and 90.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        std::string_view block = std::string_view(data).substr(at, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';
    out += ';';
    return out;
}

}  // namespace rt::test
