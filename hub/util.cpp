/*
 * Tells tablets from phones by the length of the screen's longer side.
 */
#include "hub/util.h"

#include <algorithm>

#include "runtime/display/stage.h"

namespace hub {

bool util::isTablet(const rt::Stage& stage, const Screen& screen) {
    double w = std::isnan(screen.screenPixelWidth) ? stage.fullScreenWidth : screen.screenPixelWidth;
    double h = std::isnan(screen.screenPixelHeight) ? stage.fullScreenHeight : screen.screenPixelHeight;
    // At 320 dpi, 1920 by 1200 pixels gives 6 inches, a tablet; 1280 by 720 gives 4, a phone.
    double inches = std::max(w, h) / static_cast<double>(screen.dpi);
    return inches >= tabletScreenMinimumInches;
}

}  // namespace hub
