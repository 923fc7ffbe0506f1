#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace rt {

/// The outcome of one GET. ok only for a 2xx reply; status 0 means no HTTP reply at all (I/O failure).
struct WebReply {
    int status = 0;
    std::string body;   // raw bytes, text or not
    std::string error;  // empty on success
    bool ok = false;
};

/// Text and byte fetches off the UI thread; results are handed over only inside poll().
class WebClient {
public:
    using Callback = std::function<void(WebReply)>;

    virtual ~WebClient() = default;

    /// Starts a GET; done runs once, inside a later poll(), unless the request is cancelled first. Ids are never 0.
    virtual std::uint64_t get(std::string url, Callback done) = 0;
    /// After this the request's callback never runs, even if its reply is already in; unknown ids are ignored.
    virtual void cancel(std::uint64_t id) = 0;
    /// Runs the callbacks of finished requests on the calling thread, in the order they finished.
    virtual void poll() = 0;
};

}  // namespace rt
