/*
 * Tests how achievements are recorded in a local store and sent to the platform's game service.
 * Starting the manager writes the records and asks for a sign-in, which the test then answers by
 * hand. An unlock marks its record on disk and is sent at once if signed in; otherwise the mark is
 * what lets a later sign-in send it. The tests read the outcome from the store's disk content and
 * flush count and from the traced game-service calls, so init must come before the first sign-in
 * answer.
 */
#include "services/achievement/achievement_manager.h"

#include "runtime/platform/game_service.h"
#include "runtime/store/local_store.h"
#include "services/achievement/achievement_event.h"
#include "tests/services/services_fixture.h"

namespace services::test {
namespace {

// The accessors look everything up again on each call, so no reference is held here across a boot
// or restart.
struct AchievementManagerTest : ServicesFixture {
    AchievementManager& manager() { return AchievementManager::getInstance(*movie); }
    rt::GameService& service() { return platform().gameService(); }
    rt::LocalStore& store() { return movie->store("achievements"); }
    // Dereferences the lookup, so the key must be in the table; unknown keys are tested on the
    // lookup itself.
    AchievementEntry entry(const std::string& key) { return *AchievementManager::entry(key, platform().settings()); }
    std::string id(const std::string& key) { return entry(key).android; }
    std::vector<std::string> sent() {
        std::vector<std::string> ids;
        // The text before the id is 11 characters long and a quote follows it, hence size minus
        // 12: a 14-character line holds a 2-character id.
        for (const auto& l : lines("gameservice"))
            if (l.rfind("unlock id=", 0) == 0) ids.push_back(l.substr(11, l.size() - 12));
        return ids;
    }
    bool markedOnDisk(const std::string& key) {
        // Reads what was flushed, not the data in memory, so a mark that was set but never written
        // counts as missing. The list must already exist on disk.
        const nlohmann::json disk = store().onDisk();
        for (const auto& r : disk["_achievementData"])
            if (r["android"] == id(key)) return r["unlock"] == true;
        return false;
    }
    void start() { manager().init("android"); }
};

TEST_F(AchievementManagerTest, TheTableNamesTwentyFourEntriesWithSharedPrefixAndBase64Suffix) {
    const std::string prefix = "CgkIexample00EAI";
    struct Case {
        std::string key, suffix, title;
    };
    for (const Case& c : std::vector<Case>{{"ACH_0", "AA", "Love at First Sight"},
                                           {"ACH_1", "AQ", "Perfect Match"},
                                           {"ACH_2", "Ag", "Four is More"},
                                           {"ACH_3", "Aw", "Lucky Lips"},
                                           {"ACH_5", "BQ", "Heart Breaker"},
                                           {"ACH_16", "EA", "First Loves"},
                                           {"ACH_19", "Ew", "Three's Trouble"},
                                           {"ACH_23", "Fw", "Foodie Love"}}) {
        AchievementEntry e = entry(c.key);
        EXPECT_EQ(e.android, prefix + c.suffix) << c.key;
        EXPECT_EQ(e.name, c.title) << c.key;
        EXPECT_EQ(e.ios, "");
        EXPECT_EQ(e.amazon, "");
        EXPECT_FALSE(e.unlock);
    }
    // One past the last number, wrong case, no number, empty and a trailing space: keys must match
    // exactly.
    for (const char* other : {"ACH_24", "ach_1", "ACH_", "", "ACH_1 "})
        EXPECT_FALSE(AchievementManager::entry(other, platform().settings())) << other;
}

TEST_F(AchievementManagerTest, FirstRunWritesTheRecordsBeforeAnySignInResult) {
    start();
    // The sign-in is still unanswered here, so the records checked below cannot depend on its
    // result.
    EXPECT_EQ(lines("gameservice"), std::vector<std::string>{"sign-in"}) << "every run starts with a sign-in";
    const nlohmann::json disk = store().onDisk()["_achievementData"];
    ASSERT_EQ(disk.size(), 24u);
    for (size_t n = 0; n < 24; ++n) {
        std::string key = "ACH_" + std::to_string(n);
        // Compares the whole object, so a field too many fails as well as a wrong one. Position n
        // must hold ACH_n, which other tests rely on when they index the list.
        EXPECT_EQ(disk[n], (nlohmann::json{{"android", id(key)}, {"ios", ""}, {"amazon", ""}, {"unlock", false},
                                           {"name", entry(key).name}}))
            << key;
    }
    EXPECT_EQ(store().flushCount(), 1);
}

TEST_F(AchievementManagerTest, AnUnlockIsSentOnlyWhileSignedInAndNotMarkedAndMarkedOnce) {
    struct Case {
        bool signedIn, marked;
        bool sent, flushed;
    };
    // An existing mark stops both the send and the flush. Without one, being signed out stops only
    // the send: the mark is still written.
    for (const Case& c : {Case{true, false, true, true}, Case{true, true, false, false}, Case{false, false, false, true},
                          Case{false, true, false, false}}) {
        // A fresh directory and boot for each case, or the mark written by one case would carry
        // over to the next.
        std::filesystem::remove_all(dir);
        boot();
        start();
        if (c.signedIn) service().answerSignIn(true);
        if (c.marked) {
            // Set by hand after the sign-in, so that sign-in has no marked record to resend. Index
            // 16 is the record of ACH_16.
            store().data()["_achievementData"][16]["unlock"] = true;
            store().flush();
        }
        // Counted after the setup, whose own flushes would otherwise be charged to the unlock.
        size_t sentBefore = sent().size();
        int flushesBefore = store().flushCount();
        manager().unlock(entry("ACH_16"));
        std::string what = std::string(c.signedIn ? "signed in" : "signed out") + (c.marked ? ", marked" : ", not marked");
        EXPECT_EQ(sent().size() - sentBefore, c.sent ? 1u : 0u) << what;
        EXPECT_EQ(store().flushCount() - flushesBefore, c.flushed ? 1 : 0) << what;
        EXPECT_TRUE(markedOnDisk("ACH_16")) << what;
    }
}

TEST_F(AchievementManagerTest, EarnedTwiceWhileSignedInIsSentAndFlushedOnce) {
    start();
    service().answerSignIn(true);
    int flushes = store().flushCount();
    manager().unlock(entry("ACH_16"));
    service().answerUnlock(id("ACH_16"), true);
    manager().unlock(entry("ACH_16"));
    EXPECT_EQ(sent(), std::vector<std::string>{id("ACH_16")});
    // One flush in total: neither the platform's confirmation nor the second unlock writes again.
    EXPECT_EQ(store().flushCount(), flushes + 1);
}

TEST_F(AchievementManagerTest, AFailedPlatformUnlockStaysMarkedAndIsSentAfterTheNextSignIn) {
    start();
    service().answerSignIn(true);
    manager().unlock(entry("ACH_4"));
    service().answerUnlock(id("ACH_4"), false);
    EXPECT_TRUE(markedOnDisk("ACH_4"));
    restart();
    start();
    service().answerSignIn(true);
    // One id, although the first run sent it too: the list covers the calls since the restart, so
    // this is the resend.
    EXPECT_EQ(sent(), std::vector<std::string>{id("ACH_4")});
}

TEST_F(AchievementManagerTest, ALaterRunResendsEveryMarkedRecordInStoreOrderAfterItsSignIn) {
    start();
    service().answerSignIn(false);
    // Earned as 16, 5, 21 so that store order, 5, 16, 21, can be told from the order of earning.
    for (const char* key : {"ACH_16", "ACH_5", "ACH_21"}) manager().unlock(entry(key));
    EXPECT_TRUE(sent().empty()) << "signed out: recorded only";
    restart();
    start();
    EXPECT_TRUE(sent().empty()) << "nothing before the sign-in succeeds";
    service().answerSignIn(true);
    EXPECT_EQ(sent(), (std::vector<std::string>{id("ACH_5"), id("ACH_16"), id("ACH_21")}));
    service().answerSignIn(true);
    EXPECT_EQ(sent().size(), 3u) << "a sign-in result the manager did not ask for is not acted on";
}

TEST_F(AchievementManagerTest, AchievementsScreenWhileSignedOutSignsInFirst) {
    struct Case {
        bool success;
        std::vector<std::string> after;  // the game-service calls after the result
    };
    // On success the marked record is resent before the screen opens, and the signed-in state is
    // asked again in between. On failure nothing follows.
    for (const Case& c : {Case{true, {"unlock id=\"" + id("ACH_5") + "\"", "is-signed-in answer=true",
                                      "show-achievements signed-in=true"}},
                          Case{false, {}}}) {
        std::filesystem::remove_all(dir);
        boot();
        start();
        service().answerSignIn(false);
        manager().unlock(entry("ACH_5"));
        // Clears the calls made by the setup, so the next check sees only what showAchievement
        // does.
        runtime->trace().clear();
        manager().showAchievement();
        EXPECT_EQ(lines("gameservice"), (std::vector<std::string>{"is-signed-in answer=false", "sign-in"}));
        runtime->trace().clear();
        service().answerSignIn(c.success);
        std::vector<std::string> after;
        // The traced result line comes from the test's own answer, so it is left out of the
        // comparison.
        for (const auto& l : lines("gameservice"))
            if (l.rfind("sign-in-result", 0) != 0) after.push_back(l);
        EXPECT_EQ(after, c.after) << (c.success ? "sign-in succeeds" : "sign-in fails");
        if (!c.success) {
            // The wish to open the screen ends with the failed sign-in; a later success must not
            // bring it up unexpectedly.
            service().answerSignIn(true);
            EXPECT_FALSE(runtime->trace().contains("gameservice", "show-achievements")) << "an unasked sign-in opens nothing";
        }
    }
}

TEST_F(AchievementManagerTest, AchievementsScreenWhileSignedInOpensAtOnce) {
    start();
    service().answerSignIn(true);
    runtime->trace().clear();
    manager().showAchievement();
    EXPECT_EQ(lines("gameservice"), (std::vector<std::string>{"is-signed-in answer=true", "show-achievements signed-in=true"}));
}

TEST_F(AchievementManagerTest, AnEntryWithoutAStoredRecordIsNeitherSentNorMarked) {
    start();
    service().answerSignIn(true);
    // Ids come from the store once written: a store of another id prefix holds no record for today's table.
    store().data()["_achievementData"][7]["android"] = "CgkIotherprefixEAIBw";
    store().flush();
    // Taken after the id was changed, so the comparison below shows that the unlock itself wrote
    // nothing, under any record.
    nlohmann::json before = store().onDisk();
    manager().unlock(entry("ACH_7"));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(store().onDisk(), before);
    EXPECT_TRUE(runtime->trace().contains("services", "unlock-no-record id=\"" + id("ACH_7") + "\""));
}

TEST_F(AchievementManagerTest, RecordsComeFromTheStoreAndADamagedListIsWrittenAfresh) {
    {
        auto& data = movie->store("achievements").data();
        nlohmann::json record = {{"android", id("ACH_3")}, {"unlock", true}};
        // One usable record without the name, ios and amazon fields, and a number in place of a
        // record. The list is still an array, so it must be neither refilled to 24 nor cause the
        // good record to be lost.
        data["_achievementData"] = nlohmann::json::array({record, 42});
        movie->store("achievements").flush();
    }
    start();
    EXPECT_EQ(store().data()["_achievementData"].size(), 2u) << "a stored list is kept as it is";
    service().answerSignIn(true);
    EXPECT_EQ(sent(), std::vector<std::string>{id("ACH_3")}) << "a record that is no object is skipped";

    // Neither a string nor an object is a list, so both must be replaced by the full table and
    // written to disk.
    for (const nlohmann::json& damaged : {nlohmann::json("garbage"), nlohmann::json::object()}) {
        std::filesystem::remove_all(dir);
        boot();
        movie->store("achievements").data()["_achievementData"] = damaged;
        start();
        EXPECT_EQ(store().onDisk()["_achievementData"].size(), 24u) << damaged.dump();
    }
}

TEST_F(AchievementManagerTest, ASuccessfulSignInIsAnnouncedOnTheManager) {
    std::vector<std::string> heard;
    rt::Object owner(*movie);
    // Registered before start, so even the first sign-in result could be heard.
    manager().addEventListener(AchievementEvent::ACH_INIT_SUCCESS,
                               rt::Handler::fn(owner, "heard", [&](rt::Event& e) { heard.push_back(e.type()); }));
    start();
    service().answerSignIn(false);
    EXPECT_TRUE(heard.empty());
    // Makes the manager ask for a sign-in again. Without this the success below would be unasked
    // for and so not acted on.
    manager().showAchievement();
    service().answerSignIn(true);
    EXPECT_EQ(heard, std::vector<std::string>{"ACHInitSuccess"});
}

}  // namespace
}  // namespace services::test
