#pragma once

namespace sweetpair_2::rules {

// The board and level constants, under the names the game's code has always used.
inline constexpr double spacing = 69;  // cell size in px
inline constexpr double offsetX = 0, offsetY = 0;
inline constexpr int maxCols = 8;  // columns 0 to 7, left to right
inline constexpr int maxRows = 9;  // rows 0 to 8, top to bottom
inline constexpr int levelcompletescore = 100;
inline constexpr int maxkisstime = 2;  // seconds
inline constexpr int kLevelTime = 120;  // seconds, on every level
inline constexpr int kLevelCount = 3;

/// Piece types 1 to 6 are ordinary gifts; 7 a fixed block; 8 and 9 the wildcards.
inline constexpr int kFixedBlock = 7, kTimeBonus = 8, kBonusMeter = 9;
[[nodiscard]] constexpr bool isWildcard(int type) { return type == kTimeBonus || type == kBonusMeter; }

}  // namespace sweetpair_2::rules
