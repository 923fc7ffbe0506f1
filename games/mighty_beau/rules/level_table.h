#pragma once
#include <array>
#include <cstddef>

namespace mighty_beau::rules {

/// One level of the geek-dodge runner (index 0 is level 1).
struct LevelRow {
    int maxCount;       // geek quota
    int geektype;       // kinds 1 to this
    double geekSpeed;   // px per frame
    double speed;       // background, px per frame
    bool swap;          // geeks may switch lanes
    double heartStep;   // progress heart, px per frame
    double barStep;     // progress bar scale per frame
    double movespeed;   // duel tap value
};

inline constexpr int kLevels = 4;
inline constexpr std::array<LevelRow, kLevels> kLevelTable{{
    {15, 2, 24, 4, false, 8, 0.08, 0.1},
    {18, 3, 24, 4, true, 7, 0.07, 0.09},
    {20, 4, 32, 4, true, 6, 0.06, 0.09},
    {25, 5, 32, 4, true, 5, 0.05, 0.09},
}};

/// Clamps a level index into the table.
inline const LevelRow& levelRow(int index) { return kLevelTable[index < 0 ? 0 : index >= kLevels ? kLevels - 1 : index]; }

struct Lane {
    double y;
    double scale;  // percent
};
inline constexpr std::array<Lane, 3> kLanes{{{320, 35}, {480, 40}, {660, 45}}};

inline constexpr double kStageWidth = 1440;   // the runner's design width
inline constexpr double kStageHeight = 768;
inline constexpr double kEnemyDurationMs = 1500;
inline constexpr size_t kMaxListed = 5;
inline constexpr std::array<double, 3> kDisto{300, 350, 400};
inline constexpr double kCatchDistance = 60;
inline constexpr double kRemoveX = -208;
inline constexpr double kPlayerX = 200;
inline constexpr int kPlayerLane = 1;
inline constexpr int kLives = 3;
inline constexpr double kDuelDelayMs = 500;
inline constexpr double kEndSceneX = 1440;
inline constexpr double kWalkStartX = 600;
inline constexpr double kWalkSeconds = 4;
inline constexpr double kWalkScaleSeconds = 3;
inline constexpr double kWalkScale = 0.4;
inline constexpr double kHeartStopX = 232;
inline constexpr double kHeartTweenSeconds = 1.6;
inline constexpr double kSwipeThreshold = 10;
inline constexpr double kSwipeShift = 8;
inline constexpr double kInstructionHideMs = 3000;

}  // namespace mighty_beau::rules
