/*
 * Works out the tug-of-war duel step by step without keeping state: the caller passes in the bar
 * frame and counters and stores what comes back.
 */
#include "games/Perky_Pemma/rules/duel.h"

namespace perky_pemma::rules {

DuelTick duelTick(bool specialBoy, const std::vector<WalkerType>& rivals, int fullHeart) {
    constexpr int kFamousFourGroup = 4;
    if (specialBoy) return {.cadence = 1, .energyGained = kFamousFourGroup * fullHeart};
    DuelTick tick{.cadence = 4, .energyGained = static_cast<int>(rivals.size()) * fullHeart};
    int others = 0;
    for (WalkerType type : rivals) {
        if (type == WalkerType::Queen) {
            tick.cadence = 2;
            break;
        }
        // Two rivals push every 3rd tick, three every 2nd and four every tick; a queen anywhere in
        // the list fixes the cadence at 2.
        if (++others >= 2) tick.cadence = 4 - (others - 1);
    }
    return tick;
}

int pushedFrame(int barFrame, int minigameCounter, int cadence) {
    // A push can overshoot: 95 becomes 105, so a loss test has to accept frames above kBarLost
    // too.
    if (cadence <= 0 || minigameCounter % cadence != 0 || barFrame >= kBarLost) return barFrame;
    return barFrame + kPush;
}

TapResult duelTap(int barFrame, bool canClick, int clickCount, bool godMode) {
    TapResult out{.barFrame = barFrame, .canClick = canClick, .clickCount = clickCount};
    int pull = godMode ? kGodModePull : kPull;
    if (canClick) {
        if (barFrame - pull <= kBarWon) {
            out.won = true;
            out.barFrame = kBarWon;
        } else {
            out.barFrame = barFrame - pull;
        }
    }
    // The second tap still pulls and then closes the gate, which stays shut until the caller
    // passes canClick as true again.
    if (++out.clickCount == kCountedTapsPerTick) {
        out.clickCount = 0;
        out.canClick = false;
    }
    return out;
}

}  // namespace perky_pemma::rules
