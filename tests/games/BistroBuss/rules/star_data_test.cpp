/*
 * Checks the two functions that change the saved level records in place: recordWin, which writes a
 * win and returns the keys it earned, and repair, which brings a store of the wrong shape back to
 * usable records. Both work on a JSON object whose "levels" array holds a lock and a star count
 * per level. The stars of a win equal the lives left, and a win also opens the level after it.
 */
#include "games/BistroBuss/rules/star_data.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace bistrobuss {
namespace {

nlohmann::json levels(std::vector<std::pair<bool, int>> records) {
    // The array is made explicitly, so the store has an array of levels even for an empty list.
    nlohmann::json out = {{"levels", nlohmann::json::array()}};
    for (auto [lock, stars] : records) out["levels"].push_back({{"lock", lock}, {"stars", stars}});
    return out;
}

TEST(StarData, AWinStoresItsRecordAndEarnsKeysInOrder) {
    struct Case {
        std::vector<int> stored;  // the stars before the win; levels up to the won one are open
        unsigned level, lives;
        std::vector<int> stars;
        std::vector<bool> locks;
        std::vector<std::string> keys;
    };
    // ACH_21 comes with a win of the last level, ACH_23 when the win leaves 3 stars on all four
    // levels, ACH_22 with 3 lives left, and they are listed in that order. A 3-life win of index 1
    // in {3, 2, 3, 3} fills the last gap and earns ACH_23 and ACH_22. A key earned before is
    // returned again.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 3, {3, 0, 0, 0}, {false, false, true, true}, {"ACH_22"}},
        {{0, 0, 0, 0}, 0, 2, {2, 0, 0, 0}, {false, false, true, true}, {}},
        {{3, 0, 0, 0}, 0, 1, {1, 0, 0, 0}, {false, false, true, true}, {}},  // the last win counts, even when lower
        {{3, 3, 2, 0}, 2, 3, {3, 3, 3, 0}, {false, false, false, false}, {"ACH_22"}},
        {{3, 3, 3, 0}, 3, 3, {3, 3, 3, 3}, {false, false, false, false}, {"ACH_21", "ACH_23", "ACH_22"}},
        {{3, 3, 3, 0}, 3, 2, {3, 3, 3, 2}, {false, false, false, false}, {"ACH_21"}},
        {{3, 2, 3, 3}, 1, 3, {3, 3, 3, 3}, {false, false, false, false}, {"ACH_23", "ACH_22"}},
        {{3, 3, 3, 3}, 3, 3, {3, 3, 3, 3}, {false, false, false, false}, {"ACH_21", "ACH_23", "ACH_22"}},  // again
        {{3, 3, 3, 3}, 2, 1, {3, 3, 1, 3}, {false, false, false, false}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<bool, int>> records;
        // A level after the won one starts locked if it has no stars. For a win of index 0 that
        // gives one open level before and two after.
        for (unsigned l = 0; l < 4; ++l) records.emplace_back(l > c.level && c.stored[l] == 0, c.stored[l]);
        nlohmann::json data = levels(records);
        std::vector<std::string> keys = StarData::recordWin(data, c.level, c.lives);
        // Dumped after the win, so a failure message shows the records as recordWin left them.
        std::string what = data.dump();
        EXPECT_EQ(keys, c.keys) << what;
        for (unsigned l = 0; l < 4; ++l) {
            EXPECT_EQ(data["levels"][l]["stars"], c.stars[l]) << what << " level " << l;
            EXPECT_EQ(data["levels"][l]["lock"], c.locks[l]) << what << " level " << l;
        }
    }
}

TEST(StarData, TheWrongShapeIsRepairedToFirstRunValuesAndAValidStoreIsLeftAlone) {
    const auto firstRun = levels({{false, 0}, {true, 0}, {true, 0}, {true, 0}});
    struct Case {
        const char* what;
        nlohmann::json stored, repaired;
    };
    // Repair goes field by field: a bad value falls back to the first-run value of its own level,
    // and a good one beside it stays. The lock "no" at index 1 becomes true while its 1 star is
    // kept; the 7 at index 0 becomes an open record with 0 stars.
    const Case cases[] = {
        {"first run", nlohmann::json::object(), firstRun},
        {"levels of the wrong type", {{"levels", "all"}}, firstRun},
        {"fewer than four records",
         levels({{false, 2}, {false, 1}}),
         levels({{false, 2}, {false, 1}, {true, 0}, {true, 0}})},
        {"stars that are no number, or no whole number from 0 to 3",
         {{"levels", {{{"lock", false}, {"stars", "3"}}, {{"lock", false}, {"stars", 2.5}}, {{"lock", true}, {"stars", 9}},
                      {{"lock", true}}}}},
         levels({{false, 0}, {false, 0}, {true, 0}, {true, 0}})},
        {"a record that is no object, and a lock that is no boolean",
         {{"levels", {7, {{"lock", "no"}, {"stars", 1}}, {{"lock", false}, {"stars", 3}}, nullptr}}},
         levels({{false, 0}, {true, 1}, {false, 3}, {true, 0}})},
        {"other keys are kept",
         {{"levels", {{{"lock", false}, {"stars", 1}}}}, {"note", "mine"}},
         {{"levels", levels({{false, 1}, {true, 0}, {true, 0}, {true, 0}})["levels"]}, {"note", "mine"}}},
    };
    for (const Case& c : cases) {
        nlohmann::json data = c.stored;
        EXPECT_TRUE(StarData::repair(data)) << c.what;
        EXPECT_EQ(data, c.repaired) << c.what << ": " << data.dump();
    }
    // The third store is valid although it has a whole number written as 2.0, an unknown field, a
    // fifth record and another key.
    for (nlohmann::json valid : {firstRun, levels({{false, 3}, {false, 2}, {false, 0}, {true, 0}}),
                                 nlohmann::json::parse(R"({"levels":[{"lock":false,"stars":2.0,"x":1},{"lock":false,"stars":0},
                                    {"lock":true,"stars":0},{"lock":true,"stars":0},{"lock":true,"stars":1}],"y":[]})")}) {
        nlohmann::json data = valid;
        EXPECT_FALSE(StarData::repair(data)) << valid.dump();
        // The text is compared because nlohmann treats 2.0 and 2 as equal; a rewritten number
        // would slip past a comparison of values.
        EXPECT_EQ(data.dump(), valid.dump());
    }
}

}  // namespace
}  // namespace bistrobuss
