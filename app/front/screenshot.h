#pragma once
#include <filesystem>
#include <string>

#include "app/front/canvas.h"

namespace rt {
class Runtime;
}

namespace app::front {

/// The stage at its own size with the stand-ins' overlays, drawn as the window draws it. Needs no
/// video, only TTF for text.
[[nodiscard]] Canvas renderStage(rt::Runtime& runtime);

/// Writes the stage as a PNG file; false with a message when it cannot.
bool writeScreenshot(rt::Runtime& runtime, const std::filesystem::path& file, std::string& error);

}  // namespace app::front
