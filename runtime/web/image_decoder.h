#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/core/result.h"

namespace rt {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top first
};

/// Decodes PNG, JPEG or GIF (its first frame) only; anything else, or a side past maxSide, is a failure.
/// Safe on any thread, and on any bytes.
rt::Result<DecodedImage> decodeImage(std::string_view bytes, int maxSide = 4096);

}  // namespace rt
