/*
 * Checks where walkers may go, what they do at the ends of their range, when they turn by chance,
 * how they fade and where they are placed. walkRange gives the range, reachedBound tests a
 * position against it, and boundRule names the reaction. Random draws come in as arguments, which
 * makes the results here exact.
 */
#include "games/Perky_Pemma/rules/walk_rules.h"

#include <gtest/gtest.h>

#include "games/Perky_Pemma/rules/hallway.h"

namespace perky_pemma::rules {
namespace {

constexpr double W = kHallwayWidth;
// The hallway's x when it is centred on the screen, as centredSchoolX gives it for this width.
constexpr double H = -2560;

TEST(PerkyWalkRules, EachKindWalksItsOwnRangeByCoorFlag) {
    struct Case {
        WalkerType type;
        int coorFlag;
        double lo, hi;  // relative to H
    };
    // coorFlag chooses between a left and a right range, but the cheerleader has the same one for
    // both, and for the special boy 0 means the right end.
    for (const Case& c :
         {Case{WalkerType::Teacher, 0, 512, W - 1536}, Case{WalkerType::Teacher, 1, 1536, W - 512},
          Case{WalkerType::Geek, 0, 512, W - 1536}, Case{WalkerType::HotGuy, 1, 1536, W - 512},
          Case{WalkerType::Queen, 0, 512, 1024}, Case{WalkerType::Queen, 1, W - 1024, W - 512},
          Case{WalkerType::CheerLeader, 0, 2048, W - 2048}, Case{WalkerType::CheerLeader, 1, 2048, W - 2048},
          Case{WalkerType::SpecialBoy, 0, W - 1024, W - 768}, Case{WalkerType::SpecialBoy, 1, 768, 1024}}) {
        auto r = walkRange(c.type, c.coorFlag, H, W);
        // A kind without a range of its own gives an empty optional, which must not be
        // dereferenced below.
        ASSERT_TRUE(r) << typeName(c.type);
        EXPECT_EQ(r->lo, H + c.lo) << typeName(c.type) << " " << c.coorFlag;
        EXPECT_EQ(r->hi, H + c.hi) << typeName(c.type) << " " << c.coorFlag;
    }
    EXPECT_FALSE(walkRange(WalkerType::FamousFour, 0, H, W)) << "a famous-four girl follows the special boy";
}

TEST(PerkyWalkRules, ABoundCountsOnlyTowardsTheWayTheWalkerGoes) {
    WalkRange r{100, 500};
    struct Case {
        Towards towards;
        double x;
        std::optional<double> bound;
    };
    // Standing on the bound already counts. An overshoot gives the bound and not the position, so
    // 520 yields 500 and the walker can be set back onto it.
    for (const Case& c :
         {Case{Towards::Right, 499, std::nullopt}, Case{Towards::Right, 500, 500.0}, Case{Towards::Right, 520, 500.0},
          Case{Towards::Left, 101, std::nullopt}, Case{Towards::Left, 100, 100.0}, Case{Towards::Left, -40, 100.0},
          Case{Towards::Right, -40, std::nullopt},  // beyond the left bound, walking into the range
          Case{Towards::Left, 900, std::nullopt}})
        EXPECT_EQ(reachedBound(c.towards, c.x, r), c.bound) << c.x;
}

TEST(PerkyWalkRules, WhatEachKindDoesAtItsBound) {
    EXPECT_EQ(boundRule(WalkerType::Teacher), AtBound::SetAndTurn);
    EXPECT_EQ(boundRule(WalkerType::Geek), AtBound::SetAndTurn);
    EXPECT_EQ(boundRule(WalkerType::HotGuy), AtBound::SetAndTurn);
    EXPECT_EQ(boundRule(WalkerType::Queen), AtBound::SetAndForcedTurn);
    EXPECT_EQ(boundRule(WalkerType::SpecialBoy), AtBound::SetAndForcedTurn);
    EXPECT_EQ(boundRule(WalkerType::CheerLeader), AtBound::TurnInPlace);
    EXPECT_EQ(boundRule(WalkerType::FamousFour), AtBound::None);
}

TEST(PerkyWalkRules, ARandomTurnTakesASumOfExactlyFifty) {
    // Both loops together try each pair of draws once. The sum is 50 for a from 0 to 50 with b =
    // 50 - a, which makes 51 pairs.
    int turns = 0;
    for (int a = 0; a < kTurnDrawA; ++a)
        for (int b = 0; b < kTurnDrawB; ++b) turns += randomTurn(a, b);
    EXPECT_EQ(turns, 51) << "51 outcomes in 20,000";
    EXPECT_TRUE(randomTurn(50, 0));
    EXPECT_TRUE(randomTurn(0, 50));
    EXPECT_FALSE(randomTurn(100, 50));
}

TEST(PerkyWalkRules, AFadeEndsOnItsTwentiethFrameExactlyAtZero) {
    // Each frame takes off a twentieth. The end is compared exactly, since a small remainder at
    // frame 20 would leave the fade unfinished, and later frames must not go below zero.
    EXPECT_EQ(fadeAlpha(0), 1);
    EXPECT_DOUBLE_EQ(fadeAlpha(1), 0.95);
    EXPECT_GT(fadeAlpha(19), 0);
    EXPECT_EQ(fadeAlpha(20), 0);
    EXPECT_EQ(fadeAlpha(25), 0);
}

TEST(PerkyWalkRules, PlacementsFromTheirDraws) {
    EXPECT_EQ(sideStartX(1, 0), 1024);
    EXPECT_EQ(sideStartX(1, 799), 1823);
    EXPECT_EQ(sideStartX(0, 0), 0) << "r = 0 on the left: on the screen's edge";
    EXPECT_EQ(sideStartX(0, 799), -799);
    // Out of sight in the half of the hallway the view is not in; a middle at 512 counts as left of centre.
    EXPECT_EQ(replacementGuyX(-2560, W, 0.5), -2560 + 512 + 1024);
    // With the view in the right half he goes into the left one: 512 in from the hallway's start
    // plus 0.5 of 2048.
    EXPECT_EQ(replacementGuyX(-4000, W, 0.5), -4000 + 512 + 1024);
    // The right half offers 2560 pixels, so 0.5 adds 1280. One pixel beyond the centred -2560 is
    // enough to choose this half, as the next row shows.
    EXPECT_EQ(replacementGuyX(-1000, W, 0.5), -1000 + W / 2 + 512 + 1280);
    EXPECT_EQ(replacementGuyX(-2559, W, 0), -2559 + W / 2 + 512);
    EXPECT_EQ(startingCheerX(H, W, 0), H + 1536);
    // 0.999 * 3072 is 3068.928, and the fraction is dropped.
    EXPECT_EQ(startingCheerX(H, W, 0.999), H + 1536 + 3068);
    EXPECT_EQ(replacementCheerX(-512, 46), -46);
    EXPECT_EQ(replacementCheerX(-511, 46), 1024 + 46);
    EXPECT_EQ(noSlotQueenX(0, H, W), H + 1024);
    EXPECT_EQ(noSlotQueenX(1, H, W), H + W - 1024);
    EXPECT_EQ(noSlotGuyX(0, H, W, 0), H + 512);
    EXPECT_EQ(noSlotGuyX(1, H, W, 0.5), H + 1536 + 2048);
    EXPECT_EQ(groupBaseX(0, H, W), H + W - 1024);
    EXPECT_EQ(groupBaseX(1, H, W), H + 512);
    // The girls stand at 0, 60, 180 and 240 from the base, which leaves a gap of 120 in the
    // middle. The special boy fits into it at 90 or 150, each time in another lane than the girl
    // nearest to him: at 190 he is in the first lane, and she at 160 in the third.
    auto girls = famousFourPlaces(100);
    EXPECT_EQ(girls[0].x, 100);
    EXPECT_EQ(girls[1].x, 160);
    EXPECT_EQ(girls[2].x, 280);
    EXPECT_EQ(girls[3].x, 340);
    EXPECT_EQ(girls[1].lane, Lane::Third);
    EXPECT_EQ(girls[2].lane, Lane::First);
    EXPECT_EQ(specialBoyPlace(100, 0).x, 190);
    EXPECT_EQ(specialBoyPlace(100, 0).lane, Lane::First);
    EXPECT_EQ(specialBoyPlace(100, 1).x, 250);
    EXPECT_EQ(specialBoyPlace(100, 1).lane, Lane::Third);
    EXPECT_EQ(laneScale(WalkerType::HotGuy, Lane::First), 0.85);
    EXPECT_EQ(laneScale(WalkerType::Queen, Lane::First), 0.9);
    EXPECT_EQ(laneScale(WalkerType::CheerLeader, Lane::Third), 1.1);
}

}  // namespace
}  // namespace perky_pemma::rules
