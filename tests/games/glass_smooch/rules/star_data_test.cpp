/*
 * Checks the rules for the stored progress on plain JSON, without touching a store. repair()
 * brings whatever was stored into a valid form, recordWin() then changes it and reports whether it
 * must be written and which achievement keys to send, and record() reads one level. The lose flag
 * links wins with earlier losses: setLose() sets it, and recordWin() reads it when choosing keys.
 */
#include "games/glass_smooch/rules/star_data.h"

#include <gtest/gtest.h>

namespace glass_smooch::test {
namespace {

using nlohmann::json;

json firstRun() {
    return json::parse(R"({"levels":[{"lock":false,"stars":0},{"lock":true,"stars":0},{"lock":true,"stars":0},
                                      {"lock":true,"stars":0}],"lose":false})");
}

TEST(StarData, StarsByWholeSecondsOfThePick) {
    // Both edges of each band are covered: 0 to 2 give 3 stars, 3 and 4 give 2, and from 5 on it
    // is 1. 23 is the last second a pick can have, as the 24th tick loses.
    const std::pair<unsigned, unsigned> cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 1}, {6, 1}, {23, 1}};
    for (auto [seconds, stars] : cases) EXPECT_EQ(StarData::starsFor(seconds), stars) << seconds;
}

TEST(StarData, RepairKeepsValidEntriesAndMendsTheRest) {
    struct Case {
        const char* stored;
        // Null stands for the first-run data.
        const char* want;
    };
    // Mending works field by field. In the sixth case level 1 falls back to unlocked and 0 stars,
    // while level 4 keeps its valid lock and loses only its 4 stars, which exceed 3. Missing
    // levels are added locked, and unknown fields survive.
    const Case cases[] = {
        {"null", nullptr},
        {"[1,2]", nullptr},
        {R"({"levels":"x"})", nullptr},
        {R"({"levels":[]})", nullptr},
        {R"({"levels":[{"lock":false,"stars":2},{"lock":false,"stars":3.0}],"lose":true})",
         R"({"levels":[{"lock":false,"stars":2},{"lock":false,"stars":3.0},{"lock":true,"stars":0},{"lock":true,"stars":0}],"lose":true})"},
        {R"({"levels":[{"lock":"no","stars":"2"},7,{"stars":2.5},{"lock":false,"stars":4}],"lose":1})",
         R"({"levels":[{"lock":false,"stars":0},{"lock":true,"stars":0},{"lock":true,"stars":0},{"lock":false,"stars":0}],"lose":false})"},
        {R"({"levels":[{"lock":false,"stars":1,"extra":1},{"lock":false,"stars":0},{"lock":true,"stars":0},{"lock":true,"stars":0}],"lose":false,"other":"kept"})",
         R"({"levels":[{"lock":false,"stars":1,"extra":1},{"lock":false,"stars":0},{"lock":true,"stars":0},{"lock":true,"stars":0}],"lose":false,"other":"kept"})"},
    };
    for (const Case& c : cases) {
        json data = json::parse(c.stored);
        json want = c.want ? json::parse(c.want) : firstRun();
        bool changed = StarData::repair(data);
        EXPECT_EQ(data, want) << c.stored;
        // The result must be true exactly when the data changed, since a needless true would cause
        // a needless write.
        EXPECT_EQ(changed, data != json::parse(c.stored)) << c.stored;
    }
}

TEST(StarData, AWinOpensTheNextLevelAndKeepsTheBestStars) {
    json data = firstRun();
    StarData::Win win = StarData::recordWin(data, 1, 2);
    EXPECT_TRUE(win.write) << "the first win brings its unlock with it";
    EXPECT_TRUE(win.keys.empty());
    EXPECT_EQ(data["levels"][0]["stars"], 2);
    EXPECT_EQ(data["levels"][1]["lock"], false);
    EXPECT_EQ(data["levels"][2]["lock"], true);

    for (unsigned stars : {1u, 2u}) {
        win = StarData::recordWin(data, 1, stars);
        EXPECT_FALSE(win.write) << stars << " stars do not beat the stored 2";
        EXPECT_EQ(data["levels"][0]["stars"], 2);
    }
    win = StarData::recordWin(data, 1, 3);
    EXPECT_TRUE(win.write);
    EXPECT_EQ(data["levels"][0]["stars"], 3);
    EXPECT_EQ(StarData::record(data, 2).lock, false);
}

TEST(StarData, TheLastLevelSendsAch2AndAWinWithoutALossSinceTheStartAch3) {
    json data = firstRun();
    EXPECT_TRUE(StarData::recordWin(data, 2, 3).keys.empty()) << "level 4 has no stars yet";
    // ACH_3 comes with the very win that gives level 4 its first stars, so that win already
    // counts.
    StarData::Win last = StarData::recordWin(data, 4, 1);
    EXPECT_EQ(last.keys, (std::vector<std::string>{"ACH_2", "ACH_3"}));
    EXPECT_EQ(data["levels"].size(), 4u) << "nothing after the last level to open";
    // ACH_2 depends on which level was won, ACH_3 on level 4 having stars and no loss being noted;
    // here only the second holds.
    EXPECT_EQ(StarData::recordWin(data, 1, 1).keys, (std::vector<std::string>{"ACH_3"}));
    StarData::setLose(data, true);
    EXPECT_TRUE(StarData::recordWin(data, 1, 3).keys.empty());
    EXPECT_EQ(StarData::recordWin(data, 4, 3).keys, (std::vector<std::string>{"ACH_2"}));
    StarData::setLose(data, false);  // the next module start
    EXPECT_EQ(StarData::recordWin(data, 3, 1).keys, (std::vector<std::string>{"ACH_3"}));
}

TEST(StarData, RecordsReadFirstRunValuesWhereTheStoreIsUnreadable) {
    // The data is read without repair: level 2 keeps its valid lock though its stars are a string,
    // and level 3 is absent.
    json data = json::parse(R"({"levels":[{"lock":true,"stars":3},{"lock":false,"stars":"3"}]})");
    EXPECT_EQ(StarData::record(data, 1).lock, true);
    EXPECT_EQ(StarData::record(data, 1).stars, 3);
    EXPECT_EQ(StarData::record(data, 2).lock, false);
    EXPECT_EQ(StarData::record(data, 2).stars, 0);
    EXPECT_EQ(StarData::record(data, 3).lock, true);
    EXPECT_EQ(StarData::record(json(), 1).lock, false);
}

}  // namespace
}  // namespace glass_smooch::test
