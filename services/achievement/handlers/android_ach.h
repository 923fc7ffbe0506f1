#pragma once
#include "services/achievement/handlers/ach_handler.h"

namespace rt {
class GameService;
}

namespace services {

/// The Android game service: its five reports become AchievementEvents on this handler.
class AndroidACH : public ACHHandler {  // NOLINT: design name
public:
    explicit AndroidACH(rt::Movie& movie);

    /// Listens for the service's reports, then signs in: every run starts with a sign-in.
    void init() override;
    void signOut() override;
    void signIn() override;
    void unlock(const std::string& id) override;
    void showAchievement() override;
    [[nodiscard]] bool isSignedIn() override;

private:
    void report(std::string_view type);
    rt::GameService& service();
};

}  // namespace services
