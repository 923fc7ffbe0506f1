#pragma once

namespace perky_pemma::rules {

inline constexpr int kEnergyStart = 46;      // the energy bar's frame at a level start
inline constexpr int kEnergyLossFrame = 2;   // reaching it loses the level by energy
inline constexpr int kMeterLastFrame = 37;   // a hot guy's heart meter: reaching it wins him
inline constexpr int kGodModeMeterLead = 15; // in god mode a flirt starts this many frames before the win
inline constexpr int kDrainEvery = 6;        // meter frames per energy frame

/// The heart meter's frame a flirt plays from: the guy's stored progress, or 22 in god mode.
[[nodiscard]] int meterStart(int damageDone, bool godMode);

/// What the energy drain does on one meter frame.
struct DrainStep {
    bool takeEnergy = false;     // the energy bar goes back one frame
    bool removeHandler = false;  // the drain is done for this flirt
};
[[nodiscard]] DrainStep drainStep(int meterFrame);

/// A bonus heart picked up outside god mode: the bar's new frame and whether the transformation begins.
struct EnergyGain {
    int frame = 0;
    bool transform = false;
};
[[nodiscard]] EnergyGain gainEnergy(int barFrame, int lastFrame, int energyGained);

}  // namespace perky_pemma::rules
