#pragma once
#include <string>

#include "runtime/events/event_target.h"

namespace services {

/// One platform game service behind the achievement manager. Results come back as
/// AchievementEvents dispatched on the handler itself.
class ACHHandler : public rt::EventTarget {  // NOLINT: design name
public:
    using rt::EventTarget::EventTarget;

    virtual void init() = 0;
    virtual void signOut() = 0;
    virtual void signIn() = 0;
    virtual void unlock(const std::string& id) = 0;
    virtual void showAchievement() = 0;
    [[nodiscard]] virtual bool isSignedIn() = 0;
};

}  // namespace services
