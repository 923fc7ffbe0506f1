/*
 * Writes the stage to a PNG file with writeScreenshot, reads it back with libpng and compares
 * pixels, so drawing, encoding and byte order are checked together. Stage size and contents have
 * to be set before the write. Failure comes back as false with a message in the error string.
 */
#include "app/front/screenshot.h"

#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "app/front/overlay_painter.h"
#include "runtime/platform/platform.h"
#include "tests/runtime/fixture.h"

namespace app::front {
namespace {

struct Png {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    [[nodiscard]] rt::Color at(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        // Packs the bytes as 0xRRGGBBAA to match rt::Color. Pixels lie row by row, four bytes
        // each: in a picture 64 wide, (55, 35) starts at byte (35 * 64 + 55) * 4 = 9180.
        return (rt::Color(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    }
};

Png readPng(const std::filesystem::path& file) {
    png_image image;
    // libpng's simplified read needs the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    Png out;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return out;
    // Asking for RGBA makes libpng convert whatever the file holds. It must come before the
    // resize, as PNG_IMAGE_SIZE depends on the format.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) return {};
    // The size is filled in only after a complete read, so a failed one returns 0 x 0.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

struct ScreenshotTest : rt::test::RuntimeFixture {
    std::filesystem::path dir = [] {
        const char* base = std::getenv("KISSHUB_TEST_TMP");
        // The process id in the name keeps test processes running side by side out of each other's
        // files.
        auto d = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                 ("screenshot-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
};

TEST_F(ScreenshotTest, WritesTheStageAtItsSizeAsAPng) {
    stage().setStageSize(64, 48);
    rt::Clip& box = named(stage(), "box", rt::RectArt{.width = 10, .height = 10, .fill = 0x3366CCFF});
    box.setPosition(50, 30);
    auto file = dir / "stage.png";
    std::string error;
    ASSERT_TRUE(writeScreenshot(runtime, file, error)) << error;
    Png png = readPng(file);
    ASSERT_EQ(png.width, 64);
    ASSERT_EQ(png.height, 48);
    EXPECT_EQ(png.at(0, 0), 0xFFFFFFFFu);
    // The box spans x 50 to 60 and y 30 to 40. This point is inside, and (49, 35) is one pixel to
    // its left.
    EXPECT_EQ(png.at(55, 35), 0x3366CCFFu);
    EXPECT_EQ(png.at(49, 35), 0xFFFFFFFFu);
}

TEST_F(ScreenshotTest, TheStandInsOverlaysAreInThePicture) {
    runtime.installPlatform(std::make_unique<rt::Platform>(runtime, rt::Platform::Def{.headless = true}));
    stage().setStageSize(64, 48);
    runtime.platform().video().showInterstitial();
    auto file = dir / "overlay.png";
    std::string error;
    ASSERT_TRUE(writeScreenshot(runtime, file, error)) << error;
    EXPECT_EQ(readPng(file).at(1, 1), OverlayPainter::kInterstitialFill);
}

TEST_F(ScreenshotTest, AnUnwritablePlaceIsAnError) {
    std::string error;
    // The parent folder does not exist, so the file cannot be created, and the message must name
    // the path.
    EXPECT_FALSE(writeScreenshot(runtime, dir / "no-such-folder" / "shot.png", error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace app::front
