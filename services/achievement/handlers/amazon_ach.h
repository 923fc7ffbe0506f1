#pragma once
#include "services/achievement/handlers/ach_handler.h"

namespace services {

/// The Amazon store's game service. This platform has none, so it never reports ready: init
/// reports a failure and nothing is ever signed in.
class AmazonACH : public ACHHandler {  // NOLINT: design name
public:
    explicit AmazonACH(rt::Movie& movie);

    void init() override;
    void signOut() override {}
    void signIn() override {}
    void unlock(const std::string& id) override;
    void showAchievement() override {}
    [[nodiscard]] bool isSignedIn() override { return false; }
};

}  // namespace services
