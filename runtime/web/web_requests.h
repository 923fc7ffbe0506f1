#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/core/object.h"
#include "runtime/core/result.h"
#include "runtime/display/bitmap.h"
#include "runtime/web/image_loader.h"
#include "runtime/web/web_client.h"

namespace rt {

class Runtime;

/// The app's door to the web: GETs and image loads with an owner, traced, delivered inside the
/// runtime between frames, and dropped once their owner is gone (a module unloaded meanwhile).
class WebRequests {
public:
    using Done = std::function<void(const WebReply&)>;
    using ImageDone = std::function<void(Result<std::shared_ptr<const Pixels>>)>;

    /// Headless runs wait for image decodes at each poll, so results land on a fixed step.
    WebRequests(Runtime& runtime, std::unique_ptr<WebClient> client, bool headless);
    ~WebRequests();

    uint64_t get(const Object& owner, std::string url, Done done);
    uint64_t loadImage(const Object& owner, std::string url, ImageDone done);
    void cancel(uint64_t id);
    /// Delivers what has arrived; the runtime calls it between steps.
    void poll();

    WebClient& client() { return *client_; }

private:
    Runtime& runtime_;
    std::unique_ptr<WebClient> client_;
    ImageLoader images_;
    struct Pending {
        bool image;
        uint64_t inner;
    };
    std::unordered_map<uint64_t, Pending> pending_;
    uint64_t nextId_ = 1;
    bool headless_;
};

}  // namespace rt
