/*
 * Pins down the scripted web client that other tests use in place of a network. A get puts a
 * request on the pending list, an answer or a cancel takes it off, and poll runs the callbacks of
 * the answers gathered so far, in the order they were given. The cases check that order, the
 * return value of answers to ids no longer pending, and what callbacks may do to the client while
 * poll is running.
 */
#include "runtime/web/scripted_web_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rt {
namespace {

// A client with a log of every callback that ran, as "url:status:body-or-error".
struct Scripted {
    ScriptedWebClient web;
    std::vector<std::string> log;

    std::uint64_t get(const std::string& url) {
        return web.get(url, [this, url](WebReply r) {
            log.push_back(url + ":" + std::to_string(r.status) + ":" + (r.ok ? r.body : "!" + r.error));
        });
    }
    std::vector<std::string> pendingUrls() const {
        std::vector<std::string> out;
        for (const auto& p : web.pending()) out.push_back(p.url);
        return out;
    }
};

TEST(ScriptedWebClient, PendingKeepsRequestOrderAndAnswersWaitForPoll) {
    Scripted s;
    std::uint64_t a = s.get("http://a"), b = s.get("http://b"), c = s.get("http://c");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(s.pendingUrls(), (std::vector<std::string>{"http://a", "http://b", "http://c"}));
    EXPECT_EQ(s.web.pending()[1].id, b);

    // Answers are given as c then a, against the request order, so the log can show which of the
    // two orders poll follows.
    EXPECT_TRUE(s.web.reply(c, "cee"));
    EXPECT_TRUE(s.web.fail(a, 404, "not found"));
    // An answered request leaves the list at once, although its callback has not run yet.
    EXPECT_EQ(s.pendingUrls(), (std::vector<std::string>{"http://b"}));
    EXPECT_TRUE(s.log.empty());  // nothing runs before poll

    s.web.poll();
    EXPECT_EQ(s.log, (std::vector<std::string>{"http://c:200:cee", "http://a:404:!not found"}));  // answer order
    s.web.poll();
    EXPECT_EQ(s.log.size(), 2u);  // each answer runs once
}

TEST(ScriptedWebClient, AnUnansweredRequestNeverRuns) {
    Scripted s;
    s.get("http://never");
    for (int i = 0; i < 5; ++i) s.web.poll();
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.pendingUrls(), (std::vector<std::string>{"http://never"}));
}

TEST(ScriptedWebClient, FailuresCarryStatusAndAlwaysAReason) {
    struct Case {
        int status;
        std::string error, expected;
    };
    // An empty error is filled in from the status: 500 gives "HTTP 500", and 0, where there is no
    // status to name, gives "request failed".
    for (const auto& [status, error, expected] :
         {Case{0, "timed out", "http://x:0:!timed out"}, Case{500, "", "http://x:500:!HTTP 500"},
          Case{0, "", "http://x:0:!request failed"}}) {
        Scripted s;
        s.web.fail(s.get("http://x"), status, error);
        s.web.poll();
        EXPECT_EQ(s.log, std::vector<std::string>{expected});
    }
}

TEST(ScriptedWebClient, AnsweringAnIdThatIsNotPendingReturnsFalseAndChangesNothing) {
    Scripted s;
    std::uint64_t answered = s.get("http://answered");
    std::uint64_t delivered = s.get("http://delivered");
    std::uint64_t cancelled = s.get("http://cancelled");
    std::uint64_t open = s.get("http://open");
    // This one is answered and polled before the others change, so the four requests end up
    // delivered, answered but waiting, cancelled and open.
    ASSERT_TRUE(s.web.reply(delivered, "d"));
    s.web.poll();
    ASSERT_TRUE(s.web.reply(answered, "first"));
    s.web.cancel(cancelled);
    // Drops the line logged for the delivered request, leaving the final comparison to what runs
    // from here on.
    s.log.clear();

    // The ids 0 and 999 stand for requests that were never made.
    for (std::uint64_t id : {answered, delivered, cancelled, std::uint64_t{0}, std::uint64_t{999}}) {
        EXPECT_FALSE(s.web.reply(id, "x")) << id;
        EXPECT_FALSE(s.web.replyBytes(id, "x")) << id;
        EXPECT_FALSE(s.web.fail(id, 500, "x")) << id;
    }
    s.web.poll();
    // The first answer survives: the refused ones neither replaced its body nor queued a second
    // callback.
    EXPECT_EQ(s.log, std::vector<std::string>{"http://answered:200:first"});
    EXPECT_EQ(s.pendingUrls(), std::vector<std::string>{"http://open"});
    EXPECT_TRUE(s.web.reply(open, "o"));
}

TEST(ScriptedWebClient, ReplyNextAnswersTheOldestStillPending) {
    Scripted s;
    std::uint64_t first = s.get("http://1");
    s.get("http://2");
    s.get("http://3");
    s.web.cancel(first);
    ASSERT_TRUE(s.web.replyNext("two"));
    ASSERT_TRUE(s.web.replyNext("three"));
    EXPECT_FALSE(s.web.replyNext("none left"));
    s.web.poll();
    EXPECT_EQ(s.log, (std::vector<std::string>{"http://2:200:two", "http://3:200:three"}));
}

TEST(ScriptedWebClient, ReplyBytesDeliversEveryByteUnchanged) {
    ScriptedWebClient web;
    // The explicit length 9 carries the zero bytes; without it the string would end after PNG.
    const std::string bytes("\x89PNG\0\xFF\r\n\0", 9);
    std::optional<WebReply> got;
    web.replyBytes(web.get("http://img", [&](WebReply r) { got = std::move(r); }), bytes);
    web.poll();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok);
    EXPECT_EQ(got->body, bytes);
    EXPECT_TRUE(got->error.empty());
}

TEST(ScriptedWebClient, CancelStopsACallbackEvenWhenItsAnswerIsIn) {
    Scripted s;
    std::uint64_t pending = s.get("http://pending");
    std::uint64_t answered = s.get("http://answered");
    s.web.reply(answered, "in");
    s.web.cancel(pending);
    s.web.cancel(answered);
    s.web.cancel(12345);  // unknown: ignored
    s.web.poll();
    EXPECT_TRUE(s.log.empty());
    EXPECT_TRUE(s.web.pending().empty());
}

TEST(ScriptedWebClient, CallbacksThatCancelOrRequestDuringPollAffectOnlyWhatIsLeft) {
    ScriptedWebClient web;
    std::vector<std::string> ran;
    // Captured by reference and filled in before poll, so the first callback sees the real id of
    // the second request.
    std::uint64_t second = 0, third = 0;
    std::uint64_t first = web.get("http://1", [&](WebReply) {
        ran.push_back("1");
        web.cancel(second);  // answered, in this very batch
        third = web.get("http://3", [&](WebReply) { ran.push_back("3"); });
        // Answering from inside a callback succeeds in queuing the reply but must not extend the
        // batch being run.
        web.reply(third, "late");
    });
    second = web.get("http://2", [&](WebReply) { ran.push_back("2"); });
    web.reply(first, "a");
    web.reply(second, "b");
    web.poll();
    EXPECT_EQ(ran, std::vector<std::string>{"1"});  // the new answer waits for the next poll
    web.poll();
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "3"}));
}

TEST(ScriptedWebClient, RecordsEveryRequestedUrlWhateverBecameOfIt) {
    Scripted s;
    s.web.cancel(s.get("http://cancelled"));
    s.web.reply(s.get("http://answered"), "x");
    s.get("http://open");
    // The same url again: the record keeps duplicates and request order instead of a set of urls.
    s.get("http://answered");
    s.web.poll();
    EXPECT_EQ(s.web.requested(),
              (std::vector<std::string>{"http://cancelled", "http://answered", "http://open", "http://answered"}));
}

}  // namespace
}  // namespace rt
