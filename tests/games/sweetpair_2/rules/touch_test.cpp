/*
 * Checks the touch rules as plain functions, with no screen or clock: which neighbour a swipe aims
 * at, which frame the couple shows, how far a time bonus reaches and which buttons a tutorial page
 * has. The tables keep to the edges of each rule, where a changed comparison would show first.
 */
#include "games/sweetpair_2/rules/touch.h"

#include <gtest/gtest.h>

#include "games/sweetpair_2/rules/tutorial_pages.h"

namespace sweetpair_2::rules {
namespace {

TEST(Touch, SwipeGeometry) {
    const rt::Point o{100, 100};
    // The longer offset from `o` must reach 50 and the shorter must stay below 0.6 of it: (100,
    // 59.9) passes and (100, 60) does not. y grows downwards, and a target outside columns 0 to 7
    // or rows 0 to 8 gives nothing.
    struct Case {
        const char* what;
        Cell from;
        rt::Point p;
        std::optional<Cell> to;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"right at 50", {3, 4}, {150, 100}, Cell{4, 4}},
             {"short of 50", {3, 4}, {149.9, 100}, std::nullopt},
             {"left", {3, 4}, {40, 110}, Cell{2, 4}},
             {"down", {3, 4}, {110, 160}, Cell{3, 5}},
             {"up", {3, 4}, {90, 30}, Cell{3, 3}},
             {"across, ratio just under 0.6", {3, 4}, {200, 159.9}, Cell{4, 4}},
             {"across, ratio 0.6", {3, 4}, {200, 160}, std::nullopt},
             {"down, ratio 0.6", {3, 4}, {160, 200}, std::nullopt},
             {"down, ratio just under 0.6", {3, 4}, {159.9, 200}, Cell{3, 5}},
             {"diagonal", {3, 4}, {160, 160}, std::nullopt},
             {"off the right edge", {7, 4}, {200, 100}, std::nullopt},
             {"off the left edge", {0, 4}, {0, 100}, std::nullopt},
             {"off the top", {3, 0}, {100, 0}, std::nullopt},
             {"off the bottom", {3, 8}, {100, 200}, std::nullopt}}) {
        EXPECT_EQ(swipeTarget(c.from, o, c.p), c.to) << c.what;
    }
}

TEST(Touch, CoupleFramesByLevelAndLongestRun) {
    EXPECT_EQ(restingFrame(0), 1);
    EXPECT_EQ(restingFrame(1), 5);
    EXPECT_EQ(restingFrame(2), 9);
    struct Case {
        int level, longest;
        std::optional<int> frame;
    };
    // Each level owns four frames from 4 * level + 1, and a run of 3 to 5 adds its length less 2:
    // level 1 with a run of 4 gives 5 + 2 = 7. A run of 6 would land on the next level's resting
    // frame, hence no frame.
    for (const Case& c : std::initializer_list<Case>{{0, 3, 2}, {0, 4, 3}, {0, 5, 4}, {1, 3, 6}, {1, 4, 7}, {1, 5, 8},
                                                     {2, 3, 10}, {2, 4, 11}, {2, 5, 12}, {0, 0, std::nullopt},
                                                     {2, 0, std::nullopt}, {1, 6, std::nullopt}, {2, 9, std::nullopt}})
        EXPECT_EQ(reactionFrame(c.level, c.longest), c.frame) << c.level << " " << c.longest;
}

TEST(Touch, TimeBonusStopsAtTheLevelTime) {
    // 115 + 10 would be 125 and is cut to 120.
    EXPECT_EQ(withTimeBonus(115), 120);
    EXPECT_EQ(withTimeBonus(50), 60);
    EXPECT_EQ(withTimeBonus(110), 120);
}

TEST(Tutorial, ButtonsByPage) {
    EXPECT_EQ(tutorialButtons(1), (TutorialButtons{.next = true, .skip = true}));
    for (int page : {2, 3, 4}) EXPECT_EQ(tutorialButtons(page), (TutorialButtons{.back = true, .next = true, .skip = true}));
    EXPECT_EQ(tutorialButtons(5), (TutorialButtons{.back = true, .start = true}));
}

}  // namespace
}  // namespace sweetpair_2::rules
