/*
 * Wraps the web client and the image loader so that callbacks reach the app through
 * runtime_.enter() and only while their owner still counts as live. Each request gets an id of its
 * own, and pending_ maps it to the id used by whichever of the two serves it. Completion runs
 * inside poll(): the entry is erased, the outcome is traced, and then the owner check decides
 * whether done is called.
 */
#include "runtime/web/web_requests.h"

#include "runtime/movie/runtime.h"

namespace rt {

namespace {
// An owner on the stage that has left it since the request started gets no answer, like its timers.
bool live(const Ref<Object>& owner, uint32_t serial) { return owner && owner->ownerSerial() == serial; }
}  // namespace

// images_ is built from *client_, so client_ must stay declared before it. The same order destroys
// the loader first, while the client it cancels downloads on still exists.
WebRequests::WebRequests(Runtime& runtime, std::unique_ptr<WebClient> client, bool headless)
    : runtime_(runtime), client_(std::move(client)), images_(*client_), headless_(headless) {}

WebRequests::~WebRequests() = default;

uint64_t WebRequests::get(const Object& owner, std::string url, Done done) {
    uint64_t id = nextId_++;
    runtime_.trace().write("web", "get id=" + std::to_string(id) + " url=" + Trace::quote(url));
    Ref<Object> keep(const_cast<Object*>(&owner));
    // The serial at the time of the request; a different one at the reply means the owner has
    // since left the stage.
    uint32_t serial = owner.ownerSerial();
    uint64_t inner = client_->get(std::move(url), [this, id, keep, serial, done = std::move(done)](WebReply reply) {
        // Erased before done runs, so cancelling this id from inside the callback does nothing.
        pending_.erase(id);
        runtime_.trace().write("web", "reply id=" + std::to_string(id) + " status=" + std::to_string(reply.status) +
                                          (reply.ok ? " ok" : " error=" + Trace::quote(reply.error)));
        if (!live(keep, serial)) return;
        runtime_.enter([&] { done(reply); });
    });
    // Filled in after get() returns, which is sound because callbacks wait for a later poll(). One
    // run earlier would erase nothing and leave this entry behind.
    pending_[id] = {false, inner};
    return id;
}

uint64_t WebRequests::loadImage(const Object& owner, std::string url, ImageDone done) {
    uint64_t id = nextId_++;
    runtime_.trace().write("web", "image id=" + std::to_string(id) + " url=" + Trace::quote(url));
    Ref<Object> keep(const_cast<Object*>(&owner));
    uint32_t serial = owner.ownerSerial();
    uint64_t inner = images_.load(std::move(url), [this, id, keep, serial, done = std::move(done)](Result<DecodedImage> r) {
        pending_.erase(id);
        if (!r) {
            runtime_.trace().write("web", "image-failed id=" + std::to_string(id) + " reason=" + Trace::quote(r.error()));
            if (live(keep, serial)) runtime_.enter([&] { done(fail(r.error())); });
            return;
        }
        runtime_.trace().write("web", "image-loaded id=" + std::to_string(id) + " size=" + std::to_string(r->width) +
                                          "x" + std::to_string(r->height));
        // The pixel buffer is moved, not copied, and then shared as read-only.
        auto px = std::make_shared<Pixels>(Pixels{r->width, r->height, std::move(r->rgba)});
        if (live(keep, serial)) runtime_.enter([&] { done(std::shared_ptr<const Pixels>(std::move(px))); });
    });
    pending_[id] = {true, inner};
    return id;
}

// The two id spaces overlap, so the image flag has to pick the right one: a first GET followed by
// a first image has ids 1 and 2 here, yet the loader calls that image 1.
void WebRequests::cancel(uint64_t id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    if (it->second.image) images_.cancel(it->second.inner);
    else client_->cancel(it->second.inner);
    pending_.erase(it);
}

// The order matters: the client's poll queues finished downloads for decoding, and the loader's
// poll delivers what is decoded. With the wait in between, a headless run gets an image in the
// same call that delivered its download.
void WebRequests::poll() {
    client_->poll();
    if (headless_) images_.waitForDecodes();
    images_.poll();
}

}  // namespace rt
