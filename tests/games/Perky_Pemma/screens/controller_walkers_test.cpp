/*
 * Checks where a level start puts its walkers, by feeding a fixed list of random draws and
 * comparing each walker with hand-computed positions. The hallway runs from H = -2560 to H + W =
 * 3584, and most expected positions are written as offsets from H. The later tests drive the
 * create methods directly, inside enter, to cover an emptied slot list and replacement guys. Draws
 * are used up in order, so adding, dropping or reordering one in the level start shifts every
 * walker placed after it.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {
namespace {

using rules::Lane;
using rules::Towards;

using PerkyWalkersTest = PerkyFixture;

constexpr double H = -2560, W = 6144;

struct Expect {
    const char* what;
    Walker* w;
    double x;
    Lane lane;
    Towards towards;
    double scale;
};

// Positions and scales are compared exactly, without a tolerance. The null check ends only this
// helper, so the calling test goes on to its next walker; the label in what tells which one
// failed.
void check(const Expect& e) {
    ASSERT_NE(e.w, nullptr) << e.what;
    EXPECT_EQ(e.w->x(), e.x) << e.what;
    EXPECT_EQ(e.w->currentLane, e.lane) << e.what;
    EXPECT_EQ(e.w->moveTowards, e.towards) << e.what;
    EXPECT_EQ(e.w->currentLabel(), e.towards == Towards::Right ? "runright" : "runleft") << e.what;
    // speed carries the direction in its sign while actualSpeed is the plain magnitude: a walker
    // with actualSpeed 3 heading left must have speed -3.
    EXPECT_EQ(e.w->speed, (e.towards == Towards::Right ? 1 : -1) * e.w->actualSpeed) << e.what;
    EXPECT_EQ(e.w->scaleX(), e.scale) << e.what;
    EXPECT_EQ(e.w->scaleY(), e.scale) << e.what;
    EXPECT_EQ(e.w->y(), 30.5) << e.what;
}

TEST_F(PerkyWalkersTest, LevelThreeIsPlacedByItsDrawsInTheOrderOfTheLevelStart) {
    unlockAll();
    toController();
    // Queued after toController and before level(3), so that the first value meets the level's
    // first draw. Each row below belongs to one walker or group, in creation order.
    random({0.1,                    // coorFlag 0
            0.9, 0.1,               // queen: lane 3, left
            0.8, 0.8,               // the group: right; the special boy in lane 3
            0.6, 0.25, 0.4,   0.0,  // teacher: right side, r 200, left, uses up the first free slot
            0.3, 0.5,  0.7,         // geek: left side, r 400, right
            0.2, 0.9,  0.0,         // guy 1: lane 1, right, the first free slot
            0.7, 0.3,  0.999,       // guy 2: lane 3, left, the last slot
            0.5, 0.5,  0.5,   0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
            0.5, 0.5,  0.5,   0.5, 0.5, 0.5, 0.2, 0.2, 0.25,  // cheerleader 1: lane 1, left, a quarter into her range
            0.9, 0.9,  0.0});                                 // cheerleader 2: lane 3, right, its start
    Controller& ctl = level(3);
    EXPECT_EQ(ctl.coorFlag, 0);
    check({"queen on the first slot", ctl.promQueen.get(), H + 562, Lane::Third, Towards::Left, 1.1});
    // The base is -2560 + 6144 - 1024 = 2560, so the girls stand at 2560, 2620, 2740 and 2800,
    // alternating between the first and third lane, with the boy at 2710 among them.
    double base = H + W - 1024;
    const double girls[] = {base, base + 60, base + 180, base + 240};
    for (size_t i = 0; i < 4; ++i)
        check({"famous-four girl", ctl.famousFourArray[i].get(), girls[i], i % 2 ? Lane::Third : Lane::First,
               Towards::Right, i % 2 ? 1.1 : 0.9});
    check({"special boy", ctl.specialBoy.get(), base + 150, Lane::Third, Towards::Right, 1.1});
    // The draw 0.25 gives r = 200 and the right side starts at 1024, hence 1224. The geek's r =
    // 400 is taken to the left of 0, hence -400.
    check({"teacher", ctl.teachersArray[0].get(), 1224, Lane::Second, Towards::Left, 1});
    check({"geek", ctl.geeksArray[0].get(), -400, Lane::Second, Towards::Right, 1});
    // Slots are 50 px apart. The queen took 562 and the teacher used up 612 without standing on
    // it, so the first one left is 662.
    check({"guy 1 on the first slot the teacher left", ctl.hotGuysArray[0].get(), H + 662, Lane::First, Towards::Right,
           0.85});
    check({"guy 2 on the last slot", ctl.hotGuysArray[1].get(), H + 512 + 50 * 102, Lane::Third, Towards::Left, 1.1});
    // A quarter of a range 3072 px wide, half the hallway, is the 768 added to its start at H +
    // 1536.
    check({"cheerleader 1", ctl.cheerLeadersArray[0].get(), H + 1536 + 768, Lane::First, Towards::Left, 0.9});
    check({"cheerleader 2", ctl.cheerLeadersArray[1].get(), H + 1536, Lane::Third, Towards::Right, 1.1});
    EXPECT_EQ(ctl.slotsArray.values().front(), 712) << "562, 612 and 662 are gone";
    EXPECT_EQ(child("lane3").childIndex(*ctl.promQueen), 0) << "the queen is made first, so drawn lowest";
}

TEST_F(PerkyWalkersTest, SlotsThatRunOutNeverGiveAGarbageX) {
    unlockAll();
    random({0.0});  // coorFlag 0
    Controller& ctl = level(4);
    random({0.5});
    enter([&] {
        // With no slots left, each create call below has to fall back to a position of its own.
        ctl.slotsArray.clear();
        ctl.createTeacher();  // uses up a slot from an empty list: nothing happens
        ctl.totalPromQueenCreated = 1;
        ctl.createPromQueen();
        ctl.createHotGuys(1, false);
        ctl.lastKilledType = 3;
        ctl.createHotGuys(1, true);
    });
    EXPECT_EQ(ctl.slotsArray.size(), 0);
    EXPECT_EQ(ctl.promQueen->x(), H + 1024) << "her range's bound towards the hallway's middle";
    // The two createHotGuys calls each append one guy, so the starting one is second from the end
    // and the replacement is last.
    Walker& starting = *ctl.hotGuysArray[ctl.hotGuysArray.size() - 2];
    // Half of 6144 - 1536 - 512 = 4096 is 2048, which puts him at -2560 + 512 + 2048 = 0.
    EXPECT_EQ(starting.x(), H + 512 + std::floor(0.5 * (W - 1536 - 512))) << "a random x of the crowd's range";
    Walker& replacement = *ctl.hotGuysArray.back();
    EXPECT_EQ(replacement.typeGuy, 3);
    EXPECT_EQ(replacement.className(), "Guy3");
    // Half of 3072 - 1024 = 2048 is 1024, which puts him at -2560 + 512 + 1024 = -1024.
    EXPECT_EQ(replacement.x(), H + 512 + std::floor(0.5 * (W / 2 - 1024))) << "out of sight, the view centred";
    enter([&] {
        // The other flag value mirrors the queen's fallback: with 0 she stood 1024 px in from the
        // left end, now she stands 1024 px in from the right end, at 2560.
        ctl.coorFlag = 1;
        ctl.totalPromQueenCreated = 2;
        ctl.createPromQueen();
    });
    EXPECT_EQ(ctl.promQueen->x(), H + W - 1024);
}

TEST_F(PerkyWalkersTest, AReplacementGuyKeepsTheCountAndTakesAWaySlot) {
    random({0.5});
    Controller& ctl = level(1);
    // Read before the replacement is made, because the check is on the difference of one slot and
    // not on a fixed total.
    int slots = ctl.slotsArray.size();
    enter([&] {
        ctl.lastKilledType = 2;
        ctl.createHotGuys(1, true);
    });
    EXPECT_EQ(ctl.hotGuysArray.size(), 6u);
    EXPECT_EQ(ctl.slotsArray.size(), slots - 1);
    EXPECT_FALSE(ctl.hotGuysArray.back()->mouseEnabled());
    EXPECT_EQ(ctl.hotGuysArray.back()->damageDone, 1);
    EXPECT_FALSE(ctl.hotGuysArray.back()->isDead);
    enter([&] {
        ctl.lastKilledType = 0;
        ctl.createHotGuys(1, true);
    });
    EXPECT_EQ(ctl.hotGuysArray.back()->className(), "Guy1") << "no guy of another type exists";
}

}  // namespace
}  // namespace perky_pemma::test
