#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/core/result.h"
#include "runtime/web/image_decoder.h"
#include "runtime/web/web_client.h"

namespace rt {

/// Downloads an image through a WebClient and decodes it on a worker thread; results come back in poll().
class ImageLoader {
public:
    using Callback = std::function<void(rt::Result<DecodedImage>)>;

    /// web is polled by its owner and must outlive this loader.
    explicit ImageLoader(WebClient& web, int maxSide = 4096);
    ~ImageLoader();  // cancels its downloads and drops its decodes; no callback runs
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    /// done runs once, inside a later poll(), with the image or the reason the download or decode failed.
    std::uint64_t load(std::string url, Callback done);
    void cancel(std::uint64_t id);  // done never runs; unknown ids are ignored
    void poll();                    // on the UI thread; results in the order their downloads finished
    void waitForDecodes();          // blocks until the worker is idle, so a headless run stays deterministic

private:
    class Decoder;
    struct Load {
        std::uint64_t webId = 0;  // 0 once the download is over
        Callback done;
    };

    void onDownloaded(std::uint64_t id, WebReply reply);

    WebClient& web_;
    std::unordered_map<std::uint64_t, Load> loads_;  // UI thread only
    std::unique_ptr<Decoder> decoder_;
    std::uint64_t nextId_ = 1;
};

}  // namespace rt
