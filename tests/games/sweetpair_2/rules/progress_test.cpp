/*
 * Checks how saved progress is created, repaired and advanced, working on JSON values in memory
 * without any file. openProgress() comes first, since it brings the three lists to the shape the
 * other functions work on; its result tells whether it had to change anything.
 */
#include "games/sweetpair_2/rules/progress.h"

#include <gtest/gtest.h>

namespace sweetpair_2::rules {
namespace {

using nlohmann::json;

TEST(Progress, FirstRunWritesTheDefaults) {
    json data = json::object();
    EXPECT_TRUE(openProgress(data));
    EXPECT_EQ(data, json::parse(R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[1,0,0],
                                    "stars":[0,0,0]})"));
    EXPECT_FALSE(openProgress(data)) << "a valid store is left as it is";
    EXPECT_TRUE(levelOpen(data, 0));
    EXPECT_FALSE(levelOpen(data, 1));
}

// Each list is mended on its own: bad or missing entries become 0, a fourth entry is cut off, and
// a value that is no list falls back to its default. The first level is opened even where the
// store says 0, so [0,1,0] becomes [1,1,0]. A root that is no object gives the full defaults.
TEST(Progress, AStoreOfTheWrongShapeKeepsItsValidEntries) {
    struct Case {
        const char* stored;
        const char* repaired;
    };
    for (const Case& c : std::initializer_list<Case>{
             {R"({"previouslyViewed":true,"levelCompleted":[1,"x"],"levelUnlocked":[1,1,null],"stars":5})",
              R"({"previouslyViewed":true,"levelCompleted":[1,0,0],"levelUnlocked":[1,1,0],"stars":[0,0,0]})"},
             {R"({"previouslyViewed":"yes","levelUnlocked":[1,1,1]})",
              R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[1,1,1],"stars":[0,0,0]})"},
             {R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[0,1,0],"stars":[0,0,0]})",
              R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[1,1,0],"stars":[0,0,0]})"},
             {R"({"previouslyViewed":true,"levelCompleted":[1,1,1,1],"levelUnlocked":{"a":1},"stars":[2,0,0]})",
              R"({"previouslyViewed":true,"levelCompleted":[1,1,1],"levelUnlocked":[1,0,0],"stars":[2,0,0]})"},
             {R"([1,2,3])",
              R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[1,0,0],"stars":[0,0,0]})"}}) {
        json data = json::parse(c.stored);
        // One bad entry is enough for true, even when the other lists are valid.
        EXPECT_TRUE(openProgress(data)) << c.stored;
        EXPECT_EQ(data, json::parse(c.repaired)) << c.stored;
    }
}

TEST(Progress, WinsMarkTheLevelAndOpenTheNext) {
    json data = json::object();
    openProgress(data);
    // Levels count from 0: this marks entry 0 as completed and opens entry 1.
    recordLevelUp(data, 0);
    EXPECT_EQ(data["levelCompleted"], json::parse("[1,0,0]"));
    EXPECT_EQ(data["levelUnlocked"], json::parse("[1,1,0]"));
    recordLevelUp(data, 1);
    EXPECT_TRUE(levelOpen(data, 2));
    // The last level has no successor, so its win only sets its completed entry; the unlocked list
    // was already full.
    recordWin(data, 2);
    EXPECT_EQ(data["levelCompleted"], json::parse("[1,1,1]"));
    EXPECT_EQ(data["levelUnlocked"], json::parse("[1,1,1]"));
}

}  // namespace
}  // namespace sweetpair_2::rules
