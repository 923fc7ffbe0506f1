/*
 * Runs an image loader over a scripted web client, so a test decides when and how a download ends.
 * A load passes through three stages that must be driven in order: the client's poll hands the
 * answer to the loader, waitForDecodes lets the decoding finish, and the loader's own poll runs
 * the callback. The tests stop between these stages to check what has been delivered, or to cancel
 * a load or destroy the loader there.
 */
#include "runtime/web/image_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/web/scripted_web_client.h"
#include "tests/runtime/web/test_images.h"

namespace rt {
namespace {

// Red is opaque and green has alpha 128, so a result with alpha dropped or multiplied into the
// colour would not match.
std::string redGreenPng() { return test::pngRgba(2, 1, {255, 0, 0, 255, 0, 255, 0, 128}); }

// A loader over a scripted client, with the last result of each load kept by url.
struct Loading {
    // The client is declared first because the loader is built on it and, being destroyed first,
    // can still cancel requests on it.
    ScriptedWebClient web;
    ImageLoader loader{web};
    std::vector<std::pair<std::string, rt::Result<DecodedImage>>> results;

    // The callback keeps its own copy of the url but points at this object, so a Loading must not
    // move while loads are open.
    std::uint64_t load(const std::string& url) {
        return loader.load(url, [this, url](rt::Result<DecodedImage> r) { results.emplace_back(url, std::move(r)); });
    }
    // One turn between frames: web answers in, decodes done, results out.
    void settle() {
        // The web poll must come first: until it runs, the loader has no bytes to decode and the
        // wait would have nothing to wait for.
        web.poll();
        loader.waitForDecodes();
        loader.poll();
    }
};

TEST(ImageLoader, DownloadsThenDecodesAndDeliversAtItsOwnPoll) {
    Loading s;
    s.load("http://img/a.png");
    ASSERT_EQ(s.web.pending().size(), 1u);
    EXPECT_EQ(s.web.pending()[0].url, "http://img/a.png");
    s.web.replyNext(redGreenPng());
    s.web.poll();
    s.loader.waitForDecodes();
    EXPECT_TRUE(s.results.empty());  // decoded, but held until the loader's poll
    s.loader.poll();
    ASSERT_EQ(s.results.size(), 1u);
    auto& result = s.results[0].second;
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->width, 2);
    EXPECT_EQ(result->height, 1);
    EXPECT_EQ(result->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 128}));
    // Another full turn adds nothing, so a result is delivered once.
    s.settle();
    EXPECT_EQ(s.results.size(), 1u);
}

TEST(ImageLoader, FailedDownloadsAndUndecodableBytesAreFailedLoadsWithAReason) {
    struct Case {
        std::string name;
        void (*answer)(ScriptedWebClient&, std::uint64_t);
        std::string fragment;
    };
    // The length 6 keeps the zero bytes of the bmp case in the string. The oversize case is a bare
    // header claiming 5000 by 2, so the size must be refused without any pixel data.
    const std::vector<Case> cases = {
        {"404", [](ScriptedWebClient& w, std::uint64_t id) { w.fail(id, 404, "HTTP 404"); },
         "download failed: HTTP 404"},
        {"timeout", [](ScriptedWebClient& w, std::uint64_t id) { w.fail(id, 0, "timed out"); },
         "download failed: timed out"},
        {"text", [](ScriptedWebClient& w, std::uint64_t id) { w.reply(id, "<html>moved</html>"); },
         "not a PNG, JPEG or GIF"},
        {"bmp", [](ScriptedWebClient& w, std::uint64_t id) { w.replyBytes(id, std::string("BM\0\0\0\0", 6)); },
         "not a PNG, JPEG or GIF"},
        {"oversize", [](ScriptedWebClient& w, std::uint64_t id) { w.replyBytes(id, test::pngHeader(5000, 2, 6)); },
         "too large"},
    };
    for (const Case& c : cases) {
        Loading s;
        s.load("http://img/" + c.name);
        c.answer(s.web, s.web.pending().at(0).id);
        s.settle();
        ASSERT_EQ(s.results.size(), 1u) << c.name;
        ASSERT_FALSE(s.results[0].second.ok()) << c.name;
        EXPECT_NE(s.results[0].second.error().find(c.fragment), std::string::npos) << s.results[0].second.error();
    }
}

TEST(ImageLoader, MaxSideOfTheLoaderApplies) {
    ScriptedWebClient web;
    // The limit is inclusive: 4 by 4 passes, while 5 by 4 fails on its width alone.
    ImageLoader loader(web, 4);
    std::optional<rt::Result<DecodedImage>> small, large;
    loader.load("http://small", [&](rt::Result<DecodedImage> r) { small = std::move(r); });
    loader.load("http://large", [&](rt::Result<DecodedImage> r) { large = std::move(r); });
    web.replyNext(test::png(4, 4, 0, std::vector<std::uint8_t>(16, 9)));
    web.replyNext(test::png(5, 4, 0, std::vector<std::uint8_t>(20, 9)));
    web.poll();
    loader.waitForDecodes();
    loader.poll();
    ASSERT_TRUE(small && large);
    EXPECT_TRUE(small->ok());
    EXPECT_FALSE(large->ok());
}

TEST(ImageLoader, ResultsComeInTheOrderDownloadsFinished) {
    Loading s;
    std::uint64_t a = s.load("http://a");
    std::uint64_t b = s.load("http://b");
    s.load("http://c");
    EXPECT_NE(a, b);
    // Ids are copied before any answer, since an answered request leaves the pending list and
    // shifts the positions of the rest.
    std::vector<std::uint64_t> webIds;
    for (const auto& p : s.web.pending()) webIds.push_back(p.id);
    s.web.replyBytes(webIds[2], redGreenPng());
    // A failure has no image to decode, yet it must keep its place between the two decoded ones.
    s.web.fail(webIds[0], 500, "HTTP 500");
    s.web.replyBytes(webIds[1], redGreenPng());
    s.settle();
    ASSERT_EQ(s.results.size(), 3u);
    EXPECT_EQ(s.results[0].first, "http://c");
    EXPECT_EQ(s.results[1].first, "http://a");
    EXPECT_EQ(s.results[2].first, "http://b");
}

TEST(ImageLoader, CancelDuringDownloadCancelsTheRequestToo) {
    Loading s;
    std::uint64_t id = s.load("http://img");
    // The client numbers its requests itself, so its id is fetched here rather than reusing the
    // loader's.
    std::uint64_t webId = s.web.pending().at(0).id;
    s.loader.cancel(id);
    EXPECT_TRUE(s.web.pending().empty());
    EXPECT_FALSE(s.web.replyBytes(webId, redGreenPng()));
    s.settle();
    EXPECT_TRUE(s.results.empty());
}

TEST(ImageLoader, CancelAfterDownloadOrDecodeStillStopsTheCallback) {
    Loading s;
    std::uint64_t queued = s.load("http://queued");
    std::uint64_t decoded = s.load("http://decoded");
    s.load("http://kept");
    s.web.replyNext(redGreenPng());
    s.web.replyNext(redGreenPng());
    s.web.replyNext(redGreenPng());
    s.web.poll();             // all three downloads are over
    s.loader.cancel(queued);  // maybe still queued for decoding
    s.loader.waitForDecodes();
    s.loader.cancel(decoded);  // decoded, not yet delivered
    s.loader.cancel(9999);     // unknown: ignored
    s.loader.poll();
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_EQ(s.results[0].first, "http://kept");
}

TEST(ImageLoader, ACallbackCancellingAnotherLoadInTheSameBatchStopsIt) {
    ScriptedWebClient web;
    ImageLoader loader(web);
    int ran = 0;
    std::uint64_t first = 0, second = 0;
    // Each callback cancels the other load, so exactly one may run whichever comes first. The ids
    // are captured by reference because second is not known until the next load returns.
    first = loader.load("http://1", [&](rt::Result<DecodedImage>) {
        ++ran;
        loader.cancel(second);
    });
    second = loader.load("http://2", [&](rt::Result<DecodedImage>) {
        ++ran;
        loader.cancel(first);
    });
    web.replyNext(redGreenPng());
    web.replyNext(redGreenPng());
    web.poll();
    loader.waitForDecodes();
    loader.poll();
    EXPECT_EQ(ran, 1);
}

TEST(ImageLoader, DestroyingTheLoaderCancelsItsDownloadsAndDropsItsDecodes) {
    ScriptedWebClient web;
    bool ran = false;
    {
        ImageLoader loader(web);
        loader.load("http://decoding", [&](rt::Result<DecodedImage>) { ran = true; });
        loader.load("http://downloading", [&](rt::Result<DecodedImage>) { ran = true; });
        // The bytes start with the PNG signature but go on as filler, so the loader is destroyed
        // with a download handed over for decoding and another still open.
        web.replyNext(std::string(4096, 'x').insert(0, "\x89PNG\r\n\x1a\n"));
        web.poll();
    }
    EXPECT_TRUE(web.pending().empty());
    // A callback left behind in the client would run here, after the loader is gone.
    web.poll();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace rt
