#pragma once
#include <filesystem>
#include <string>

#include "app/front/canvas.h"

namespace app::front {

/// Writes a canvas as an RGBA PNG; false with a message when the file cannot be written.
bool writePng(const Canvas& canvas, const std::filesystem::path& file, std::string& error);

}  // namespace app::front
