/*
 * Draws one picture of the stage into memory at the stage's own size, rounded to whole pixels, and
 * can encode it as PNG. The identity matrix makes one stage point one pixel.
 */
#include "app/front/screenshot.h"

#include <cmath>

#include "app/front/overlay_layout.h"
#include "app/front/overlay_painter.h"
#include "app/front/png_file.h"
#include "app/front/renderer.h"
#include "app/front/text_painter.h"
#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"

namespace app::front {

Canvas renderStage(rt::Runtime& runtime) {
    const rt::Stage& stage = runtime.stage();
    Canvas canvas(static_cast<int>(std::lround(stage.stageWidth())), static_cast<int>(std::lround(stage.stageHeight())));
    TextPainter text;
    Renderer(text).draw(stage, canvas, rt::Matrix{});
    // Overlays are drawn last so that they cover the scene.
    if (runtime.hasPlatform())
        OverlayPainter(text).draw(OverlayLayout::of(runtime.platform(), stage), canvas, rt::Matrix{});
    return canvas;
}

bool writeScreenshot(rt::Runtime& runtime, const std::filesystem::path& file, std::string& error) {
    return writePng(renderStage(runtime), file, error);
}

}  // namespace app::front
