/*
 * Stands in for a game service that is absent here: init dispatches its failure before returning,
 * so a listener must be added first.
 */
#include "services/achievement/handlers/apple_ach.h"

#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "services/achievement/achievement_event.h"

namespace services {

AppleACH::AppleACH(rt::Movie& movie) : ACHHandler(movie) {}

void AppleACH::init() {
    AchievementEvent e(AchievementEvent::ACH_INIT_FAIL);  // no game centre to authenticate with
    dispatchEvent(e);
}

void AppleACH::unlock(const std::string& id) {
    runtime().trace().write("services", "unlock-unsupported platform=\"ios\" id=" + rt::Trace::quote(id));
}

void AppleACH::showAchievement() {
    // Drops an alert still waiting, so quick repeats give one alert: calls at 0 and 300 ms show it
    // once, at about 800 ms.
    loginAlert_.cancel();
    loginAlert_ = runtime().scheduler().callLater(*this, kLoginAlertDelayMs, [this] {
        runtime().platform().alerts().show("Game Centre", "Please log in to the Game Centre to see your achievements.",
                                           {"Ok", {}});
    });
}

}  // namespace services
