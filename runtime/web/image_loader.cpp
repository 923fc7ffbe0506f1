/*
 * Carries each image from download to decode to callback under one loader id. load() starts a GET,
 * whose reply reaches onDownloaded() while the web client is polled; that queues a job for the
 * Decoder, and poll() later hands the finished results to their callbacks. Only the Decoder's
 * queues cross threads, behind its mutex. The loads_ map decides what is still wanted: a result
 * whose id is no longer there is discarded.
 */
#include "runtime/web/image_loader.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/web/web_client.h"

namespace rt {
namespace {

struct Job {
    std::uint64_t id;
    WebReply reply;
};

struct Done {
    std::uint64_t id;
    rt::Result<DecodedImage> image;
};

// A failed download becomes an error result without touching the decoder, so both kinds of failure
// reach the callback alike.
rt::Result<DecodedImage> imageOf(const WebReply& reply, int maxSide) {
    if (!reply.ok) return fail("download failed: " + reply.error);
    return decodeImage(reply.body, maxSide);
}

}  // namespace

// One thread taking jobs in order; a failed download passes through too, so results keep their order.
class ImageLoader::Decoder {
public:
    explicit Decoder(int maxSide) : maxSide_(maxSide) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
        }  // no thread: submit() decodes in place instead
    }

    // Jobs still queued are abandoned, but a decode already under way is finished before the join
    // returns.
    ~Decoder() {
        if (!thread_.joinable()) return;
        {
            // Set under the lock so the worker cannot miss it between testing its wait condition
            // and going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Without a worker the decode blocks the caller, yet the result still goes through done_, so
    // callbacks run from poll() in both cases.
    void submit(Job job) {
        if (!thread_.joinable()) {
            Done done{job.id, imageOf(job.reply, maxSide_)};
            std::lock_guard lock(mutex_);
            done_.push_back(std::move(done));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_all();
    }

    // Reaches only jobs still queued. One being decoded or already done goes on to done_, and
    // ImageLoader::poll() discards it there.
    void drop(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        std::erase_if(jobs_, [id](const Job& j) { return j.id == id; });
    }

    std::vector<Done> takeDone() {
        std::lock_guard lock(mutex_);
        return std::exchange(done_, {});
    }

    // An empty queue is not enough: the job being decoded has left it already, which is what busy_
    // records.
    void waitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

private:
    // Holds the lock except while decoding, so submit(), drop() and takeDone() are never held up
    // by a long image.
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set in the same locked stretch as the pop, so waitIdle() cannot see an empty queue
            // and a clear flag while a job is in hand.
            busy_ = true;
            lock.unlock();
            Done done{job.id, imageOf(job.reply, maxSide_)};
            lock.lock();
            done_.push_back(std::move(done));
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
    }

    const int maxSide_;
    std::mutex mutex_;  // guards everything below but the thread
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts after the members it uses exist
};

ImageLoader::ImageLoader(WebClient& web, int maxSide) : web_(web), decoder_(std::make_unique<Decoder>(maxSide)) {}

// The download callbacks capture this, so they have to be cancelled before the loader is gone.
ImageLoader::~ImageLoader() {
    for (auto& [id, load] : loads_)
        if (load.webId) web_.cancel(load.webId);
}

std::uint64_t ImageLoader::load(std::string url, Callback done) {
    std::uint64_t id = nextId_++;
    Load& entry = loads_[id];
    entry.done = std::move(done);
    // Relies on get() never running its callback before it returns; entry is still being filled in
    // here.
    entry.webId = web_.get(std::move(url), [this, id](WebReply reply) { onDownloaded(id, std::move(reply)); });
    return id;
}

void ImageLoader::cancel(std::uint64_t id) {
    auto it = loads_.find(id);
    if (it == loads_.end()) return;
    if (it->second.webId) web_.cancel(it->second.webId);
    loads_.erase(it);
    // Needed when the download is over and its reply waits for the worker; otherwise there is
    // nothing to remove.
    decoder_->drop(id);
}

void ImageLoader::poll() {
    for (Done& d : decoder_->takeDone()) {
        auto it = loads_.find(d.id);
        if (it == loads_.end()) continue;  // cancelled, maybe by an earlier callback of this batch
        // Moved out and erased before the call, so the callback may start or cancel loads without
        // disturbing an entry in use.
        Callback done = std::move(it->second.done);
        loads_.erase(it);
        if (done) done(std::move(d.image));
    }
}

void ImageLoader::waitForDecodes() { decoder_->waitIdle(); }

void ImageLoader::onDownloaded(std::uint64_t id, WebReply reply) {
    auto it = loads_.find(id);
    if (it == loads_.end()) return;
    // Marks the download as over, so a later cancel() or the destructor does not cancel a finished
    // web request.
    it->second.webId = 0;
    decoder_->submit({id, std::move(reply)});
}

}  // namespace rt
