/*
 * Keeps requests in memory and lets the driver supply their outcomes. get() records an entry, one
 * of the reply or fail methods queues an answer for it, and poll() matches the two by id and runs
 * the callback. An answered entry stays in entries_ until poll(), since it still holds the
 * callback.
 */
#include "runtime/web/scripted_web_client.h"

#include <algorithm>
#include <string>
#include <utility>

namespace rt {

std::uint64_t ScriptedWebClient::get(std::string url, Callback done) {
    std::uint64_t id = nextId_++;
    // Copied before the next line moves the url away.
    requested_.push_back(url);
    entries_.push_back({{id, std::move(url)}, std::move(done)});
    return id;
}

// Removes the queued answer along with the entry, so a reply given but not yet polled is lost too.
void ScriptedWebClient::cancel(std::uint64_t id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.request.id == id; });
    std::erase_if(answers_, [id](const Answer& a) { return a.id == id; });
}

void ScriptedWebClient::poll() {
    // Answers given by a callback during this poll wait for the next one.
    std::vector<Answer> batch = std::exchange(answers_, {});
    for (Answer& a : batch) {
        Entry* entry = find(a.id);
        if (!entry) continue;  // cancelled by an earlier callback of this batch
        // The callback is taken out and the entry removed before the call, because a callback that
        // calls get() may reallocate entries_ and leave entry dangling.
        Callback done = std::move(entry->done);
        cancel(a.id);
        if (done) done(std::move(a.reply));
    }
}

std::vector<ScriptedWebClient::Request> ScriptedWebClient::pending() const {
    std::vector<Request> out;
    for (const Entry& e : entries_)
        if (!e.answered) out.push_back(e.request);
    return out;
}

bool ScriptedWebClient::reply(std::uint64_t id, std::string text) {
    return answer(id, {.status = 200, .body = std::move(text), .error = {}, .ok = true});
}

bool ScriptedWebClient::replyBytes(std::uint64_t id, std::string bytes) { return reply(id, std::move(bytes)); }

bool ScriptedWebClient::fail(std::uint64_t id, int status, std::string error) {
    // A failure always carries a reason, so callers can test error.empty() alone.
    if (error.empty()) error = status ? "HTTP " + std::to_string(status) : "request failed";
    return answer(id, {.status = status, .body = {}, .error = std::move(error), .ok = false});
}

bool ScriptedWebClient::replyNext(std::string text) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.answered; });
    return it != entries_.end() && reply(it->request.id, std::move(text));
}

// A request accepts one answer; a second one, or an unknown id, returns false and changes nothing.
bool ScriptedWebClient::answer(std::uint64_t id, WebReply reply) {
    Entry* entry = find(id);
    if (!entry || entry->answered) return false;
    entry->answered = true;
    answers_.push_back({id, std::move(reply)});
    return true;
}

// The pointer holds only until entries_ next changes.
ScriptedWebClient::Entry* ScriptedWebClient::find(std::uint64_t id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.request.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

}  // namespace rt
