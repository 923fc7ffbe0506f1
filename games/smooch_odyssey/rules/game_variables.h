#pragma once
#include <nlohmann/json.hpp>

namespace rt {
class LocalStore;
}

namespace smooch_odyssey {

/// The module's class-level state, shared by its screens; one per movie (`movie().state<GameVariables>()`).
struct GameVariables {
    unsigned currentLevel = 0;       // index 0 to 4 of the level being played or about to be
    unsigned currentLevelStars = 0;  // the stars of the level just won
    rt::LocalStore* sharedObjectData = nullptr;  // "gameId", opened by Main at start-up
    /// The very lists inside the store's data (not copies), so a change is seen by the level select
    /// at once and written with the store. They point at object members, which stay put while the
    /// store's data keeps its keys; null until the store is open.
    nlohmann::json* levelUnlocked = nullptr;
    nlohmann::json* levelCompleted = nullptr;
    nlohmann::json* stars = nullptr;
};

}  // namespace smooch_odyssey
