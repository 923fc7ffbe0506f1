/*
 * Turns mouse input off for the overlay and its children; init() ignores its argument.
 */
#include "games/Perky_Pemma/screens/qvx_game_over.h"

namespace perky_pemma {

QVXGameOver::QVXGameOver(rt::Movie& movie, const rt::ClipDef* def) : HoldingClip(movie, def) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void QVXGameOver::init(bool) {}

}  // namespace perky_pemma
