#pragma once
#include <array>
#include <string_view>

namespace bistrobuss {

/// The module's tables by level index 0 to 3 (level 1 to 4 of the player); times in seconds.
struct GameConstants {
    static constexpr std::string_view STAR_DATA = "starData";
    static constexpr unsigned MAX_LEVELS = 4;

    static constexpr std::array<int, MAX_LEVELS> LEVEL_TIME = {100, 100, 120, 150};
    static constexpr std::array<int, MAX_LEVELS> LEVEL_TARGET = {30, 40, 50, 60};
    static constexpr std::array<int, MAX_LEVELS> OBSTACLE_ENEMIES = {3, 4, 3, 2};
    /// The voice of watcher w at a catch is entry w - 1; index 3 holds a third voice that no watcher uses.
    static constexpr std::array<std::array<std::string_view, 4>, MAX_LEVELS> SOUNDS = {{
        {"male_1", "male_2", "male_0"},
        {"male_0", "male_1", "female_0", "male_2"},
        {"male_1", "male_2", "male_0"},
        {"male_1", "male_2", "male_0"},
    }};
    static constexpr size_t kPatternLength = 18;
    /// Each watcher cycle takes the next watcher number of its level's pattern.
    static constexpr std::array<std::array<int, kPatternLength>, MAX_LEVELS> OBSTACLE_PATTERNS = {{
        {1, 2, 3, 1, 2, 2, 3, 2, 1, 1, 2, 3, 1, 2, 1, 2, 1, 1},
        {2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 2, 3, 4, 1, 2, 1, 4, 3},
        {2, 2, 1, 3, 1, 1, 2, 2, 1, 2, 2, 3, 1, 2, 1, 2, 1, 1},
        {1, 2, 1, 2, 1, 2, 1, 1, 2, 2, 1, 1, 1, 2, 1, 2, 2, 1},
    }};

    static constexpr int MIN_OBSTACLE_DELAY = 7;
    static constexpr int MAX_OBSTACLE_DELAY = 11;
    static constexpr int OBSTACLE_ALERT_TIME = 2;
    static constexpr int OBSTACLE_LOOK_TIME = 4;
    static constexpr int OBSTACLE_CAUGHT_TIME = 2;
    static constexpr int kLivesPerLevel = 3;

    static constexpr std::string_view COUPLE_STATE_IDLE = "idle";
    static constexpr std::string_view COUPLE_STATE_KISS = "kiss";
    static constexpr std::string_view OBSTACLE_STATE_IDLE = "idle";
    static constexpr std::string_view OBSTACLE_STATE_ALERT = "alert";
    static constexpr std::string_view OBSTACLE_STATE_LOOK = "look";
    static constexpr std::string_view OBSTACLE_STATE_CATCH = "catch";
    static constexpr std::string_view LOSE_CAUSE_BUSTED = "Out of Life";
    static constexpr std::string_view LOSE_CAUSE_TIME_UP = "Out of time";
};

}  // namespace bistrobuss
