#pragma once
#include "runtime/time/scheduler.h"
#include "services/achievement/handlers/ach_handler.h"

namespace services {

/// The iOS game centre. This platform has none, so it is never supported: the player is never
/// authenticated, init reports a failure, and the achievements screen asks the player to log in.
class AppleACH : public ACHHandler {  // NOLINT: design name
public:
    static constexpr double kLoginAlertDelayMs = 500;

    explicit AppleACH(rt::Movie& movie);

    void init() override;
    void signOut() override {}
    void signIn() override {}
    void unlock(const std::string& id) override;
    void showAchievement() override;
    [[nodiscard]] bool isSignedIn() override { return false; }

private:
    rt::TimerHandle loginAlert_;
};

}  // namespace services
