/*
 * Pins how the saved progress is opened, repaired and updated, working directly on JSON values
 * without a stage or a clock. Opening fills in or repairs the three five-entry lists, and its
 * result tells a first run from a later one. The recording functions change the lists in place and
 * return whether there is something new to save.
 */
#include "games/smooch_odyssey/rules/game_store.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace smooch_odyssey {
namespace {

using nlohmann::json;

TEST(GameStore, AFirstRunWritesPreviouslyViewedAndTheFirstLists) {
    json data = json::object();
    EXPECT_TRUE(GameStore::open(data));
    EXPECT_EQ(data, json::parse(R"({"previouslyViewed":true,"levelUnlocked":[1,0,0,0,0],
                                    "levelCompleted":[0,0,0,0,0],"stars":[0,0,0,0,0]})"));
}

TEST(GameStore, AStoreSeenBeforeIsReadAndOnlyItsWrongEntriesRepaired) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    // In the second case stars is cut to five entries: "2" is a string, 7 and -1 lie outside 0 to
    // 3 and 1.5 is not whole, so each becomes 0 while the 3 stays. In the third, 1.0 passes as a
    // one, but true and null do not.
    const Case cases[] = {
        // valid: left exactly as it is
        {R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,0,0],"levelCompleted":[1,1,0,0,0],"stars":[3,2,0,0,0]})",
         R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,0,0],"levelCompleted":[1,1,0,0,0],"stars":[3,2,0,0,0]})"},
        // a list that is no list, a short one, a long one, entries of the wrong type or range
        {R"({"previouslyViewed":true,"levelUnlocked":"all","levelCompleted":[1],"stars":[3,"2",7,-1,1.5,2,2]})",
         R"({"previouslyViewed":true,"levelUnlocked":[1,0,0,0,0],"levelCompleted":[1,0,0,0,0],"stars":[3,0,0,0,0]})"},
        {R"({"previouslyViewed":true,"levelUnlocked":[1,true,1.0,null,1],"stars":[1,1,1,1,1]})",
         R"({"previouslyViewed":true,"levelUnlocked":[1,0,1,0,1],"levelCompleted":[0,0,0,0,0],"stars":[1,1,1,1,1]})"},
    };
    for (const Case& c : cases) {
        json data = json::parse(c.stored);
        // False means seen before, even when entries had to be repaired.
        EXPECT_FALSE(GameStore::open(data)) << c.stored;
        // The JSON library compares numbers by value, so 1.0 equals 1 here, whether or not it was
        // rewritten as an integer.
        EXPECT_EQ(data, json::parse(c.expected)) << c.stored;
    }
    // Not seen before, yet holding valid entries: they stay, and the store counts as new.
    json odd = json::parse(R"({"stars":[2,0,0,0,0],"levelUnlocked":[1,1,0,0,0]})");
    // The missing flag alone makes the store new; the lists in it do not count as a sign of an
    // earlier run.
    EXPECT_TRUE(GameStore::open(odd));
    EXPECT_EQ(odd["previouslyViewed"], true);
    EXPECT_EQ(odd["stars"], json::parse("[2,0,0,0,0]"));
    EXPECT_EQ(odd["levelUnlocked"], json::parse("[1,1,0,0,0]"));
}

TEST(GameStore, AWinOpensTheNextLevelButTheLastWinChangesNothing) {
    for (unsigned level = 0; level < 5; ++level) {
        // Fresh lists for each level, so no win builds on the one before.
        json unlocked = GameStore::firstRun("levelUnlocked"), completed = GameStore::firstRun("levelCompleted");
        bool flush = GameStore::recordProgress(unlocked, completed, level);
        json u = GameStore::firstRun("levelUnlocked"), c = GameStore::firstRun("levelCompleted");
        // Winning level 0 gives unlocked [1,1,0,0,0] and completed [1,0,0,0,0]. Level 4 has no
        // next level, and writing u[5] would lengthen the expected list.
        if (level < 4) {
            u[level + 1] = 1;
            c[level] = 1;
        }
        EXPECT_EQ(flush, level < 4) << level;
        EXPECT_EQ(unlocked, u) << level;
        EXPECT_EQ(completed, c) << level;
    }
}

TEST(GameStore, StarsRiseOnlyToABetterWin) {
    json stars = json::parse("[3,1,0,0,0]");
    // Two stars do not replace three, two do replace one, and zero against zero is no improvement,
    // so only the middle call reports a change.
    EXPECT_FALSE(GameStore::recordStars(stars, 0, 2));
    EXPECT_TRUE(GameStore::recordStars(stars, 1, 2));
    EXPECT_FALSE(GameStore::recordStars(stars, 2, 0));
    EXPECT_EQ(stars, json::parse("[3,2,0,0,0]"));
}

TEST(GameStore, TheStarTotalReadsAgainstFifteen) {
    EXPECT_EQ(GameStore::starText(json::parse("[0,0,0,0,0]")), "0/15");
    // 3 + 2 + 2 = 7, out of five levels with three stars each.
    EXPECT_EQ(GameStore::starText(json::parse("[3,2,2,0,0]")), "7/15");
    EXPECT_EQ(GameStore::starText(json::parse("[3,3,3,3,3]")), "15/15");
}

TEST(GameStore, EachWinSendsItsLevelsKeys) {
    const std::vector<std::vector<std::string>> keys = {
        {"ACH_8"}, {"ACH_9"}, {"ACH_10"}, {"ACH_11"}, {"ACH_12", "ACH_7"}};
    for (unsigned level = 0; level < 5; ++level) EXPECT_EQ(GameStore::achievementKeys(level), keys[level]) << level;
}

}  // namespace
}  // namespace smooch_odyssey
