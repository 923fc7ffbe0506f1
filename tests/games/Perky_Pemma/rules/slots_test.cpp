/*
 * Checks two sources of positions: spawn slots along the hallway, which are used up as they are
 * taken, and follower distances, which are computed from the index and do not run out.
 */
#include "games/Perky_Pemma/rules/slots.h"

#include <gtest/gtest.h>

#include "games/Perky_Pemma/rules/hallway.h"

namespace perky_pemma::rules {
namespace {

TEST(PerkySpawnSlots, TheHallwayGivesOneHundredAndTwoSlotsFiftyApart) {
    SpawnSlots slots;
    slots.fill(kHallwayWidth);
    ASSERT_EQ(slots.size(), 102);
    EXPECT_EQ(slots.values().front(), 562);
    EXPECT_EQ(slots.values()[1], 612);
    EXPECT_EQ(slots.values().back(), 512 + 50 * 102);
    slots.fill(1024 + 99);
    // 99 / 50 is cut to 1, and the slots of the earlier fill are dropped.
    EXPECT_EQ(slots.size(), 1) << "refilled, floor((W - 1024) / 50)";
}

TEST(PerkySpawnSlots, EachTakenSlotLeavesAndAnEmptyListGivesNothing) {
    SpawnSlots slots;
    slots.fill(1024 + 50 * 4);  // 562, 612, 662, 712
    // The fraction is scaled by the slots still left: 0.5 * 4 is index 2, which is 662. Then 0.999
    // * 3 is cut to index 2 again, now 712.
    EXPECT_EQ(slots.takeAt(0.5), 662);
    EXPECT_EQ(slots.takeAt(0.999), 712);
    EXPECT_EQ(slots.takeFirst(), 562);
    EXPECT_EQ(slots.takeLast(), 612);
    EXPECT_EQ(slots.size(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slots.takeAt(0.3), std::nullopt);
        EXPECT_EQ(slots.takeFirst(), std::nullopt);
        EXPECT_EQ(slots.takeLast(), std::nullopt);
    }
    EXPECT_EQ(slots.size(), 0);
}

TEST(PerkyFollowerSlots, SlotKIsOneHundredTimesKPlusOneForAnyK) {
    FollowerSlots slots;
    for (auto [k, px] : {std::pair{0, 100.0}, {1, 200.0}, {3, 400.0}, {99, 10000.0}, {100, 10100.0}, {250, 25100.0}})
        EXPECT_EQ(slots.distance(k), px) << k;
}

}  // namespace
}  // namespace perky_pemma::rules
