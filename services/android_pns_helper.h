#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/object.h"

namespace rt {
class InvokeEvent;
class LocalStore;
class PushOpenedEvent;
class TextEvent;
}  // namespace rt

namespace services {

/// Push registration: reports the device's push token to the device-registration service when it
/// changes, keeps the badge count that notifications and invocations carry, and opens the address
/// an invocation asks for. Instances are throwaway views over the movie's store "gcmSO"; the one
/// that initPNS was called on receives the reports for as long as it is kept.
class AndroidPNSHelper : public rt::Object {  // NOLINT: design name
public:
    static constexpr std::string_view kStoreName = "gcmSO";

    /// A new instance on every call; all lasting state lives in the store.
    static std::unique_ptr<AndroidPNSHelper> getInstance(rt::Movie& movie);

    explicit AndroidPNSHelper(rt::Movie& movie);
    ~AndroidPNSHelper() override;

    void initPNS(std::string appID, std::string appVersion, std::string environment);
    void onAppInvoke(rt::InvokeEvent& invoke);
    void onMessageReceived(rt::PushOpenedEvent& opened);
    void onPermissionGranted(rt::TextEvent& token);
    /// The registration request; the token is stored and flushed before it is sent.
    void registerDevice(const std::string& token);

    /// The stored badge text; none after resetBadge.
    [[nodiscard]] std::optional<std::string> getBadge() const;
    void setBadge(std::optional<std::string> badge);
    void resetBadge();

private:
    std::string applicationID_, applicationVersion_, applicationEnvironment_;
    std::string lastregId_;  // the token the store held when a new one arrived
    rt::LocalStore& store_;
};

}  // namespace services
