/*
 * Passes achievement calls on to the platform's game service and turns its reports back into
 * AchievementEvents dispatched on the handler. Answers come back through the listeners that init
 * adds, not as return values, so init has to run before the other calls for their outcome to be
 * reported. No sign-in state is kept here; each query asks the service.
 */
#include "services/achievement/handlers/android_ach.h"

#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "services/achievement/achievement_event.h"

namespace services {

AndroidACH::AndroidACH(rt::Movie& movie) : ACHHandler(movie) {}

rt::GameService& AndroidACH::service() { return runtime().platform().gameService(); }

void AndroidACH::report(std::string_view type) {
    AchievementEvent e(type);
    dispatchEvent(e);
}

void AndroidACH::init() {
    rt::GameService& gs = service();
    // Added before the signIn at the end, so even an immediate answer finds its listener. Later
    // sign-ins report through it too, again as ACH_INIT_SUCCESS or ACH_INIT_FAIL.
    gs.addEventListener(rt::GameService::kSignInResult, rt::Handler::fn(*this, "signInResult", [this](rt::Event& e) {
        bool ok = static_cast<rt::GameServiceEvent&>(e).success;
        report(ok ? AchievementEvent::ACH_INIT_SUCCESS : AchievementEvent::ACH_INIT_FAIL);
    }));
    gs.addEventListener(rt::GameService::kSignedOut,
                        rt::Handler::fn(*this, "signedOut", [this](rt::Event&) { report(AchievementEvent::ACH_SIGN_OUT); }));
    gs.addEventListener(rt::GameService::kUnlockResult, rt::Handler::fn(*this, "unlockResult", [this](rt::Event& e) {
        bool ok = static_cast<rt::GameServiceEvent&>(e).success;
        report(ok ? AchievementEvent::ACH_UNLOCK_SUCCESS : AchievementEvent::ACH_UNLOCK_FAILDED);
    }));
    gs.signIn();
}

void AndroidACH::signOut() { service().signOut(); }

void AndroidACH::signIn() { service().signIn(); }

void AndroidACH::unlock(const std::string& id) { service().unlock(id); }

void AndroidACH::showAchievement() { service().showAchievements(); }

bool AndroidACH::isSignedIn() { return service().isSignedIn(); }

}  // namespace services
