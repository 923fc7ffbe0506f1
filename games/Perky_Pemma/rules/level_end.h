#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace perky_pemma::rules {

/// The clock's minutes for a number of seconds left.
[[nodiscard]] int clockMinutes(int seconds);
/// The remainder after the minutes, two digits ("05").
[[nodiscard]] std::string clockSeconds(int minutes, int seconds);
/// "m:ss", as the HUD shows it.
[[nodiscard]] std::string clockText(int seconds);
/// Degrees the clock hand turns per tick, so that an unpaused level turns it once round.
[[nodiscard]] double handTurn(int levelTime);

/// An analytics event of the form "PK - Win (3)".
[[nodiscard]] std::string levelEvent(std::string_view what, int level);

enum class EndScreen { LevelWin, GameWin, Lose };

/// The judgement when the clock runs out: the screen, the achievement key (empty for none) and
/// the analytics events in the order they are sent.
struct LevelVerdict {
    EndScreen screen = EndScreen::Lose;
    std::string achievement;
    std::vector<std::string> events;
};
/// Reaching the target exactly is enough.
[[nodiscard]] LevelVerdict judgeLevel(int level, int totalLevels, int followers, int target);

/// The two parts of a won level's score.
struct WinScore {
    int guys = 0;
    int bonus = 0;
};
inline constexpr int kNoBumpBonus = 2000;
[[nodiscard]] WinScore winScore(int followers, int perFollower, bool crashed);

}  // namespace perky_pemma::rules
