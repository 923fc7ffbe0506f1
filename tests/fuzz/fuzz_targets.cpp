// The outside input the app reads, each behind one entry: JSON text, store and settings files,
// invocation, notification and token texts, configuration replies and image bytes.
#include "tests/fuzz/fuzz_targets.h"

#include <fstream>
#include <memory>

#include "runtime/app/application.h"
#include "runtime/core/json_input.h"
#include "runtime/core/trace.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "runtime/platform/push.h"
#include "runtime/platform/settings.h"
#include "runtime/store/local_store.h"
#include "runtime/web/image_decoder.h"
#include "services/ad_helper.h"
#include "services/android_pns_helper.h"
#include "services/services_settings.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The Finding travels up to the fuzzer's main loop, which saves the input and ends the run.
void check(bool promise, const std::string& what) {
    if (!promise) throw Finding(what);
}

// Creates the folders first, since a target may just have removed them. The temporary stream
// closes at the end of its statement, so the bytes are in the file before anything opens it.
void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Mostly fragments that strain a parser: a lone surrogate escape, a number beyond double's range,
// bytes that are not UTF-8, and deep nesting, besides some field names.
const std::vector<std::string> kJsonTokens = {"{", "}", "[", "]", "\"", ":", ",", "\\u0000", "\\ud800", "1e400", "-0",
                                              "true", "null", "\xff", "\xc3", "\"badge\":", "\"result\":", "[[[[[[[[",
                                              "\"interstitial_freq\":", "\"ingame_promo\":", "\"more_games\":"};

// Parsed JSON can always be written out and reads back the same.
void jsonTarget(std::string_view input) {
    rt::Result<json> parsed = rt::parseJson(input, {.maxDepth = 64, .maxBytes = 1 << 16});
    // Refusing the input is a fair outcome; the promise is only about what was accepted.
    if (!parsed) return;
    std::string text = parsed->dump(-1, ' ', false, json::error_handler_t::strict);  // parsed text is UTF-8
    // The size limit is 16 times larger here because written text can outgrow its input: 1e9 comes
    // back as 1000000000.0.
    rt::Result<json> again = rt::parseJson(text, {.maxDepth = 64, .maxBytes = 1 << 20});
    // Must come before the comparison, which dereferences the second result.
    check(again.ok(), "written JSON does not parse again: " + text.substr(0, 200));
    check(*again == *parsed, "written JSON reads back different: " + text.substr(0, 200));
}

// A store opens as an object whatever its file holds, and its next write succeeds and reads back.
struct StoreTarget {
    fs::path dir;
    void operator()(std::string_view input) const {
        // Leaves nothing from the previous input, so the store sees just the file written below.
        fs::remove_all(dir);
        rt::Trace trace;
        rt::StoreSet set(dir, "fuzz", trace);
        // Has to be the path that open("save") reads, and the file must be there before that call.
        writeFile(dir / rt::StoreSet::encode("fuzz") / "save.json", input);
        rt::LocalStore& store = set.open("save");
        check(store.data().is_object(), "store data is not an object");
        // Cutting at 16 bytes can split a UTF-8 character, so the flush has to cope with broken
        // text even when the input was valid.
        store.data()["written"] = std::string(input.substr(0, 16));  // any bytes, as a token may be
        check(store.flush(), "a store write failed on its content");
        // A second set makes the data come from the file and not from the first set's memory. Only
        // the number of top-level entries is compared.
        rt::StoreSet reopened(dir, "fuzz", trace);
        check(reopened.open("save").data().size() == store.data().size(), "the written store reads back different");
    }
};

// A settings file never throws and never gives a value out of its range.
struct SettingsTarget {
    fs::path file;
    void operator()(std::string_view input) const {
        writeFile(file, input);
        rt::Trace trace;
        const std::vector<rt::SettingKey>& keys = services::servicesSettingKeys();
        rt::Settings s = rt::Settings::load(file, trace, keys);
        check(s.dpi() >= 1 && s.dpi() <= 100000, "dpi out of range");
        check(s.fullScreenWidth() >= 1 && s.fullScreenHeight() >= 1, "screen size out of range");
        // The type of a key's fallback selects its accessor. Numbers are held to 1 to 100000;
        // texts and flags are just read, to show that reading does not throw.
        for (const rt::SettingKey& k : keys)
            if (k.fallback.is_number()) check(s.number(k.key) >= 1 && s.number(k.key) <= 100000, k.key + " out of range");
            else if (k.fallback.is_string()) (void)s.text(k.key);
            else (void)s.flag(k.key);
    }
};

// One app with the push helper started, shared by the targets that feed it outside text.
struct App {
    // Order matters: the platform goes into the runtime before the movie is made, and the helper
    // needs the movie.
    explicit App(const fs::path& dir) {
        runtime = std::make_unique<rt::Runtime>(rt::RuntimeOptions{.dataDir = dir});
        runtime->trace().setKeep(1000);
        runtime->installPlatform(std::make_unique<rt::Platform>(*runtime, rt::Platform::Def{.headless = true, .settingKeys = services::servicesSettingKeys()}));
        movie = &runtime->createMovie("hub");
        pns = services::AndroidPNSHelper::getInstance(*movie);
        pns->initPNS("73", "1.0", "production");
    }
    rt::LocalStore& gcm() { return movie->store("gcmSO"); }
    // Clears the trace after a good check, so that the next input is judged by its own lines.
    void checkStoreWritten() {
        check(!runtime->trace().contains("store", "write-failed"), "a store write failed");
        runtime->trace().clear();
    }
    // Declared first so that it is destroyed last, after the helper. The movie pointer is not
    // owned here.
    std::unique_ptr<rt::Runtime> runtime;
    rt::Movie* movie = nullptr;
    std::unique_ptr<services::AndroidPNSHelper> pns;
};

rt::Result<rt::DecodedImage> decode(std::string_view input) { return rt::decodeImage(input, 256); }

// An image may be refused, but then with a reason; an accepted one must keep to the limit of 256
// that decode() passes.
void imageTarget(std::string_view input) {
    rt::Result<rt::DecodedImage> image = decode(input);
    if (!image) {
        check(!image.error().empty(), "a failed decode without a reason");
        return;
    }
    check(image->width > 0 && image->height > 0 && image->width <= 256 && image->height <= 256, "image size out of range");
    // Four bytes per pixel, so 256 by 256 needs 262144. The cast makes the whole product a size_t.
    check(image->rgba.size() == static_cast<std::size_t>(image->width) * image->height * 4, "pixels do not fill the image");
}

}  // namespace

std::vector<Target> targets(const fs::path& work) {
    // Built once, whichever target is chosen, and kept alive by the lambdas that capture it. Its
    // state carries over from one input to the next.
    auto app = std::make_shared<App>(work / "app");
    std::vector<Target> out;
    out.push_back({"json", jsonTarget, kJsonTokens});
    out.push_back({"store", StoreTarget{work / "stores"}, kJsonTokens});
    out.push_back({"settings", SettingsTarget{work / "settings.json"}, kJsonTokens});
    out.push_back({"invocation",
                   [app](std::string_view input) {
                       app->runtime->platform().application().invoke("openUrl", {std::string(input)});
                       app->checkStoreWritten();
                   },
                   kJsonTokens});
    out.push_back({"notification",
                   [app](std::string_view input) {
                       app->runtime->platform().push().reportOpened(std::string(input));
                       app->runtime->platform().push().reportToken(std::string(input));
                       app->pns->setBadge(std::string(input.substr(0, 8)));  // any bytes reach a store write
                       app->checkStoreWritten();
                   },
                   kJsonTokens});
    out.push_back({"configuration",
                   [app](std::string_view input) {
                       // Makes no check of its own: an input passes if nothing throws or crashes.
                       services::AdHelper::getInterstitialValue(*app->movie, std::string(input));
                       app->runtime->advance(0);
                   },
                   kJsonTokens});
    // Has its own dictionary of image signatures, chunk names and markers, because JSON tokens
    // would seldom get past a decoder's first bytes.
    out.push_back({"image", imageTarget, {"\x89PNG\r\n\x1a\n", "IHDR", "IDAT", "IEND", "\xFF\xD8", "\xFF\xC4", "\xFF\xDA",
                                          "\xFF\xC2", "\xFF\xDB", "\xFF\xD9", "GIF89a", "!\xF9\x04", ",", ";", "\0\0\0\0"}});
    return out;
}

}  // namespace fuzz
