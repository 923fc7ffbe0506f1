/*
 * Checks the arithmetic of a duel: the rivals set how often the bar is pushed and what the heart
 * is worth, pushes raise the bar towards a loss, and taps pull it down towards a win. The bar's
 * frame, the tick number and the tap state are held by the caller and handed from one call to the
 * next.
 */
#include "games/Perky_Pemma/rules/duel.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

using W = WalkerType;

TEST(PerkyDuel, CadenceAndHeartValueByTheRivalGirls) {
    struct Case {
        const char* what;
        bool specialBoy;
        std::vector<W> rivals;
        int cadence, energy;
    };
    // Energy is the heart value times the number of rivals, so four girls give 4 * 11 = 44. A
    // queen in front keeps the cadence at 2 whether or not cheerleaders stand with her.
    for (const Case& c : {Case{"one cheerleader", false, {W::CheerLeader}, 4, 11},
                          Case{"two cheerleaders", false, {W::CheerLeader, W::CheerLeader}, 3, 22},
                          Case{"the queen alone", false, {W::Queen}, 2, 11},
                          Case{"the queen first with two", false, {W::Queen, W::CheerLeader, W::CheerLeader}, 2, 33},
                          Case{"the special boy's group", true, {W::FamousFour, W::FamousFour, W::FamousFour,
                                                                 W::FamousFour}, 1, 44}}) {
        DuelTick tick = duelTick(c.specialBoy, c.rivals, 11);
        EXPECT_EQ(tick.cadence, c.cadence) << c.what;
        EXPECT_EQ(tick.energyGained, c.energy) << c.what;
    }
}

// The counted tick on which an untouched bar reaches 100, and the first push, from `counted` ticks already counted.
std::pair<int, int> firstPushAndLoss(int cadence, int counted = 0) {
    int bar = kBarStart, first = 0;
    for (int tick = 1; tick <= 100; ++tick) {
        // A push is recognised by a changed frame, since pushedFrame returns the bar as it was on
        // the other ticks. A zero in the result means the event did not come within 100 ticks.
        int next = pushedFrame(bar, counted + tick, cadence);
        if (next != bar && first == 0) first = tick;
        bar = next;
        if (bar >= kBarLost) return {first, tick};
    }
    return {first, 0};
}

TEST(PerkyDuel, UntouchedTheRivalsWinOnTheirFifthPush) {
    EXPECT_EQ(firstPushAndLoss(4), (std::pair{4, 20})) << "one cheerleader";
    EXPECT_EQ(firstPushAndLoss(3), (std::pair{3, 15})) << "two cheerleaders";
    EXPECT_EQ(firstPushAndLoss(2), (std::pair{2, 10})) << "the prom queen";
    EXPECT_EQ(firstPushAndLoss(1), (std::pair{1, 5})) << "the special boy's group";
    // With 7 ticks already counted, the first tick here is number 8, a multiple of 4, so the push
    // comes at once instead of after a full cadence.
    EXPECT_EQ(firstPushAndLoss(4, 7).first, 1) << "a second duel goes on counting from the first";
    EXPECT_EQ(pushedFrame(100, 4, 4), 100) << "no push past the end";
}

TEST(PerkyDuel, TapsMoveTheBarTwicePerTickAndWinAtTwoOrBelow) {
    struct Case {
        const char* what;
        bool godMode;
        int bar;
        bool canClick;
        int clicks;
        TapResult after;
    };
    // The click count goes 0, 1, 0, and the return to 0 closes the tick by clearing canClick. The
    // bar moves only if canClick was true when the tap came. A win is judged after the pull: 12 -
    // 10 = 2 wins, 13 - 10 = 3 does not, and the winning frame is set to kBarWon instead of the
    // difference.
    for (const Case& c : {
             Case{"a counted pull of 10", false, 50, true, 0, {false, 40, true, 1}},
             Case{"the second tap closes the tick", false, 40, true, 1, {false, 30, false, 0}},
             Case{"a third tap only counts", false, 30, false, 0, {false, 30, false, 1}},
             Case{"taps before the first tick move nothing", false, 50, false, 1, {false, 50, false, 0}},
             Case{"from 12 a pull of 10 wins", false, 12, true, 0, {true, kBarWon, true, 1}},
             Case{"from 13 it does not", false, 13, true, 0, {false, 3, true, 1}},
             Case{"god mode pulls 30", true, 50, true, 0, {false, 20, true, 1}},
             Case{"god mode wins from 20", true, 20, true, 1, {true, kBarWon, false, 0}},
         }) {
        TapResult r = duelTap(c.bar, c.canClick, c.clicks, c.godMode);
        EXPECT_EQ((std::tuple{r.won, r.barFrame, r.canClick, r.clickCount}),
                  (std::tuple{c.after.won, c.after.barFrame, c.after.canClick, c.after.clickCount}))
            << c.what;
    }
}

TEST(PerkyDuel, FromTheMiddleFiveCountedTapsWinOrTwoInGodMode) {
    for (auto [godMode, taps] : {std::pair{false, 5}, std::pair{true, 2}}) {
        int bar = kBarStart, count = 0;
        bool won = false;
        // The limit of 20 ends the loop if the tap rule never reports a win.
        while (!won && count < 20) {
            TapResult r = duelTap(bar, true, 0, godMode);  // one tap per tick, each counted
            bar = r.barFrame;
            won = r.won;
            ++count;
        }
        EXPECT_EQ(count, taps) << godMode;
    }
}

}  // namespace
}  // namespace perky_pemma::rules
