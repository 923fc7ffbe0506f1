/*
 * Checks the rules for stored progress on plain json values, with no game running. initProgress
 * either fills an empty store or repairs and reads an existing one, and returns whether the store
 * now has to be flushed. The other tests take repairProgress, levelOpen and writeRecord
 * separately. They share kFirstRun as the well-formed store, and copy it before changing a field.
 */
#include "games/mighty_beau/rules/progress.h"

#include <gtest/gtest.h>

namespace mighty_beau::rules {
namespace {

using nlohmann::json;

// Level 1 alone is open here, which is also what a store without a usable levelCompleted falls
// back to.
const json kFirstRun = json::parse(R"({"previouslyViewed":true,"levelScore":[0,0,0,0],
    "bestScore":[10000,10000,10000,10000],"levelCompleted":[true,false,false,false],"geekAttacked":0})");

TEST(Progress, FirstRunWritesTheRecordAndAskForAFlush) {
    json data = json::object();
    NL_GameObj record;
    EXPECT_TRUE(initProgress(data, record));
    EXPECT_EQ(data, kFirstRun);
}

TEST(Progress, LaterRunReadsTheStoredArraysWithoutAFlush) {
    json data = kFirstRun;
    data["levelCompleted"] = {true, true, true, false};
    data["geekAttacked"] = 7;
    data["levelScore"] = {1, 2, 3, 4};
    NL_GameObj record;
    EXPECT_FALSE(initProgress(data, record));
    EXPECT_EQ(record._levelCompleted, (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(record._levelScore, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(record._geekAttacked, 7);
}

// Repair works entry by entry. A short array is filled up with defaults, a long one is cut to
// four, and an entry of the wrong type gets the default of its place: [true,true,"yes"] becomes
// [true,true,false,false], and [1,null,3,4] becomes [1,0,3,4]. A value that is no array is
// replaced whole, and a geekAttacked of 2.5 or -1 becomes 0.
TEST(Progress, AStoreOfTheWrongShapeIsRepairedKeepingValidEntries) {
    struct Case {
        const char* stored;
        const char* want;
    };
    for (const Case& c : {
             Case{R"({"previouslyViewed":true,"levelCompleted":[true,true,"yes"],"geekAttacked":2})",
                  R"({"previouslyViewed":true,"levelScore":[0,0,0,0],"bestScore":[10000,10000,10000,10000],
                      "levelCompleted":[true,true,false,false],"geekAttacked":2})"},
             Case{R"({"previouslyViewed":1,"levelScore":"lots","bestScore":[5,6,7,8,9],
                      "levelCompleted":{"a":1},"geekAttacked":2.5})",
                  R"({"previouslyViewed":true,"levelScore":[0,0,0,0],"bestScore":[5,6,7,8],
                      "levelCompleted":[true,false,false,false],"geekAttacked":0})"},
             Case{R"({"previouslyViewed":true,"levelScore":[1,null,3,4],"bestScore":[10000,10000,10000,10000],
                      "levelCompleted":[true,false,true,false],"geekAttacked":-1})",
                  R"({"previouslyViewed":true,"levelScore":[1,0,3,4],"bestScore":[10000,10000,10000,10000],
                      "levelCompleted":[true,false,true,false],"geekAttacked":0})"},
         }) {
        json data = json::parse(c.stored);
        NL_GameObj record;
        // True although this is no first run: a repaired store has to be flushed as well.
        EXPECT_TRUE(initProgress(data, record)) << c.stored;
        EXPECT_EQ(data, json::parse(c.want)) << c.stored;
        EXPECT_TRUE(levelOpen(data, 1));
    }
}

TEST(Progress, AStoreInShapeIsLeftAlone) {
    json data = kFirstRun;
    EXPECT_FALSE(repairProgress(data));
    EXPECT_EQ(data, kFirstRun);
    json fresh = json::object();
    EXPECT_FALSE(repairProgress(fresh));  // a first run is not a repair
    EXPECT_EQ(fresh, json::object());
}

// Numbers outside 1 to 4 give false; they must not reach the array.
TEST(Progress, LevelNOpensByItsEntryAtIndexNMinusOne) {
    json data = kFirstRun;
    data["levelCompleted"] = {true, true, false, true};
    EXPECT_TRUE(levelOpen(data, 1));
    EXPECT_TRUE(levelOpen(data, 2));
    EXPECT_FALSE(levelOpen(data, 3));
    EXPECT_TRUE(levelOpen(data, 4));
    EXPECT_FALSE(levelOpen(data, 5));
    EXPECT_FALSE(levelOpen(data, 0));
}

// An empty store is refused and stays empty. The written result also shows that a new record has
// level 1 open, since the test sets index 2 alone.
TEST(Progress, RecordIsWrittenOnlyIntoAnInitialisedStore) {
    NL_GameObj record;
    record._levelCompleted[2] = true;
    json empty = json::object();
    EXPECT_FALSE(writeRecord(empty, record));
    EXPECT_EQ(empty, json::object());
    json data = kFirstRun;
    EXPECT_TRUE(writeRecord(data, record));
    EXPECT_EQ(data["levelCompleted"], json::parse("[true,false,true,false]"));
}

}  // namespace
}  // namespace mighty_beau::rules
