/*
 * Works out energy changes from the frames of the energy bar and the heart meter.
 */
#include "games/Perky_Pemma/rules/energy.h"

namespace perky_pemma::rules {

int meterStart(int damageDone, bool godMode) { return godMode ? kMeterLastFrame - kGodModeMeterLead : damageDone; }

DrainStep drainStep(int meterFrame) {
    // Frame 36 both takes energy and ends the drain, one frame before the win at 37.
    return {.takeEnergy = meterFrame % kDrainEvery == 0, .removeHandler = meterFrame == kMeterLastFrame - 1};
}

EnergyGain gainEnergy(int barFrame, int lastFrame, int energyGained) {
    if (barFrame >= lastFrame) return {barFrame, false};  // already full: the transformation is on or god mode
    // From 90 of 100, a gain of 9 gives 99; a gain of 10 fills the bar and starts the
    // transformation.
    if (barFrame + energyGained < lastFrame) return {barFrame + energyGained, false};
    return {lastFrame, true};
}

}  // namespace perky_pemma::rules
