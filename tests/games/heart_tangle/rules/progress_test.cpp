/*
 * Checks the stored progress as plain JSON: openProgress brings whatever was stored into a valid
 * shape and reports whether it changed anything, levelOpen reads that shape, and recordWin updates
 * it after a win. The tests call openProgress first, so the other two work on complete lists.
 */
#include "games/heart_tangle/rules/progress.h"

#include <gtest/gtest.h>

namespace heart_tangle::rules {
namespace {

using nlohmann::json;

TEST(HeartProgress, FirstRunWritesTheFourKeysWithOnlyLevelOneOpen) {
    // An empty object, a store whose previouslyViewed is false and a bare number all count as a
    // first run. The second one shows that its open levels are thrown away, not merged into the
    // defaults.
    for (json data : {json::object(), json{{"previouslyViewed", false}, {"levelUnlocked", {1, 1, 1}}}, json(7)}) {
        EXPECT_TRUE(openProgress(data));
        EXPECT_EQ(data, (json{{"previouslyViewed", true},
                              {"levelCompleted", {0, 0, 0}},
                              {"levelUnlocked", {1, 0, 0}},
                              {"stars", {0, 0, 0}}}));
        EXPECT_TRUE(levelOpen(data, 1));
        EXPECT_FALSE(levelOpen(data, 2));
        EXPECT_FALSE(levelOpen(data, 3));
    }
}

TEST(HeartProgress, AStoreOfTheWrongShapeIsRepairedKeepingItsValidEntries) {
    struct Case {
        const char* stored;
        const char* repaired;
    };
    // Lists are mended entry by entry and brought to three entries: a 2 or a null in levelUnlocked
    // counts as closed, a fourth entry is dropped, and level 1 ends up open whatever was stored. A
    // star count of 3 is kept.
    const Case cases[] = {
        // A valid store stays exactly as it is.
        {R"({"previouslyViewed":true,"levelCompleted":[1,0,0],"levelUnlocked":[1,1,0],"stars":[0,0,0]})",
         R"({"previouslyViewed":true,"levelCompleted":[1,0,0],"levelUnlocked":[1,1,0],"stars":[0,0,0]})"},
        // Missing lists, a text entry, a short list, level 1 closed, a list that is no list.
        {R"({"previouslyViewed":true})",
         R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[1,0,0],"stars":[0,0,0]})"},
        {R"({"previouslyViewed":true,"levelCompleted":[1,"1",0],"levelUnlocked":[1,1],"stars":[0,0,0]})",
         R"({"previouslyViewed":true,"levelCompleted":[1,0,0],"levelUnlocked":[1,1,0],"stars":[0,0,0]})"},
        {R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[0,1,1],"stars":"none"})",
         R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[1,1,1],"stars":[0,0,0]})"},
        {R"({"previouslyViewed":true,"levelCompleted":[1,1,1,1],"levelUnlocked":[1,2,null],"stars":[3,0,0]})",
         R"({"previouslyViewed":true,"levelCompleted":[1,1,1],"levelUnlocked":[1,0,0],"stars":[3,0,0]})"},
    };
    for (const Case& c : cases) {
        json data = json::parse(c.stored);
        bool changed = openProgress(data);
        EXPECT_EQ(data, json::parse(c.repaired)) << c.stored;
        // Comparing the texts works because both sides are written with the same key order and
        // spacing; the first case is the one that expects no change.
        EXPECT_EQ(changed, std::string(c.stored) != c.repaired) << c.stored;
    }
}

TEST(HeartProgress, AWinMarksTheLevelAndOpensTheNextOneUpToLevelThree) {
    // The value starts as JSON null, which openProgress turns into the defaults that recordWin
    // then updates.
    json data;
    openProgress(data);
    EXPECT_TRUE(recordWin(data, 1));
    EXPECT_EQ(data["levelCompleted"], json({1, 0, 0}));
    EXPECT_EQ(data["levelUnlocked"], json({1, 1, 0}));
    EXPECT_TRUE(recordWin(data, 2));
    EXPECT_EQ(data["levelUnlocked"], json({1, 1, 1}));
    EXPECT_FALSE(recordWin(data, 3)) << "the last win opens nothing, so nothing asks for a flush";
    EXPECT_EQ(data["levelCompleted"], json({1, 1, 1}));
}

}  // namespace
}  // namespace heart_tangle::rules
