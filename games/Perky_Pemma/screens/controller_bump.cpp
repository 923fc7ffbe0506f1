#include "games/Perky_Pemma/screens/controller.h"

namespace perky_pemma {

void Controller::checkCollisionWithPlayer(Walker&) {}

}  // namespace perky_pemma
