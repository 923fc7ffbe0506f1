#pragma once

namespace perky_pemma::rules {

/// The hallway W is 6144 px wide, drawn for a stage 1024 px wide; the heroine keeps to 512.
inline constexpr double kHallwayWidth = 6144;
inline constexpr double kScreenWidth = 1024;
inline constexpr double kScreenCentre = 512;
inline constexpr double kPlayerSpeed = 12;
/// The hallway scrolls right while its right edge lies beyond this, left while its x lies below the other.
inline constexpr double kScrollRightEdge = 1232 + kPlayerSpeed;
inline constexpr double kScrollLeftEdge = -208 - kPlayerSpeed;

enum class Run { Right, Left };

/// What one frame of running does to the walkers' steps.
enum class WalkerSteps {
    Keep,      // the heroine stepped; steps stay as they are
    Own,       // the hallway's end: every walker takes its own signed step
    Scrolled,  // the hallway moved: every step is corrected by `shift`
};

struct ScrollStep {
    double schoolX;  // the hallway's new x (H')
    double screenX;  // the heroine's new screen x
    WalkerSteps walkers;
    double shift = 0;  // added to every walker's own signed step while Scrolled
};

/// One frame of the heroine running with the hallway at x H of width W and her screen x.
[[nodiscard]] ScrollStep scrollStep(double schoolX, double schoolWidth, double screenX, Run run);

/// A walker's signed step: its own speed in its direction, corrected by the scroll's shift.
[[nodiscard]] inline double walkerStep(double ownSpeed, bool towardsRight, double shift = 0) {
    return (towardsRight ? ownSpeed : -ownSpeed) + shift;
}

/// The hallway's x that centres it on the screen.
[[nodiscard]] inline double centredSchoolX(double schoolWidth) { return kScreenCentre - schoolWidth / 2; }

}  // namespace perky_pemma::rules
