#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace smooch_odyssey {

/// The rules of the progress store "gameId": `previouslyViewed` and three lists of one number per
/// level, `levelUnlocked` (1 = playable), `levelCompleted` (1 = won) and `stars` (0 to 3).
class GameStore {
public:
    /// Readies the store's data: every list of the wrong shape is repaired (valid entries kept, the
    /// rest from the first-run values), and a store not seen before gets `previouslyViewed` and the
    /// first-run lists. True when it was not seen before, so that it is flushed at once.
    static bool open(nlohmann::json& data);
    /// The first-run value of one list.
    static nlohmann::json firstRun(const char* list);

    [[nodiscard]] static bool unlocked(const nlohmann::json& levelUnlocked, unsigned level);
    [[nodiscard]] static unsigned starsOf(const nlohmann::json& stars, unsigned level);
    [[nodiscard]] static unsigned starTotal(const nlohmann::json& stars);
    /// The level select's total: "7/15" for seven stars.
    [[nodiscard]] static std::string starText(const nlohmann::json& stars);

    /// A win of levels 1 to 4 opens the next level and marks this one won, and is true: the lists are
    /// then flushed. A last-level win changes nothing and is false.
    static bool recordProgress(nlohmann::json& levelUnlocked, nlohmann::json& levelCompleted, unsigned level);
    /// The level's stars raised to this win's when they are more; true when they changed.
    static bool recordStars(nlohmann::json& stars, unsigned level, unsigned won);
    /// The achievement keys of a win of a level, in the order they are sent.
    [[nodiscard]] static std::vector<std::string> achievementKeys(unsigned level);
};

}  // namespace smooch_odyssey
