/*
 * Moves the view by one frame of running: the hallway's end is tested first, then the heroine
 * walks to the screen centre, and after that the hallway slides against her.
 */
#include "games/Perky_Pemma/rules/hallway.h"

namespace perky_pemma::rules {

ScrollStep scrollStep(double schoolX, double schoolWidth, double screenX, Run run) {
    if (run == Run::Right) {
        // For W = 6144 the right end begins at x = -4900, as -4900 + 6144 = 1244.
        if (schoolX + schoolWidth <= kScrollRightEdge) return {schoolX, screenX, WalkerSteps::Own};
        if (screenX <= kScreenCentre) return {schoolX, screenX + kPlayerSpeed, WalkerSteps::Keep};
        return {schoolX - kPlayerSpeed, screenX, WalkerSteps::Scrolled, -kPlayerSpeed};
    }
    if (schoolX >= kScrollLeftEdge) return {schoolX, screenX, WalkerSteps::Own};
    if (screenX >= kScreenCentre) return {schoolX, screenX - kPlayerSpeed, WalkerSteps::Keep};
    return {schoolX + kPlayerSpeed, screenX, WalkerSteps::Scrolled, kPlayerSpeed};
}

}  // namespace perky_pemma::rules
