#pragma once
#include <array>
#include <span>
#include <string_view>

namespace smooch_odyssey {

/// The bubble colours; each names its frame label on the "Bubble" and "Burst" clips.
enum class Colour { Pink, Purple, Yellow, Red, Black };

[[nodiscard]] constexpr std::string_view label(Colour c) {
    switch (c) {
        case Colour::Pink: return "pink";
        case Colour::Purple: return "purple";
        case Colour::Yellow: return "yellow";
        case Colour::Red: return "red";
        case Colour::Black: return "black";
    }
    return "pink";
}

struct Spot {
    double x, y;
};

namespace patterns {
using C = Colour;
inline constexpr std::array<Colour, 2> kLevel1 = {C::Yellow, C::Yellow};
inline constexpr std::array<Colour, 3> kLevel2 = {C::Yellow, C::Red, C::Yellow};
inline constexpr std::array<Colour, 4> kLevel3 = {C::Red, C::Yellow, C::Purple, C::Yellow};
inline constexpr std::array<Colour, 5> kLevel4 = {C::Red, C::Purple, C::Yellow, C::Yellow, C::Red};
inline constexpr std::array<Colour, 6> kLevel5 = {C::Purple, C::Yellow, C::Red, C::Yellow, C::Red, C::Purple};
}  // namespace patterns

/// The module's store name and its tables by level index 0 to 4 (level 1 to 5 of the player).
struct GameConstants {
    static constexpr std::string_view GAME_ID = "gameId";
    static constexpr unsigned MAX_LEVELS = 5;

    static constexpr std::array<unsigned, MAX_LEVELS> LEVEL_TARGET = {150, 200, 250, 350, 450};
    static constexpr std::array<int, MAX_LEVELS> MAX_BUBBLES = {5, 6, 7, 8, 9};
    /// Seconds between spawn ticks.
    static constexpr std::array<double, MAX_LEVELS> BUBBLE_TIME = {1, 0.9, 0.8, 0.7, 0.6};
    /// Seconds between special bubbles.
    static constexpr std::array<double, MAX_LEVELS> SPECIAL_BUBBlE_TIME = {20, 18, 16, 14, 12};
    /// The special colours of a level, in the order they come.
    static constexpr std::array<std::span<const Colour>, MAX_LEVELS> SPECIAL_BUBBlE_PATTERN = {
        patterns::kLevel1, patterns::kLevel2, patterns::kLevel3, patterns::kLevel4, patterns::kLevel5};

    /// The 18 spots where bubbles appear, in stage pixels.
    static constexpr std::array<Spot, 18> POSITIONS = {{
        {280, 520}, {240, 440}, {290, 360}, {240, 300}, {350, 250}, {300, 190},
        {420, 180}, {500, 180}, {570, 180}, {750, 200}, {650, 200}, {760, 270},
        {700, 320}, {705, 390}, {805, 360}, {775, 475}, {705, 540}, {805, 560},
    }};

    static constexpr double BUBBLE_MIN = 50;              // px, a new bubble's width and height
    static constexpr double BUBBLE_MAX = 120;             // px, a bubble this wide bursts by itself
    static constexpr double BUBBLE_DEFAULT_GROWTH = 1;    // px per step
    static constexpr double BUBBLE_SPECIAL_GROWTH = -0.3; // px per step, added while the purple power runs

    static constexpr unsigned kStartLives = 3;
    static constexpr unsigned kMaxStars = 3;
    static constexpr double kStartDelayMs = 2000;
    static constexpr double kUpdatePeriodMs = 30;
    static constexpr int kUpdateTime = 40;  // ms per growth step
    static constexpr double kBlackChance = 0.35;
    static constexpr unsigned kPinkScore = 8;
    static constexpr double kPowerSeconds = 8;
    static constexpr double kBurstSeconds = 0.5;
    static constexpr double kCoupleIdleMs = 1500;
    static constexpr double kEndSeconds = 2;
};

}  // namespace smooch_odyssey
