/*
 * Runs HTTP GET requests on one worker thread that drives a libcurl multi handle, and delivers the
 * replies through poll(). get() stores the callback under a new id and passes the job to the
 * worker; the worker turns each ended transfer into a reply in finished_, and poll() matches it to
 * its callback by id. Callbacks therefore run on the thread that calls poll(), not on the worker.
 * The two sides share only the queues under the worker's mutex, while callbacks_ has no lock, so
 * get(), cancel() and poll() must not run at the same time.
 */
#include "runtime/web/curl_web_client.h"

#include <curl/curl.h>

#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace rt {
namespace {

struct Job {
    std::uint64_t id;
    std::string url;
};

struct Finished {
    std::uint64_t id;
    WebReply reply;
};

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// One transfer's state; libcurl holds a pointer to it, so it never moves.
struct Transfer {
    std::uint64_t id = 0;
    // Owns the handle, so erasing a Transfer also frees its libcurl side; a handle added to the
    // multi must be removed from it first.
    std::unique_ptr<CURL, EasyCleanup> easy;
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    bool outOfMemory = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // body never grows past maxBody, so the subtraction cannot wrap. With a limit of 1000 and 900
    // bytes held, a chunk of 100 is taken and one of 150 is refused.
    if (n > t->maxBody - t->body.size()) {
        t->tooLarge = true;
        return 0;  // aborts the transfer with a write error
    }
    try {
        t->body.append(data, n);
    } catch (const std::bad_alloc&) {  // no exception may unwind through libcurl's C frames
        t->outOfMemory = true;
        return 0;
    }
    return n;
}

WebReply failure(std::string error) { return {.status = 0, .body = {}, .error = std::move(error), .ok = false}; }

WebReply replyOf(Transfer& t, CURLcode code) {
    // The flags come before the code, because a transfer stopped by onBody() ends with a plain
    // write error that would hide the reason. libcurl reports the other code itself when the
    // announced size is over the limit.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return failure("body larger than " + std::to_string(t.maxBody) + " bytes");
    if (t.outOfMemory) return failure("out of memory for the body");
    // libcurl may leave the buffer empty, in which case the general text for the code is used.
    if (code != CURLE_OK) return failure(t.errorText[0] ? t.errorText : curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    WebReply reply{.status = static_cast<int>(status), .body = std::move(t.body), .error = {}, .ok = false};
    // An HTTP error is still a full reply: 204 gives ok, while 404 gives ok false and "HTTP 404"
    // but keeps its status and body.
    reply.ok = status >= 200 && status < 300;
    if (!reply.ok) reply.error = status ? "HTTP " + std::to_string(status) : "no HTTP status";
    return reply;
}

}  // namespace

// Owns the thread and the multi handle. Apart from the wakeup call, libcurl transfers are touched
// only on the worker thread while it runs; other threads leave work in the queues and wake it.
class CurlWebClient::Worker {
public:
    explicit Worker(CurlWebClientDef def) : def_(def) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        if (!multi_) return;
        try {
            // Started in the constructor body, when all members exist, since run() uses the mutex
            // and queues declared after thread_.
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {  // left without a worker: every request fails at once
            curl_multi_cleanup(multi_);
            multi_ = nullptr;
        }
    }

    ~Worker() {
        if (thread_.joinable()) {
            {
                std::lock_guard lock(mutex_);
                stopping_ = true;
            }
            // Ends a wait in curl_multi_poll() early, so the join does not have to sit out its
            // timeout.
            curl_multi_wakeup(multi_);
            thread_.join();
        }
        // Only after the join, because the worker uses the multi handle until run() returns, and
        // run() has by then removed the remaining transfers from it.
        if (multi_) curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void start(std::uint64_t id, std::string url) {
        {
            std::lock_guard lock(mutex_);
            if (!multi_) {
                // The failure goes through the same queue as other replies, so the callback still
                // comes from poll() and not from inside get().
                finished_.push_back({id, failure("web worker unavailable")});
                return;
            }
            incoming_.push_back({id, std::move(url)});
        }
        curl_multi_wakeup(multi_);
    }

    void cancel(std::uint64_t id) {
        if (!multi_) return;
        {
            std::lock_guard lock(mutex_);
            cancels_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    std::vector<Finished> takeFinished() {
        std::lock_guard lock(mutex_);
        // Swaps the whole batch out, so the lock is free again before any callback runs.
        return std::exchange(finished_, {});
    }

private:
    void run() {
        for (;;) {
            std::vector<Job> jobs;
            std::vector<std::uint64_t> cancels;
            {
                std::lock_guard lock(mutex_);
                // Stopping discards jobs not yet begun, and the transfers still running are
                // dropped below without a reply.
                if (stopping_) break;
                // Both queues are emptied in one locked step, and the network work is done without
                // the lock, so start() and cancel() do not wait for it.
                jobs = std::exchange(incoming_, {});
                cancels = std::exchange(cancels_, {});
            }
            // Jobs first: a request cancelled before the worker saw it must not be left running.
            for (Job& job : jobs) begin(std::move(job));
            for (std::uint64_t id : cancels) drop(id);
            int running = 0;
            curl_multi_perform(multi_, &running);
            collect();
            // Sleeps until there is socket activity, a libcurl timer, a wakeup or 1000 ms have
            // passed. A wakeup sent after the queues were emptied is not lost: it makes this call
            // return at once.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        while (!transfers_.empty()) drop(transfers_.begin()->first);
    }

    // Sets up one transfer and hands it to the multi handle. Each failure on the way posts a reply
    // and returns, and the local pointer then frees the Transfer.
    void begin(Job job) {
        auto t = std::make_unique<Transfer>();
        t->id = job.id;
        t->maxBody = def_.maxBodyBytes;
        t->easy.reset(curl_easy_init());
        CURL* easy = t->easy.get();
        if (!easy) return finish(job.id, failure("cannot create a transfer"));
        // Keeps the first error and skips the options after it, so one check after the last option
        // covers them all.
        CURLcode bad = CURLE_OK;
        auto set = [&](CURLoption option, auto value) {
            if (bad == CURLE_OK) bad = curl_easy_setopt(easy, option, value);
        };
        set(CURLOPT_URL, job.url.c_str());
        set(CURLOPT_HTTPGET, 1L);
        set(CURLOPT_NOSIGNAL, 1L);  // timeouts must not raise signals on a worker thread
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, def_.maxRedirects);
#if LIBCURL_VERSION_NUM >= 0x075500
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        set(CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        set(CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(def_.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(def_.totalTimeout.count()));
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(def_.maxBodyBytes));
        set(CURLOPT_WRITEFUNCTION, &onBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
        set(CURLOPT_ERRORBUFFER, t->errorText);
        set(CURLOPT_PRIVATE, static_cast<void*>(t.get()));
        if (bad != CURLE_OK) return finish(job.id, failure(curl_easy_strerror(bad)));
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) return finish(job.id, failure("cannot start a transfer"));
        // Moving the pointer into the map leaves the Transfer at its address, which the write,
        // error and private options above rely on.
        transfers_.emplace(job.id, std::move(t));
    }

    void collect() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            void* user = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &user);
            auto* t = static_cast<Transfer*>(user);
            CURLcode code = msg->data.result;  // msg is invalid once the handle leaves the multi
            // Copied because the Transfer holding it is freed by the erase below.
            std::uint64_t id = t->id;
            curl_multi_remove_handle(multi_, t->easy.get());
            // The reply must be built before the erase: it reads the status from the easy handle
            // and moves the body out of the Transfer.
            finish(id, replyOf(*t, code));
            transfers_.erase(id);
        }
    }

    void drop(std::uint64_t id) {
        auto it = transfers_.find(id);
        // The id may be unknown here, when its transfer has already ended or could not be started.
        // No reply is posted for a dropped transfer.
        if (it == transfers_.end()) return;
        curl_multi_remove_handle(multi_, it->second->easy.get());
        transfers_.erase(it);
    }

    void finish(std::uint64_t id, WebReply reply) {
        std::lock_guard lock(mutex_);
        finished_.push_back({id, std::move(reply)});
    }

    const CurlWebClientDef def_;
    CURLM* multi_ = nullptr;  // set before the thread starts, never changed while it runs
    std::thread thread_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;  // worker thread only

    std::mutex mutex_;  // guards the four members below
    std::vector<Job> incoming_;
    std::vector<std::uint64_t> cancels_;
    std::vector<Finished> finished_;
    bool stopping_ = false;
};

CurlWebClient::CurlWebClient(CurlWebClientDef def) : worker_(std::make_unique<Worker>(def)) {}

// Defined here, where Worker is a complete type, as the owning pointer needs to destroy it.
// Callbacks still waiting are not called.
CurlWebClient::~CurlWebClient() = default;

std::uint64_t CurlWebClient::get(std::string url, Callback done) {
    std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(done));
    worker_->start(id, std::move(url));
    return id;
}

void CurlWebClient::cancel(std::uint64_t id) {
    // Erasing the callback is what guarantees that it no longer runs, even if its reply is already
    // queued. A second cancel finds nothing and does not reach the worker.
    if (callbacks_.erase(id)) worker_->cancel(id);
}

void CurlWebClient::poll() {
    for (Finished& f : worker_->takeFinished()) {
        auto it = callbacks_.find(f.id);
        if (it == callbacks_.end()) continue;  // cancelled, maybe by an earlier callback of this batch
        // Taken out of the map before the call, so the callback may itself use get() or cancel(),
        // which change the map, and it runs at most once.
        Callback done = std::move(it->second);
        callbacks_.erase(it);
        if (done) done(std::move(f.reply));
    }
}

}  // namespace rt
