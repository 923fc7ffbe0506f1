#include "services/achievement/handlers/amazon_ach.h"

#include "runtime/movie/runtime.h"
#include "services/achievement/achievement_event.h"

namespace services {

AmazonACH::AmazonACH(rt::Movie& movie) : ACHHandler(movie) {}

void AmazonACH::init() {
    AchievementEvent e(AchievementEvent::ACH_INIT_FAIL);  // the store's game service is not ready here
    dispatchEvent(e);
}

void AmazonACH::unlock(const std::string& id) {
    runtime().trace().write("services", "unlock-unsupported platform=\"amazon\" id=" + rt::Trace::quote(id));
}

}  // namespace services
