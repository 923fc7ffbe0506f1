#pragma once
#include <nlohmann/json.hpp>

namespace sweetpair_2::rules {

/// Makes the store "sweetWooer" usable as it is opened: a first run gets previouslyViewed,
/// levelCompleted [0, 0, 0], levelUnlocked [1, 0, 0] and stars [0, 0, 0]; a store of the wrong
/// shape keeps its valid entries (numbers, three to a list) and gets defaults for the rest, with
/// level 1 always open. Returns true when the data changed and must be flushed.
bool openProgress(nlohmann::json& data);

/// Whether level index 0 to 2 can be chosen.
[[nodiscard]] bool levelOpen(const nlohmann::json& data, int level);
/// A won level (index 0 to 2): marked completed, and the next one unlocked unless it was the last.
void recordLevelUp(nlohmann::json& data, int level);
void recordWin(nlohmann::json& data, int level);

}  // namespace sweetpair_2::rules
