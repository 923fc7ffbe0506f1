#include "games/mighty_beau/rules/power_duel.h"

#include <string>

#include <gtest/gtest.h>

namespace mighty_beau::rules {
namespace {

// Frames from the clash to the outcome; `taps` says on which frames a tap comes before the frame.
struct DuelRun {
    PowerDuel::Outcome outcome;
    int frame;
};
DuelRun play(int kind, int level, const std::string& taps) {
    PowerDuel duel(kind, level);
    duel.clash();
    for (int frame = 1; frame <= 200; ++frame) {
        char t = taps.empty() ? '.' : taps[static_cast<size_t>(frame - 1) % taps.size()];
        if (t == 'x') duel.tap();
        if (PowerDuel::Outcome o = duel.gain(); o != PowerDuel::Outcome::None) return {o, frame};
    }
    return {PowerDuel::Outcome::None, 0};
}

TEST(PowerDuel, OutcomeByLevelKindAndTaps) {
    using O = PowerDuel::Outcome;
    struct Case {
        int kind, level;
        std::string taps;
        O outcome;
        int frame;
    };
    for (const Case& c : {
             Case{2, 0, "", O::Lost, 50},    // 0.5 to 1 by 0.01 a frame
             Case{3, 3, "", O::Lost, 50},
             Case{1, 0, "", O::Lost, 45},    // 0.95 against the strong geek
             Case{1, 2, "", O::Lost, 45},
             Case{2, 0, "x", O::Won, 6},     // a tap each frame: -0.09 a frame in level 1
             Case{2, 1, "x", O::Won, 7},     // -0.08 a frame in levels 2 to 4
             Case{5, 3, "x", O::Won, 7},
             Case{1, 0, "x", O::Won, 6},
             Case{2, 0, "x.", O::Won, 13},   // a tap every other frame: -0.08 per two frames
         }) {
        DuelRun r = play(c.kind, c.level, c.taps);
        EXPECT_EQ(r.outcome, c.outcome) << "kind " << c.kind << " level " << c.level << " taps " << c.taps;
        EXPECT_EQ(r.frame, c.frame) << "kind " << c.kind << " level " << c.level << " taps " << c.taps;
    }
}

TEST(PowerDuel, ATapIsWorthTenFramesInLevelOneAndNineLater) {
    for (auto [level, frames] : {std::pair{0, 10}, {1, 9}, {2, 9}, {3, 9}}) {
        PowerDuel duel(2, level);
        duel.clash();
        duel.tap();
        for (int i = 0; i < frames; ++i) duel.gain();
        EXPECT_NEAR(duel.power(), PowerDuel::kClashPower, 1e-9) << level;
    }
}

TEST(PowerDuel, TapsCountOnlyAfterTheClashAndWhilePowerIsLeft) {
    PowerDuel duel(3, 0);
    EXPECT_FALSE(duel.tap());
    duel.clash();
    int taps = 0;
    while (duel.power() > 0) {
        ASSERT_TRUE(duel.tap());
        ++taps;
    }
    EXPECT_EQ(taps, 6);  // five taps of 0.1 leave a trace of power in doubles
    EXPECT_FALSE(duel.tap());  // 0 or below: no more pushing
}

TEST(PowerDuel, ClashPointAndFace) {
    PowerDuel duel(2, 0);
    duel.clash();
    EXPECT_DOUBLE_EQ(duel.clashPoint(160), 760 - 600 * 0.5);
    EXPECT_EQ(duel.faceFrame(), 0);
    for (int i = 0; i < 31; ++i) duel.gain();  // P = 0.81: 1 - P = 0.19
    EXPECT_EQ(duel.faceFrame(), 1);
    for (int i = 0; i < 14; ++i) duel.gain();  // P = 0.95
    EXPECT_EQ(duel.faceFrame(), 15);
    EXPECT_EQ(rounded(2.5), 3);
    EXPECT_EQ(rounded(-2.5), -2);
    EXPECT_EQ(PowerDuel(5, 0).lossWaitMs(), 7000);
    EXPECT_EQ(PowerDuel(4, 0).lossWaitMs(), 4000);
}

}  // namespace
}  // namespace mighty_beau::rules
