#pragma once
#include <algorithm>
#include <array>

namespace perky_pemma::rules {

inline constexpr int kLevelCount = 5;
using LevelTable = std::array<int, kLevelCount>;

/// The five levels' tables, indexed by level minus 1.
struct LevelTables {
    LevelTable levelTarget{3, 5, 7, 10, 12};     // followers needed to win
    LevelTable levelTime{40, 60, 90, 120, 150};  // seconds
    LevelTable levelGeeks{0, 1, 1, 2, 2};
    LevelTable levelHotGuys{5, 6, 7, 8, 9};     // walking at once; each one won or taken is replaced
    LevelTable levelPromQueens{0, 1, 2, 3, 4};  // over the whole level, one at a time
    LevelTable levelFamousFour{0, 0, 1, 1, 1};  // 1: the group with the special boy walks
    LevelTable levelTeachers{0, 0, 1, 1, 1};
    LevelTable levelCheerLeaders{0, 3, 5, 7, 10};  // over the whole level, at most two at once
};

/// A level's entry of a table; a level outside 1 to 5 reads its nearest level.
[[nodiscard]] inline int forLevel(const LevelTable& table, int level) {
    return table[static_cast<size_t>(std::clamp(level, 1, kLevelCount) - 1)];
}

/// Cheerleaders on the floor when a level starts: none, one, or two for a count above one.
[[nodiscard]] inline int startingCheerLeaders(int levelCount) { return std::clamp(levelCount, 0, 2); }

}  // namespace perky_pemma::rules
