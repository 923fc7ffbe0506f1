#pragma once
#include <string>

namespace rt {
class LocalStore;
}

namespace bistrobuss {

/// The module's class-level state, shared by its screens; one per movie (`movie().state<GameVariables>()`).
struct GameVariables {
    rt::LocalStore* starData = nullptr;  // "starData", opened by Main at start-up
    unsigned currentLevel = 0;           // index 0 to 3, written before any screen reads it
    unsigned levelScore = 0;             // seconds the last level took, for the win screen
    std::string loseCause;               // written at a loss, read by nothing
};

}  // namespace bistrobuss
