#include "games/Perky_Pemma/screens/controller.h"

namespace perky_pemma {

void Controller::incrementBar() {
    if (!levelRunning) return;
}

}  // namespace perky_pemma
