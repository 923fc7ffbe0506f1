/*
 * Checks the bump rules on plain animation labels and follower counts: who can be bumped, who
 * bumps, which label follows and how many followers it costs.
 */
#include "games/Perky_Pemma/rules/bump.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

TEST(PerkyBump, OnlyStandingWalkingRunningOrFlirtingCanBeBumped) {
    for (const char* label : {"rhalt", "lhalt", "runleft", "runright", "fastleft", "fastright", "rightattack", "leftattack"})
        EXPECT_TRUE(bumpable(label)) << label;
    // A heroine already in her bump is not bumped again until her label changes.
    for (const char* label : {"bumpright", "bumpleft", "godright", "godleft", "throwright", "throwleft", "blank"})
        EXPECT_FALSE(bumpable(label)) << label;
}

TEST(PerkyBump, TheBumpKeepsHerSideAndOnlyWalkingWalkersBump) {
    for (const char* label : {"rhalt", "runright", "fastright", "rightattack"}) EXPECT_EQ(bumpLabel(label), "bumpright");
    for (const char* label : {"lhalt", "runleft", "fastleft", "leftattack"}) EXPECT_EQ(bumpLabel(label), "bumpleft");
    EXPECT_TRUE(walkerBumps("runleft"));
    EXPECT_TRUE(walkerBumps("runright"));
    EXPECT_FALSE(walkerBumps("expleft")) << "a walker in its reaction passes through";
    EXPECT_FALSE(walkerBumps("expright"));
}

TEST(PerkyBump, AGeekTakesOneFollowerATeacherTwoWhenThereAreTwo) {
    // Indexed by the follower count. The toll stops at what she has: a teacher takes 1 from 1, and
    // 2 from either 2 or 3.
    const int geek[] = {0, 1, 1, 1}, teacher[] = {0, 1, 2, 2};
    for (int followers = 0; followers <= 3; ++followers) {
        EXPECT_EQ(followerToll(WalkerType::Geek, followers), geek[followers]) << followers;
        EXPECT_EQ(followerToll(WalkerType::Teacher, followers), teacher[followers]) << followers;
    }
}

}  // namespace
}  // namespace perky_pemma::rules
