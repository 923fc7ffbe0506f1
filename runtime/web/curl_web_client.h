#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/web/web_client.h"

namespace rt {

struct CurlWebClientDef {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    std::size_t maxBodyBytes = std::size_t{8} << 20;  // a longer body is a failed request
    long maxRedirects = 5;
};

/// A WebClient over libcurl: every transfer runs on one worker thread; only http and https are allowed.
class CurlWebClient final : public WebClient {
public:
    explicit CurlWebClient(CurlWebClientDef def = {});
    ~CurlWebClient() override;  // aborts what is in flight and joins the worker; no callback runs
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::uint64_t get(std::string url, Callback done) override;
    void cancel(std::uint64_t id) override;
    /// Must not destroy this client from inside a callback.
    void poll() override;

private:
    class Worker;  // the curl side, shared with the worker thread only through its locked queues

    std::unique_ptr<Worker> worker_;
    std::unordered_map<std::uint64_t, Callback> callbacks_;  // UI thread only; erased on cancel
    std::uint64_t nextId_ = 1;
};

}  // namespace rt
