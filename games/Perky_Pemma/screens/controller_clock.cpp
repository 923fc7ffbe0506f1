#include "games/Perky_Pemma/screens/controller.h"

namespace perky_pemma {

void Controller::startTimer(int time) { currentLevelTimeLeft = time; }

}  // namespace perky_pemma
