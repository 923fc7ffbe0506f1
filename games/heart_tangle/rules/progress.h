#pragma once
#include <nlohmann/json.hpp>

namespace heart_tangle::rules {

inline constexpr int kLevelCount = 3;

/// Makes the progress data "heartTangle" usable as it is opened. A first run (previouslyViewed not
/// true) writes the four keys with their first-run values; otherwise a list of the wrong shape is
/// repaired to its first-run values where it is wrong, keeping its valid entries, and level 1 is
/// open. Returns true when the data changed and must be flushed; a valid store is left as it was.
bool openProgress(nlohmann::json& data);

/// Whether level n (1 to 3) is open by the stored unlocks.
[[nodiscard]] bool levelOpen(const nlohmann::json& data, int level);

/// A won level w (1 to 3): its completion mark, and the next level opened after levels 1 and 2.
/// Returns true when the win opened a level (the store is flushed then).
bool recordWin(nlohmann::json& data, int won);

}  // namespace heart_tangle::rules
