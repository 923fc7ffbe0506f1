/*
 * Checks how saved progress is opened, repaired and changed as JSON. openProgress edits the data
 * in place and returns true if it changed something, the caller's sign to store it. unlockLevel
 * and levelPlayable then work on the levelUnlocked list, in which level n has index n - 1.
 */
#include "games/Perky_Pemma/rules/progress.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

using nlohmann::json;

TEST(PerkyProgress, FirstRunWritesLevelOnePlayable) {
    // An array at the top is replaced by an object, and a string or null as the flag counts as a
    // first run.
    for (const char* stored : {"{}", "[]", R"({"previouslyViewed":"yes"})", R"({"previouslyViewed":null})"}) {
        json data = json::parse(stored);
        EXPECT_TRUE(openProgress(data)) << stored;
        EXPECT_EQ(data, json::parse(R"({"previouslyViewed":true,"levelUnlocked":[1,0,0,0,0]})")) << stored;
    }
}

TEST(PerkyProgress, AFlagThatIsNotTrueIsSetAndKeepsTheValidUnlocksBesideIt) {
    struct Case {
        const char* stored;
        const char* unlocks;
    };
    // The flag and the list are repaired separately, so a bad flag does not cost the player
    // unlocked levels. In the last row "x" becomes 0, the 1 after it stays in place, and the
    // absent fifth entry is added as 0.
    for (const Case& c : {Case{R"({"previouslyViewed":false,"levelUnlocked":[1,1,1,1,1]})", "[1,1,1,1,1]"},
                          Case{R"({"levelUnlocked":[1,1,0,0,0]})", "[1,1,0,0,0]"},
                          Case{R"({"previouslyViewed":"yes","levelUnlocked":[1,1,1,0,0]})", "[1,1,1,0,0]"},
                          Case{R"({"previouslyViewed":0,"levelUnlocked":[1,1,"x",1]})", "[1,1,0,1,0]"}}) {
        json data = json::parse(c.stored);
        EXPECT_TRUE(openProgress(data)) << c.stored << ": the flag is written, so the store is flushed";
        EXPECT_EQ(data["previouslyViewed"], true) << c.stored;
        EXPECT_EQ(data["levelUnlocked"], json::parse(c.unlocks)) << c.stored;
    }
}

TEST(PerkyProgress, DamagedUnlocksAreRepairedKeepingValidEntries) {
    struct Case {
        const char* unlocks;  // the stored value of levelUnlocked; empty: missing
        const char* after;
    };
    // An entry is valid if it is the number 0 or 1; a string, null, true, 2, -1 and 0.5 each
    // become 0. Level one is forced to 1 even where a valid 0 was stored, so there is a level to
    // start with.
    for (const Case& c :
         {Case{"", "[1,0,0,0,0]"}, Case{"\"11000\"", "[1,0,0,0,0]"}, Case{"{\"0\":1}", "[1,0,0,0,0]"},
          Case{"[1,1]", "[1,1,0,0,0]"}, Case{"[1,1,1,0]", "[1,1,1,0,0]"}, Case{"[1,\"1\",1,2,null]", "[1,0,1,0,0]"},
          Case{"[1,1,-1,0.5,true]", "[1,1,0,0,0]"}, Case{"[0,1,0,0,0]", "[1,1,0,0,0]"}, Case{"[]", "[1,0,0,0,0]"}}) {
        json data = json::parse(R"({"previouslyViewed":true})");
        if (*c.unlocks) data["levelUnlocked"] = json::parse(c.unlocks);
        EXPECT_TRUE(openProgress(data)) << c.unlocks;
        EXPECT_EQ(data["levelUnlocked"], json::parse(c.after)) << c.unlocks;
        EXPECT_EQ(data["previouslyViewed"], true);
    }
}

TEST(PerkyProgress, AValidStoreStaysExactlyAsItIs) {
    // 1.0 passes as 1, and an unknown key or a sixth entry is left alone, so none of these causes
    // a write.
    for (const char* stored : {R"({"previouslyViewed":true,"levelUnlocked":[1,0,0,0,0]})",
                               R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1]})",
                               R"({"previouslyViewed":true,"levelUnlocked":[1,1.0,0,0,0],"other":3})",
                               R"({"previouslyViewed":true,"levelUnlocked":[1,1,0,0,0,7]})"}) {
        json data = json::parse(stored);
        EXPECT_FALSE(openProgress(data)) << stored;
        EXPECT_EQ(data, json::parse(stored));
    }
}

TEST(PerkyProgress, PlayableAndUnlockReadTheListByLevel) {
    json data = json::parse(R"({"previouslyViewed":true,"levelUnlocked":[1,0,0,0,0]})");
    unlockLevel(data, 2);
    // Levels 6 and 0 fall outside the five entries and are ignored: the list does not grow, and
    // index -1 is not touched.
    unlockLevel(data, 6);
    unlockLevel(data, 0);
    EXPECT_EQ(data["levelUnlocked"], json::parse("[1,1,0,0,0]"));
    EXPECT_TRUE(levelPlayable(data, 2));
    EXPECT_FALSE(levelPlayable(data, 3));
    EXPECT_FALSE(levelPlayable(data, 6));
    json none = json::object();
    // Without a list nothing is unlocked and no key is created; building the list is left to
    // openProgress.
    unlockLevel(none, 2);
    EXPECT_EQ(none, json::object());
}

}  // namespace
}  // namespace perky_pemma::rules
