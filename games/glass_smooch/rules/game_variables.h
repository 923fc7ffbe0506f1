#pragma once
#include <array>
#include <string_view>

namespace rt {
class LocalStore;
}

namespace glass_smooch {

/// The module's class-level values, shared by its screens; one per movie (`movie().state<GameVariables>()`),
/// so a module loaded again starts from these initial values.
struct GameVariables {
    static constexpr std::string_view STAR_DATA = "starData";

    rt::LocalStore* starData = nullptr;        // opened by Main at start-up
    unsigned _currentLevel = 1;                // 1 to 4
    unsigned _totalLevels = 4;
    unsigned _showSelectedChar = 0;            // the character in the box picked last; 0 before any pick
    std::array<unsigned, 4> _levelBonus{};     // per level: whole seconds on the guess clock at its last pick
    unsigned _levelScore = 0;                  // shown on the play screen's HUD; nothing changes it
};

}  // namespace glass_smooch
