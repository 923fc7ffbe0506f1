#pragma once
#include <nlohmann/json.hpp>

namespace perky_pemma::rules {

inline constexpr int kUnlockCount = 5;

/// Makes the progress data "smo" usable as it is opened: a first run writes previouslyViewed and
/// level 1 playable; a previouslyViewed that is not true is set, and an unlock list that is
/// missing, not a list, too short, holds anything but the numbers 0 and 1 or leaves level 1 locked
/// is repaired, each keeping the valid entries beside it. Returns true
/// when the data changed and must be flushed; a valid store is left exactly as it was.
bool openProgress(nlohmann::json& data);

/// Whether a level (1 to 5) is playable by the stored unlocks.
[[nodiscard]] bool levelPlayable(const nlohmann::json& data, int level);

/// Marks a level (1 to 5) playable; out of range or without an unlock list, nothing changes.
void unlockLevel(nlohmann::json& data, int level);

}  // namespace perky_pemma::rules
