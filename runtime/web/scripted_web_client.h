#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/web/web_client.h"

namespace rt {

/// A WebClient for headless runs: nothing goes out, the driver answers each request (or never does).
class ScriptedWebClient final : public WebClient {
public:
    struct Request {
        std::uint64_t id;
        std::string url;
    };

    std::uint64_t get(std::string url, Callback done) override;
    void cancel(std::uint64_t id) override;
    void poll() override;

    /// Unanswered, uncancelled requests, oldest first.
    [[nodiscard]] std::vector<Request> pending() const;
    /// Every url ever requested, in order, answered or not.
    [[nodiscard]] const std::vector<std::string>& requested() const { return requested_; }

    // Each answer is delivered at the next poll(); false when id is not pending.
    bool reply(std::uint64_t id, std::string text);
    bool replyBytes(std::uint64_t id, std::string bytes);
    bool fail(std::uint64_t id, int status, std::string error);
    bool replyNext(std::string text);  // the oldest pending request; false when none

private:
    struct Entry {
        Request request;
        Callback done;
        bool answered = false;
    };
    struct Answer {
        std::uint64_t id;
        WebReply reply;
    };

    bool answer(std::uint64_t id, WebReply reply);
    Entry* find(std::uint64_t id);

    std::uint64_t nextId_ = 1;
    std::vector<Entry> entries_;   // request order; leaves once delivered or cancelled
    std::vector<Answer> answers_;  // answer order, waiting for poll()
    std::vector<std::string> requested_;
};

}  // namespace rt
