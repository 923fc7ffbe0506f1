/*
 * Tests an HTTP client against a small server inside the test process, so no outside network is
 * needed. The client transfers on a worker thread but hands replies over only while the test calls
 * poll, which is why tests loop in pollUntil and their callbacks write to local variables without
 * a lock. The server gives each connection its own thread. Those threads share counters under one
 * mutex, and tests wait on the counters to learn that a slow request has arrived or that its
 * client has left.
 */
#include "runtime/web/curl_web_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace rt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kGateSize = 3;

// A tiny HTTP/1.1 server on 127.0.0.1, one thread per connection, with fixed paths:
// /text, /missing (404), /redirect (to /text), /loop (to itself), /to-file and /to-ftp (elsewhere than http),
// /slow (answers only once the client has gone), /sized/N and /unsized/N (N bytes, with or without a length),
// /gate/TAG (answers TAG once kGateSize gate requests are open at the same time, else 503).
class LoopbackServer {
public:
    LoopbackServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t size = sizeof addr;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), size) != 0 || ::listen(listen_, 64) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
            ADD_FAILURE() << "loopback server could not listen";
        port_ = ntohs(addr.sin_port);
        // Started last: the thread reads listen_ without the lock and uses the mutex and the
        // connection list, so all of these must be ready.
        accepter_ = std::thread([this] { acceptLoop(); });
    }

    // Sets the flag, then wakes the gates that wait on it. The accept thread is joined first
    // because it is the one that adds to connections_; after that the list can be walked without
    // the lock. The lock must be free during the joins, as the threads take it to read stop_.
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        accepter_.join();
        for (std::thread& t : connections_) t.join();
        ::close(listen_);
    }

    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] int port() const { return port_; }

    // True once a client has asked for /slow, and once such a client has closed its connection.
    bool waitForSlowClientToArrive(std::chrono::milliseconds within) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, within, [this] { return slowClientsCame_ > 0; });
    }
    bool waitForSlowClientToLeave(std::chrono::milliseconds within) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, within, [this] { return slowClientsGone_ > 0; });
    }

private:
    void acceptLoop() {
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stop_) return;
            }
            // The 20 ms limit brings the loop back to the stop_ check even if no client connects;
            // a plain accept would block and the destructor's join would hang.
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            connections_.emplace_back([this, fd] {
                serve(fd);
                ::close(fd);
            });
        }
    }

    bool stopping() {
        std::lock_guard lock(mutex_);
        return stop_;
    }

    // Reads up to the blank line that ends the HTTP head, which may come in several pieces. It
    // gives up after 2 seconds of silence, on a closed connection or once 65536 bytes are in, and
    // returns what it has.
    static std::string readRequest(int fd) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        return request;
    }

    static void sendAll(int fd, const std::string& data) {
        for (std::size_t at = 0; at < data.size();) {
            // send may take only part of the data, so the loop goes on from at. MSG_NOSIGNAL turns
            // a write to a closed connection into an error; without it SIGPIPE could end the test
            // process when a client drops a body halfway.
            ssize_t n = ::send(fd, data.data() + at, data.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return;
            at += static_cast<std::size_t>(n);
        }
    }

    // Without the length header the client learns the end of the body only from the close that
    // follows serve.
    static void respond(int fd, int status, const std::string& body, bool withLength = true) {
        std::string head = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n";
        if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        sendAll(fd, head + "\r\n" + body);
    }

    static void redirect(int fd, const std::string& location) {
        sendAll(fd,
                "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }

    void serve(int fd) {
        std::string request = readRequest(fd);
        // For "GET /text HTTP/1.1" the first space is at 3, so start is 4, end is 9 and the path
        // is "/text". With no space find gives npos, and adding 1 wraps it to 0, which the next
        // line takes as no path.
        std::size_t start = request.find(' ') + 1, end = request.find(' ', start);
        std::string path = start && end != std::string::npos ? request.substr(start, end - start) : "";
        auto tail = [&](const std::string& prefix) -> std::optional<std::string> {
            if (path.rfind(prefix, 0) != 0) return std::nullopt;
            return path.substr(prefix.size());
        };
        if (path == "/text") {
            respond(fd, 200, "hello from loopback");
        } else if (path == "/missing") {
            respond(fd, 404, "gone");
        } else if (path == "/redirect") {
            redirect(fd, "/text");
        } else if (path == "/loop") {
            redirect(fd, "/loop");
        } else if (path == "/to-file") {
            redirect(fd, "file:///etc/hostname");
        } else if (path == "/to-ftp") {
            redirect(fd, "ftp://127.0.0.1:" + std::to_string(port_) + "/");
        } else if (path == "/slow") {
            serveSlow(fd);
        } else if (auto n = tail("/sized/")) {
            respond(fd, 200, std::string(std::stoul(*n), 'x'));
        } else if (auto n = tail("/unsized/")) {
            respond(fd, 200, std::string(std::stoul(*n), 'x'), false);
        } else if (auto tag = tail("/gate/")) {
            std::unique_lock lock(mutex_);
            // The count only goes up, so a server serves one round of gates. The first two wait,
            // the third brings the count to 3 and its notify wakes them, and all three answer 200.
            ++gateOpen_;
            changed_.notify_all();
            bool full = changed_.wait_for(lock, 5s, [this] { return gateOpen_ >= kGateSize || stop_; });
            // Sending may block, and the other gates need the mutex to wake, so it is released
            // first.
            lock.unlock();
            respond(fd, full ? 200 : 503, *tag);
        } else {
            respond(fd, 404, "unknown path");
        }
    }

    // Watches the connection instead of answering. A recv that gives 0 or an error means the
    // client has gone, which waitForSlowClientToLeave waits for; stray bytes are dropped. After 10
    // seconds, or when the server stops, it answers anyway so that the thread can end.
    void serveSlow(int fd) {
        {
            std::lock_guard lock(mutex_);
            ++slowClientsCame_;
        }
        changed_.notify_all();
        for (auto end = Clock::now() + 10s; Clock::now() < end && !stopping();) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char c;
            if (::recv(fd, &c, 1, 0) <= 0) {
                std::lock_guard lock(mutex_);
                ++slowClientsGone_;
                changed_.notify_all();
                return;
            }
        }
        respond(fd, 200, "late");
    }

    int listen_ = -1;
    int port_ = 0;
    std::thread accepter_;
    std::mutex mutex_;  // guards everything below
    std::condition_variable changed_;
    std::vector<std::thread> connections_;
    bool stop_ = false;
    int gateOpen_ = 0;
    int slowClientsCame_ = 0;
    int slowClientsGone_ = 0;
};

// Polls until done() holds or the limit passes; false on the limit.
template <class Done>
bool pollUntil(WebClient& web, Done done, std::chrono::milliseconds limit = 10s) {
    // done() is tested before the clock and before poll, so a condition that already holds gives
    // true without a poll, and one met by the last poll still counts.
    for (auto end = Clock::now() + limit; !done(); std::this_thread::sleep_for(2ms)) {
        if (Clock::now() > end) return false;
        web.poll();
    }
    return true;
}

void pollFor(WebClient& web, std::chrono::milliseconds span) {
    pollUntil(
        web, [] { return false; }, span);
}

int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class CurlWebClientTest : public ::testing::Test {
protected:
    // Outlives a client declared in a test body, so the client is gone before the server's
    // destructor joins the threads that serve its connections.
    LoopbackServer server;
};

TEST_F(CurlWebClientTest, ReplyArrivesOnlyInsidePollOnTheCallingThread) {
    CurlWebClient web;
    std::optional<WebReply> reply;
    std::thread::id ranOn;
    web.get(server.url("/text"), [&](WebReply r) {
        reply = std::move(r);
        ranOn = std::this_thread::get_id();
    });
    std::this_thread::sleep_for(300ms);  // long enough for the transfer to end on the worker
    EXPECT_FALSE(reply);
    ASSERT_TRUE(pollUntil(web, [&] { return reply.has_value(); }));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "hello from loopback");
    EXPECT_TRUE(reply->error.empty());
}

TEST_F(CurlWebClientTest, StatusAndTransportFailuresAreToldApart) {
    struct Case {
        std::string url;
        bool ok;
        int status;
        std::string fragment;  // in the body on success, in the error otherwise
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort()) + "/text";
    // Status is 0 where no final HTTP reply was accepted, as with an endless redirect, a refused
    // connection or a scheme other than http and https. A 404 keeps its status though ok is false.
    const std::vector<Case> cases = {
        {server.url("/text"), true, 200, "hello"},
        {server.url("/redirect"), true, 200, "hello"},
        {server.url("/missing"), false, 404, "HTTP 404"},
        {server.url("/loop"), false, 0, "redirects"},
        {server.url("/to-file"), false, 0, "not supported"},  // only http and https, also after a redirect
        {server.url("/to-ftp"), false, 0, "not supported"},
        {refused, false, 0, ""},
        {"not a url at all", false, 0, ""},
        {"", false, 0, ""},
        {"file:///etc/hostname", false, 0, "not supported"},
        {"ftp://127.0.0.1:" + std::to_string(server.port()) + "/", false, 0, "not supported"},
    };
    CurlWebClient web;
    std::vector<std::optional<WebReply>> replies(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        web.get(cases[i].url, [&replies, i](WebReply r) { replies[i] = std::move(r); });
    ASSERT_TRUE(pollUntil(web, [&] {
        for (const auto& r : replies)
            if (!r) return false;
        return true;
    }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const WebReply& r = *replies[i];
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_EQ(r.error.empty(), c.ok) << c.url;
        EXPECT_NE((c.ok ? r.body : r.error).find(c.fragment), std::string::npos) << c.url << ": " << r.error;
    }
}

TEST_F(CurlWebClientTest, TimeoutIsATransportFailureAndDropsTheConnection) {
    // Connecting over loopback is quick, so the 300 ms total limit is the one that ends the
    // request, well before /slow's own 10 seconds.
    CurlWebClient web({.connectTimeout = 1000ms, .totalTimeout = 300ms});
    std::optional<WebReply> reply;
    auto start = Clock::now();
    web.get(server.url("/slow"), [&](WebReply r) { reply = std::move(r); });
    ASSERT_TRUE(pollUntil(web, [&] { return reply.has_value(); }));
    EXPECT_LT(Clock::now() - start, 3s);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->status, 0);
    EXPECT_FALSE(reply->error.empty());
    // web is still alive here, so the close must come from the timeout and not from the client's
    // destructor.
    EXPECT_TRUE(server.waitForSlowClientToLeave(2s));
}

TEST_F(CurlWebClientTest, BodiesUpToTheLimitArriveLongerOnesFail) {
    struct Case {
        std::string path;
        std::size_t size;
        bool ok;
    };
    // The limit is inclusive: 1000 bytes pass, 1001 fail with an empty body. The sized paths
    // announce the length in the header; with the unsized ones the client can find out only by
    // counting what arrives.
    const std::vector<Case> cases = {{"/sized/1000", 1000, true},   {"/sized/1001", 0, false},
                                     {"/unsized/1000", 1000, true}, {"/unsized/1001", 0, false},
                                     {"/unsized/300000", 0, false}, {"/sized/300000", 0, false}};
    CurlWebClient web({.maxBodyBytes = 1000});
    std::vector<std::optional<WebReply>> replies(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        web.get(server.url(cases[i].path), [&replies, i](WebReply r) { replies[i] = std::move(r); });
    ASSERT_TRUE(pollUntil(web, [&] {
        for (const auto& r : replies)
            if (!r) return false;
        return true;
    }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const WebReply& r = *replies[i];
        EXPECT_EQ(r.ok, cases[i].ok) << cases[i].path << ": " << r.error;
        EXPECT_EQ(r.body.size(), cases[i].size) << cases[i].path;
        if (!cases[i].ok) {
            // The server did send status 200, but an overlong body counts as a transport failure,
            // so 0 is reported.
            EXPECT_EQ(r.status, 0) << cases[i].path;
            EXPECT_NE(r.error.find("larger than 1000"), std::string::npos) << r.error;
        }
    }
}

TEST_F(CurlWebClientTest, SeveralRequestsAreInFlightAtOnce) {
    // Each gate answers only while all of them are open together, so one at a time would get 503s.
    CurlWebClient web;
    std::vector<std::string> bodies;
    std::vector<std::uint64_t> ids;
    for (const char* tag : {"a", "b", "c"})
        ids.push_back(web.get(server.url(std::string("/gate/") + tag),
                              [&](WebReply r) { bodies.push_back(r.ok ? r.body : r.error); }));
    ASSERT_TRUE(pollUntil(web, [&] { return bodies.size() == 3; }));
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NE(ids[0], 0u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
}

TEST_F(CurlWebClientTest, CancelledRequestNeverCallsBackAndItsTransferStops) {
    CurlWebClient web;
    bool slowRan = false, textRan = false;
    std::uint64_t slow = web.get(server.url("/slow"), [&](WebReply) { slowRan = true; });
    // Waiting until the server has the request makes sure that a running transfer is cancelled,
    // not one that has yet to start.
    ASSERT_TRUE(server.waitForSlowClientToArrive(5s));
    web.cancel(slow);
    web.cancel(slow);    // again: harmless
    web.cancel(987654);  // unknown: ignored
    web.get(server.url("/text"), [&](WebReply) { textRan = true; });
    ASSERT_TRUE(pollUntil(web, [&] { return textRan; }));
    EXPECT_TRUE(server.waitForSlowClientToLeave(2s));
    pollFor(web, 200ms);
    EXPECT_FALSE(slowRan);
}

TEST_F(CurlWebClientTest, CancelAfterTheReplyIsInStillStopsTheCallback) {
    CurlWebClient web;
    int ran = 0;
    std::uint64_t late = web.get(server.url("/text"), [&](WebReply) { ++ran; });
    // Both ids are captured by reference and read only when a callback runs. No callback runs
    // before the first poll, so second is set by the time the first callback uses it.
    std::uint64_t first = 0, second = 0;
    first = web.get(server.url("/text"), [&](WebReply) {
        ++ran;
        web.cancel(second);
    });
    second = web.get(server.url("/text"), [&](WebReply) {
        ++ran;
        web.cancel(first);
    });
    std::this_thread::sleep_for(300ms);  // the replies are most likely in, none delivered
    // No poll has run since the request was made, so its callback must stay silent even if the
    // reply is waiting; otherwise ran would end above 1.
    web.cancel(late);
    ASSERT_TRUE(pollUntil(web, [&] { return ran > 0; }));
    pollFor(web, 300ms);
    EXPECT_EQ(ran, 1);  // of the pair, whichever ran first cancelled the other
}

TEST_F(CurlWebClientTest, DestroyingTheClientAbortsItsTransfersWithoutCallbacks) {
    bool ran = false;
    auto start = Clock::now();
    {
        CurlWebClient web;
        web.get(server.url("/slow"), [&](WebReply) { ran = true; });
        ASSERT_TRUE(server.waitForSlowClientToArrive(5s));
        // Taken again just before the scope ends, so the 1 second limit measures the client's
        // destructor alone: it must not wait for /slow to answer.
        start = Clock::now();
    }
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_TRUE(server.waitForSlowClientToLeave(2s));
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace rt
