/*
 * Tests decodeImage, which turns PNG, JPEG or GIF bytes into RGBA pixels or an error text. The
 * inputs are built in memory, PNG and GIF by test helpers and JPEG by TurboJPEG's encoder. Pixel
 * values are checked first, then the size limits and the format check. The rest feeds in damaged,
 * cut and random bytes; the last two tests pass theirs through expectFailureOrWholeImage, which
 * accepts either outcome but no half-made result.
 */
#include "runtime/web/image_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "runtime/core/trace.h"
#include "tests/runtime/web/test_images.h"

#include <turbojpeg.h>

namespace rt {
namespace {

// JPEG files are made with the JPEG library's own encoder, the only part of it the decoder does not use.
std::string jpeg(int width, int height, const std::vector<std::uint8_t>& rgb) {
    tjhandle handle = tjInitCompress();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // rgb must hold width * height * 3 bytes; pitch 0 means the rows are packed without gaps. With
    // data null and no flags the library allocates the buffer itself, so the bytes are copied to
    // out and the buffer is then released with tjFree.
    tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &data, &size, TJSAMP_420, 90, 0);
    std::string out(reinterpret_cast<const char*>(data), size);
    tjFree(data);
    tjDestroy(handle);
    return out;
}

std::string solidJpeg() {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < 16 * 16; ++i) rgb.insert(rgb.end(), {200, 100, 50});
    return jpeg(16, 16, rgb);
}

std::string smallPng() {
    std::vector<std::uint8_t> rgba;
    // i runs to 63, so i * 4 reaches 252 and 255 - i falls to 192: both fit a byte and no two
    // pixels are alike. Alpha 200 is neither clear nor opaque.
    for (int i = 0; i < 8 * 8; ++i)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i), 7, 200});
    return test::pngRgba(8, 8, rgba);
}

std::string smallGif() {
    return test::gif(2, 2, {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}}, {0, 1, 2, 3});
}

// The one promise that holds on any input: a failure with a reason, or a whole image within the limits.
void expectFailureOrWholeImage(const std::string& bytes, int maxSide, const std::string& label) {
    auto result = decodeImage(bytes, maxSide);
    if (!result.ok()) {
        EXPECT_FALSE(result.error().empty()) << label;
        return;
    }
    const DecodedImage& image = result.value();
    EXPECT_GT(image.width, 0) << label;
    EXPECT_GT(image.height, 0) << label;
    EXPECT_LE(image.width, maxSide) << label;
    EXPECT_LE(image.height, maxSide) << label;
    // The cast comes first so that the product is worked out in size_t, not int. An 8 x 8 image
    // must give 256 bytes.
    EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width) * image.height * 4) << label;
}

TEST(DecodeImage, PngKeepsEveryPixelAndAlpha) {
    // The third pixel is blue with alpha 0, so a decoder that cleared or premultiplied transparent
    // pixels would fail here.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0,   255, 0,   128, 0, 0, 255, 0,
                                            1,   2, 3, 4,   250, 251, 252, 253, 9, 8, 7,   6};
    auto result = decodeImage(test::pngRgba(3, 2, rgba));
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->width, 3);
    EXPECT_EQ(result->height, 2);
    EXPECT_EQ(result->rgba, rgba);
}

TEST(DecodeImage, GrayPngComesOutAsFourChannels) {
    auto result = decodeImage(test::png(2, 1, 0, {10, 240}));
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->rgba, (std::vector<std::uint8_t>{10, 10, 10, 255, 240, 240, 240, 255}));
}

TEST(DecodeImage, GifMapsIndicesThroughItsPaletteOpaque) {
    auto result = decodeImage(smallGif());
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->width, 2);
    EXPECT_EQ(result->height, 2);
    EXPECT_EQ(result->rgba,
              (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
}

TEST(DecodeImage, JpegDecodesCloseToItsColourOpaque) {
    auto result = decodeImage(solidJpeg());
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_EQ(result->width, 16);
    ASSERT_EQ(result->height, 16);
    for (std::size_t i = 0; i < result->rgba.size(); i += 4) {
        EXPECT_NEAR(result->rgba[i], 200, 8) << i;
        EXPECT_NEAR(result->rgba[i + 1], 100, 8) << i;
        EXPECT_NEAR(result->rgba[i + 2], 50, 8) << i;
        EXPECT_EQ(result->rgba[i + 3], 255) << i;
    }
}

TEST(DecodeImage, SidesUpToMaxSideDecodeOneMoreIsRefused) {
    struct Case {
        int width, height, maxSide;
        bool ok;
    };
    for (auto [w, h, maxSide, ok] :
         {Case{8, 8, 8, true}, Case{9, 8, 8, false}, Case{8, 9, 8, false}, Case{4096, 1, 4096, true},
          Case{4097, 1, 4096, false}, Case{1, 4097, 4096, false}}) {
        auto result = decodeImage(test::png(w, h, 0, std::vector<std::uint8_t>(std::size_t(w) * h, 77)), maxSide);
        EXPECT_EQ(result.ok(), ok) << w << "x" << h << " max " << maxSide;
        if (!ok) {
            EXPECT_NE(result.error().find("too large"), std::string::npos) << result.error();
        }
    }
}

TEST(DecodeImage, HugeHeaderIsRefusedBySizeBeforeAnyPixelData) {
    // Header only: reaching the pixel decoder would fail differently, so "too large" shows the size decided.
    struct Case {
        std::string header;
        int maxSide;
    };
    // maxSide is not the only limit. At 5000 x 4000 with maxSide 1 << 20 both sides are allowed,
    // yet the 20,000,000 pixels must be refused; the 4097 cases fail on the side itself.
    for (const auto& [header, maxSide] :
         {Case{test::pngHeader(4097, 4097, 6), 4096}, Case{test::pngHeader(5000, 5000, 6), 100000},
          Case{test::pngHeader(2, 1 << 24, 0), 1 << 30}, Case{test::gifHeader(65535, 65535), 4096},
          Case{test::gifHeader(4097, 1), 4096}, Case{test::gifHeader(5000, 4000), 1 << 20}}) {
        auto result = decodeImage(header, maxSide);
        ASSERT_FALSE(result.ok()) << Trace::quote(header);
        EXPECT_NE(result.error().find("too large"), std::string::npos) << result.error();
    }
}

TEST(DecodeImage, AnythingButPngJpegGifIsRefusedByItsFirstBytes) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literals, where a plain C string would end. Two
    // entries are real signatures cut short: the JPEG one has 2 of 3 bytes, the PNG one 7 of 8.
    for (const std::string& bytes :
         {""s, "hello, world"s, "BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0"s,
          "RIFF\x1a\0\0\0WEBPVP8 "s, "GIF88a\x01\0\x01\0"s, "\xFF\xD8"s, "\x89PNG\r\n\x1a"s, "<svg></svg>"s,
          "\0\0\x02\0\0\0\0\0\0\0\0\0\x01\0\x01\0\x18\0"s}) {
        auto result = decodeImage(bytes);
        ASSERT_FALSE(result.ok()) << Trace::quote(bytes);
        EXPECT_NE(result.error().find("not a PNG, JPEG or GIF"), std::string::npos) << result.error();
    }
}

TEST(DecodeImage, DamagedJpegTablesAndPngChunksFailOrDecodeCleanly) {
    using namespace std::string_literals;
    // Frame and scan headers with no quantisation or Huffman table: a decoder that indexes tables it never
    // read uses uninitialised memory, which the sanitizers report.
    const std::string baselineWithoutTables =
        "\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x00\x00\xFF\xD9"s;
    const std::string progressiveUndefinedTables =
        "\xFF\xD8\xFF\xC2\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xD9"s;
    ASSERT_EQ(baselineWithoutTables.size(), 29u);
    ASSERT_EQ(progressiveUndefinedTables.size(), 31u);
    for (const std::string& bytes : {baselineWithoutTables, progressiveUndefinedTables}) {
        auto result = decodeImage(bytes);
        ASSERT_FALSE(result.ok()) << Trace::quote(bytes);
        EXPECT_NE(result.error().find("JPEG"), std::string::npos) << result.error();
    }
    std::string tooManyCodes = solidJpeg();  // a Huffman table of 510 codes of 15 and 16 bits
    std::size_t dht = tooManyCodes.find("\xFF\xC4");
    ASSERT_NE(dht, std::string::npos);
    // The marker takes 2 bytes, the segment length 2 and the table id 1, so the 16 counts of codes
    // per length start at dht + 5. Entries 14 and 15 stand for lengths 15 and 16; at 255 each they
    // add up to 510, more than the 256 symbols a table may hold.
    for (std::size_t i = 0; i < 16; ++i) tooManyCodes[dht + 5 + i] = i < 14 ? '\0' : '\xFF';
    EXPECT_FALSE(decodeImage(tooManyCodes).ok());

    // A valid PNG whose first data chunk is empty: the pixels are all in the second one.
    const std::vector<std::uint8_t> rgba = {10, 20, 30, 255, 40, 50, 60, 128};
    std::string png = test::pngHeader(2, 1, 6);
    test::pngChunk(png, "IDAT", "");
    // Each PNG row begins with a filter byte, where 0 means no filter, so the single row is 1 + 2
    // * 4 = 9 bytes.
    test::pngChunk(png, "IDAT", test::zlibStored("\0"s + std::string(rgba.begin(), rgba.end())));
    test::pngChunk(png, "IEND", "");
    auto decoded = decodeImage(png);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded->rgba, rgba);
}

TEST(DecodeImage, EveryTruncationOfAValidImageFailsOrDecodesWhole) {
    // n stops short of the full size, so each input lacks at least its last byte. A cut near the
    // end may still leave all the pixels, so success is allowed too.
    for (const std::string& image : {smallPng(), smallGif(), solidJpeg()})
        for (std::size_t n = 0; n < image.size(); ++n)
            expectFailureOrWholeImage(image.substr(0, n), 4096, std::to_string(n) + " of " + image.substr(0, 4));
}

TEST(DecodeImage, CorruptedAndRandomBytesFailOrDecodeWhole) {
    // A fixed seed repeats the same inputs on each run, so the round number in a failure label is
    // enough to find the bytes again.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::vector<std::string> valid = {smallPng(), smallGif(), solidJpeg()};
    for (const std::string& image : valid) {
        for (int round = 0; round < 600; ++round) {
            std::string bytes = image;
            // Round 0 makes one write, round 7 eight and round 8 one again. A write may hit the
            // same place twice or leave the value as it was.
            int flips = 1 + round % 8;
            for (int k = 0; k < flips; ++k) bytes[random() % bytes.size()] = static_cast<char>(byte(random));
            // The valid images are at most 16 pixels a side, so 64 lets them through while a
            // damaged header can't ask for a large image.
            expectFailureOrWholeImage(bytes, 64, "corrupt round " + std::to_string(round));
        }
    }
    // Random tails behind each accepted magic reach the decoder itself, not only the format check.
    const std::vector<std::string> magics = {"", "\x89PNG\r\n\x1a\n", "\xFF\xD8\xFF", "GIF87a", "GIF89a"};
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = magics[round % magics.size()];
        std::size_t length = random() % 300;
        for (std::size_t k = 0; k < length; ++k) bytes += static_cast<char>(byte(random));
        expectFailureOrWholeImage(bytes, 4096, "random round " + std::to_string(round));
    }
}

}  // namespace
}  // namespace rt
