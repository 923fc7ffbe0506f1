#pragma once
#include <vector>

#include "games/Perky_Pemma/rules/walker_record.h"

namespace perky_pemma::rules {

inline constexpr int kBarStart = 50;  // the tug bar's even middle
inline constexpr int kBarLost = 100;  // the rival girls have won
inline constexpr int kBarWon = 2;     // shown for an instant at the heroine's win
inline constexpr int kPush = 10;      // tug frames per push
inline constexpr int kPull = 10, kGodModePull = 30;
inline constexpr int kCountedTapsPerTick = 2;
inline constexpr double kDuelTickMs = 1000;
inline constexpr double kFlirtBlockMs = 1400;  // after a won duel
inline constexpr double kScreenLeft = 0, kScreenRight = 1024;

/// Every how many counted ticks the rival girls push, and what the next bonus heart is worth.
struct DuelTick {
    int cadence = 4;
    int energyGained = 0;
};
/// `rivals` in joining order; `fullHeart` is an ordinary heart's worth.
[[nodiscard]] DuelTick duelTick(bool specialBoy, const std::vector<WalkerType>& rivals, int fullHeart);

/// The tug bar's frame after a counted tick's push, or the same frame when no push falls due.
[[nodiscard]] int pushedFrame(int barFrame, int minigameCounter, int cadence);

/// One tap of the flirt button during a duel (when it is not refused).
struct TapResult {
    bool won = false;
    int barFrame = kBarStart;
    bool canClick = false;
    int clickCount = 0;
};
[[nodiscard]] TapResult duelTap(int barFrame, bool canClick, int clickCount, bool godMode);

}  // namespace perky_pemma::rules
