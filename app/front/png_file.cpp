/*
 * Writes a canvas to a PNG file through libpng's simplified interface and reports failure as false
 * with a message.
 */
#include "app/front/png_file.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace app::front {

bool writePng(const Canvas& canvas, const std::filesystem::path& file, std::string& error) {
    if (canvas.width() <= 0 || canvas.height() <= 0) {
        error = "screenshot: the picture is empty";
        return false;
    }
    std::vector<uint8_t> rows = canvas.straightRgba();
    png_image image;
    // libpng expects the structure zeroed and its version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows, and the last null says there is no colour map.
    if (!png_image_write_to_file(&image, file.c_str(), 0, rows.data(), 0, nullptr)) {
        error = "screenshot: cannot write " + file.string() + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace app::front
