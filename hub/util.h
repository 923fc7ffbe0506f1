#pragma once
#include <cmath>
#include <limits>

namespace rt {
class Stage;
}

namespace hub {

/// Phone or tablet, from the full-screen size in inches.
class util {  // NOLINT: the class keeps its design name
public:
    static constexpr double tabletScreenMinimumInches = 5;
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

    /// Sizes in pixels; NaN stands for the stage's full-screen size. dpi is read once.
    struct Screen {
        double screenPixelWidth = kUnset;
        double screenPixelHeight = kUnset;
        int dpi = 0;
    };

    /// A dpi of 0 makes every screen a tablet, as the division gives infinity.
    static bool isTablet(const rt::Stage& stage, const Screen& screen);
    static bool isPhone(const rt::Stage& stage, const Screen& screen) { return !isTablet(stage, screen); }
};

}  // namespace hub
