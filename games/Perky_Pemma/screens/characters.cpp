/*
 * Decides which way the heroine faces by matching her current frame label against two fixed lists,
 * and moves a character to a label only when it differs from the one showing.
 */
#include "games/Perky_Pemma/screens/characters.h"

#include <algorithm>
#include <array>

namespace perky_pemma {

namespace {
constexpr std::array<std::string_view, 6> kRightLabels = {"rhalt",     "fastright", "rightattack",
                                                          "bumpright", "godright",  "throwright"};
constexpr std::array<std::string_view, 6> kLeftLabels = {"lhalt",    "fastleft", "leftattack",
                                                         "bumpleft", "godleft",  "throwleft"};
}  // namespace

void Character::show(std::string_view label) {
    if (currentLabel() != label) gotoAndStop(label);
}

// A label found in neither list makes facesRight and facesLeft both false, so neither can stand
// for the negation of the other.
bool Player::facesRight() const {
    std::string label = currentLabel();
    return std::find(kRightLabels.begin(), kRightLabels.end(), label) != kRightLabels.end();
}

bool Player::facesLeft() const {
    std::string label = currentLabel();
    return std::find(kLeftLabels.begin(), kLeftLabels.end(), label) != kLeftLabels.end();
}

}  // namespace perky_pemma
