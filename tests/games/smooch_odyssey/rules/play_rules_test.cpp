#include "games/smooch_odyssey/rules/play_rules.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace smooch_odyssey {
namespace {

// Level 1 with play begun at 0 ms; updates every 30 ms until `ms`, as the update timer runs.
struct Play {
    PlayRules rules;
    int64_t now = 0;
    explicit Play(unsigned level = 0) : rules(level) { rules.startPlay(0); }
    PlayRules::Update runTo(int64_t ms) {
        PlayRules::Update last;
        while (now + 30 <= ms) {
            now += 30;
            last = rules.update(now);
            if (last.end != PlayRules::End::None) break;
        }
        return last;
    }
    // The time (ms, on the 30-ms ticks) at which the bubble placed at 0 leaves by itself.
    int64_t burstTime(uint64_t id) {
        while (now < 10000) {
            now += 30;
            for (const auto& b : rules.update(now).burst)
                if (b.id == id) return now;
        }
        return -1;
    }
};

TEST(PlayRules, ABubbleLeftAloneBurstsAfter70StepsAnd100UnderPurple) {
    Play normal;
    auto pink = normal.rules.place(Colour::Pink, 0);
    EXPECT_EQ(normal.burstTime(pink->id), 2820);  // step 70 is reached at 2800, seen by the tick at 2820
    EXPECT_EQ(normal.rules.numLives(), 2u);

    Play slow;
    auto purple = slow.rules.place(Colour::Purple, 0);
    auto pink2 = slow.rules.place(Colour::Pink, 0.5);
    slow.rules.tap(purple->id);
    EXPECT_DOUBLE_EQ(slow.rules.bonusGrowth(), -0.3);
    EXPECT_EQ(slow.burstTime(pink2->id), 4020);  // 100 steps of 0.7 px, whatever the rounding of their sum

    // Four steps an update sum to just under 120 px by the 100th step: it still bursts there.
    PlayRules chunks(0);
    chunks.startPlay(0);
    chunks.tap(chunks.place(Colour::Purple, 0)->id);
    chunks.place(Colour::Pink, 0);
    for (int64_t t = 160; t < 4000; t += 160) ASSERT_TRUE(chunks.update(t).burst.empty()) << t;
    EXPECT_EQ(chunks.update(4000).burst.size(), 1u);

    // One step at a time or all at once: the same step bursts it.
    PlayRules once(0);
    once.startPlay(0);
    auto p = once.place(Colour::Pink, 0);
    once.update(69 * 40);
    EXPECT_EQ(once.bubbles().size(), 1u);
    auto u = once.update(70 * 40);
    ASSERT_EQ(u.burst.size(), 1u);
    EXPECT_EQ(u.burst[0].id, p->id);
}

TEST(PlayRules, GrowthFollowsTheClockAndCarriesTheRemainder) {
    PlayRules rules(0);
    rules.startPlay(1000);
    rules.place(Colour::Pink, 0);
    EXPECT_EQ(rules.update(1039).steps, 0);
    EXPECT_EQ(rules.update(1079).steps, 1);  // 79 ms: one step, 39 ms carried
    EXPECT_EQ(rules.lastUpdate(), 1040);
    EXPECT_EQ(rules.update(1080).steps, 1);
    EXPECT_DOUBLE_EQ(rules.bubbles()[0].size, 52);
}

TEST(PlayRules, ALongGapBurstsEveryBubbleAtOnceAndTheLivesStopAtZero) {
    PlayRules rules(4);
    rules.startPlay(0);
    for (int i = 0; i < 5; ++i) rules.place(Colour::Pink, 0);
    rules.place(Colour::Black, 0);
    PlayRules::Update u = rules.update(10000);
    EXPECT_EQ(u.steps, 250);
    EXPECT_EQ(u.burst.size(), 6u);  // a burst keeps no other bubble from growing
    EXPECT_EQ(rules.numLives(), 0u);
    EXPECT_EQ(u.end, PlayRules::End::Lost);
    EXPECT_TRUE(rules.bubbles().empty());
}

TEST(PlayRules, TappedColoursHaveTheirEffects) {
    PlayRules rules(0);
    rules.startPlay(0);
    auto tapped = [&](Colour c) { return rules.tap(rules.place(c, 0)->id).has_value(); };
    ASSERT_TRUE(tapped(Colour::Pink));
    EXPECT_EQ(rules.currentScore(), 8u);
    ASSERT_TRUE(tapped(Colour::Red));
    ASSERT_TRUE(tapped(Colour::Pink));
    EXPECT_EQ(rules.currentScore(), 24u);  // 16 during the red power
    rules.endPowers();
    ASSERT_TRUE(tapped(Colour::Pink));
    EXPECT_EQ(rules.currentScore(), 32u);
    ASSERT_TRUE(tapped(Colour::Yellow));
    EXPECT_EQ(rules.numLives(), 4u);  // no upper limit
    ASSERT_TRUE(tapped(Colour::Black));
    EXPECT_EQ(rules.numLives(), 3u);
    EXPECT_FALSE(rules.tap(999).has_value());
}

TEST(PlayRules, LivesNeverGoBelowZero) {
    PlayRules rules(0);
    rules.startPlay(0);
    for (int i = 0; i < 5; ++i) rules.tap(rules.place(Colour::Black, 0)->id);
    EXPECT_EQ(rules.numLives(), 0u);
    EXPECT_EQ(rules.update(40).end, PlayRules::End::Lost);
}

TEST(PlayRules, StarsAreTheLivesLeftAtMostThree) {
    for (auto [yellows, blacks, stars] : {std::tuple{0, 0, 3u}, {1, 0, 3u}, {0, 1, 2u}, {0, 2, 1u}, {0, 3, 0u}, {2, 3, 2u}}) {
        PlayRules rules(0);
        rules.startPlay(0);
        for (int i = 0; i < yellows; ++i) rules.tap(rules.place(Colour::Yellow, 0)->id);
        for (int i = 0; i < blacks; ++i) rules.tap(rules.place(Colour::Black, 0)->id);
        while (rules.currentScore() < 150) rules.tap(rules.place(Colour::Pink, 0)->id);
        EXPECT_EQ(rules.update(40).end, PlayRules::End::Won) << yellows << " " << blacks;
        EXPECT_EQ(rules.stars(), stars) << yellows << " " << blacks;
    }
}

TEST(PlayRules, TheTargetReachedWinsEvenWhenTheLastLifeGoesInThatUpdate) {
    PlayRules rules(0);
    rules.startPlay(0);
    rules.tap(rules.place(Colour::Black, 0)->id);
    rules.tap(rules.place(Colour::Black, 0)->id);
    auto last = rules.place(Colour::Pink, 0);
    while (rules.currentScore() < 150) rules.tap(rules.place(Colour::Pink, 0)->id);
    PlayRules::Update u = rules.update(70 * 40);
    ASSERT_EQ(u.burst.size(), 1u);
    EXPECT_EQ(u.burst[0].id, last->id);
    EXPECT_EQ(u.end, PlayRules::End::Won);
    EXPECT_EQ(rules.stars(), 0u);
    // Settled: nothing changes any more.
    EXPECT_FALSE(rules.place(Colour::Pink, 0).has_value());
    EXPECT_FALSE(rules.canSpawn());
}

TEST(PlayRules, SpawnsStopAtTheMaximumAndNeverShowTwoBlackBubbles) {
    PlayRules rules(0);
    rules.startPlay(0);
    EXPECT_EQ(rules.spawnColour(0.34), Colour::Black);
    EXPECT_EQ(rules.spawnColour(0.35), Colour::Pink);
    rules.place(Colour::Black, 0);
    EXPECT_EQ(rules.spawnColour(0), Colour::Pink);
    for (int i = 0; i < 3; ++i) rules.place(Colour::Pink, 0);
    EXPECT_TRUE(rules.canSpawn());
    rules.place(Colour::Yellow, 0);  // every colour counts
    EXPECT_FALSE(rules.canSpawn());
    EXPECT_TRUE(rules.place(Colour::Red, 0).has_value());  // a special is placed at the maximum
    EXPECT_EQ(rules.bubbles().size(), 6u);
}

TEST(PlayRules, ASpotIsDrawnUniformlyAmongTheFreeOnesAndNeverTheLastAgain) {
    PlayRules rules(4);
    rules.startPlay(0);
    EXPECT_EQ(rules.allowedSpots().size(), 18u);
    EXPECT_EQ(rules.place(Colour::Pink, 0)->spot, 0);
    EXPECT_EQ(rules.place(Colour::Pink, 0)->spot, 1);
    EXPECT_EQ(rules.place(Colour::Pink, 0.999)->spot, 17);
    rules.tap(rules.bubbles()[0].id);  // spot 0 is free again
    std::vector<int> allowed = rules.allowedSpots();
    EXPECT_EQ(allowed.size(), 16u);  // 1 and 17 taken, 17 also the last placed
    EXPECT_EQ(allowed.front(), 0);
    EXPECT_EQ(rules.place(Colour::Pink, 0.5)->spot, allowed[8]);

    // With every spot taken or last, nothing is placed and nothing is drawn again.
    PlayRules full(4);
    full.startPlay(0);
    std::set<int> spots;
    for (int i = 0; i < 18; ++i)
        if (auto b = full.place(Colour::Pink, 0)) spots.insert(b->spot);
    EXPECT_EQ(spots.size(), 18u);
    EXPECT_FALSE(full.place(Colour::Red, 0).has_value());
}

TEST(PlayRules, TheScoreBarShowsTheShareOfTheTarget) {
    for (auto [score, target, frame] : {std::tuple{0u, 150u, 1}, {8u, 150u, 6}, {75u, 150u, 50}, {149u, 150u, 100},
                                        {150u, 150u, 100}, {160u, 150u, 100}, {1u, 450u, 1}}) {
        EXPECT_EQ(PlayRules::scoreFrame(score, target, 100), frame) << score << "/" << target;
    }
}

}  // namespace
}  // namespace smooch_odyssey
