#include "services/android_pns_helper.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "runtime/app/application.h"
#include "runtime/core/json_input.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "runtime/platform/push.h"
#include "runtime/store/local_store.h"
#include "services/services_settings.h"

namespace services {

namespace {

using nlohmann::json;

constexpr std::string_view kHex = "0123456789ABCDEF";

// Keeps the unreserved characters and percent-encodes every other byte, so a value can neither end
// its parameter nor add one.
std::string encodeValue(std::string_view value) {
    std::string out;
    for (unsigned char c : value) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Empty text, zero, false and null carry no badge.
bool carries(const json& v) {
    if (v.is_null()) return false;
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) {
        double d = v.get<double>();
        return d != 0 && !std::isnan(d);
    }
    if (v.is_string()) return !v.get_ref<const std::string&>().empty();
    return true;
}

std::string asText(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (d == std::floor(d) && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    }
    return v.dump();
}

}  // namespace

std::unique_ptr<AndroidPNSHelper> AndroidPNSHelper::getInstance(rt::Movie& movie) {
    return std::make_unique<AndroidPNSHelper>(movie);
}

AndroidPNSHelper::AndroidPNSHelper(rt::Movie& movie) : Object(movie), store_(movie.store(kStoreName)) {
    // Values of the wrong type are written afresh as absent ones; a valid store is left as it is.
    json& data = store_.data();
    bool repaired = false;
    if (auto regId = data.find("regId"); regId != data.end() && !regId->is_string()) {
        data.erase(regId);
        repaired = true;
    }
    if (auto badge = data.find("badgeNumber"); badge != data.end() && !badge->is_string() && !badge->is_null()) {
        *badge = nullptr;
        repaired = true;
    }
    if (repaired) store_.flush();
}

AndroidPNSHelper::~AndroidPNSHelper() = default;

void AndroidPNSHelper::initPNS(std::string appID, std::string appVersion, std::string environment) {
    applicationID_ = std::move(appID);
    applicationVersion_ = std::move(appVersion);
    applicationEnvironment_ = std::move(environment);
    rt::Platform& platform = runtime().platform();
    platform.application().addEventListener(rt::events::kInvoke, rt::Handler::bind<&AndroidPNSHelper::onAppInvoke>(*this));
    platform.push().addEventListener(rt::Push::kPushOpened, rt::Handler::bind<&AndroidPNSHelper::onMessageReceived>(*this));
    platform.push().addEventListener(rt::Push::kPushToken, rt::Handler::bind<&AndroidPNSHelper::onPermissionGranted>(*this));
    platform.push().registerSender(platform.settings().text(setting::kPushSenderNumber));
}

void AndroidPNSHelper::onAppInvoke(rt::InvokeEvent& invoke) {
    if (invoke.reason != "openUrl" || invoke.arguments.empty()) return;
    rt::Result<json> parsed = rt::parseJson(invoke.arguments.front());
    if (!parsed || !parsed->is_object()) return;  // not JSON, too deep or too long, or not an object: ignored
    const json& argument = *parsed;
    if (auto badge = argument.find("badge"); badge != argument.end() && carries(*badge)) setBadge(asText(*badge));
    auto url = argument.find("open_url");
    if (url != argument.end() && url->is_string() && !url->get_ref<const std::string&>().empty())
        runtime().platform().application().openLink(url->get<std::string>());
}

void AndroidPNSHelper::onMessageReceived(rt::PushOpenedEvent& opened) {
    if (!opened.params || !opened.params->is_object()) return;
    // Unlike an invocation's, a notification's badge is set whatever it holds: 0 and "" clear a count too.
    auto badge = opened.params->find("badge");
    if (badge == opened.params->end()) return;
    setBadge(badge->is_null() ? std::nullopt : std::optional<std::string>(asText(*badge)));
}

void AndroidPNSHelper::onPermissionGranted(rt::TextEvent& token) {
    // A token is stored and sent as it is; one that is not UTF-8 is no token and could not be stored.
    if (!rt::validUtf8(token.text)) {
        runtime().trace().write("services", "push token-refused reason=\"not UTF-8\"");
        return;
    }
    const json& data = store_.data();
    auto stored = data.find("regId");
    if (stored != data.end() && stored->is_string()) {
        lastregId_ = stored->get<std::string>();
        if (lastregId_ != token.text) registerDevice(token.text);
        return;
    }
    registerDevice(token.text);
}

void AndroidPNSHelper::registerDevice(const std::string& token) {
    std::string url = deviceRegistrationUrl(runtime().platform().settings()) + "?" + "&registration_id=" + encodeValue(token);
    store_.data()["regId"] = token;
    store_.flush();
    if (!lastregId_.empty()) url += "&old_registration_id=" + encodeValue(lastregId_);
    url += "&app_id=" + encodeValue(applicationID_);
    url += "&app_version=" + encodeValue(applicationVersion_);
    url += "&apns_env=" + encodeValue(applicationEnvironment_);
    // The reply is not read: the token is stored already, so a failed request waits for the next change.
    runtime().platform().web().get(movie(), std::move(url), [](const rt::WebReply&) {});
}

std::optional<std::string> AndroidPNSHelper::getBadge() const {
    const json& data = store_.data();
    auto badge = data.find("badgeNumber");
    if (badge == data.end() || !badge->is_string()) return std::nullopt;
    return badge->get<std::string>();
}

void AndroidPNSHelper::setBadge(std::optional<std::string> badge) {
    store_.data()["badgeNumber"] = badge ? json(std::move(*badge)) : json(nullptr);
    store_.flush();
}

void AndroidPNSHelper::resetBadge() { setBadge(std::nullopt); }

}  // namespace services
