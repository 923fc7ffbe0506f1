/*
 * Keeps the balance of a tap duel: taps count only after clash() and lower the power, while gain()
 * raises it and alone reports a win or a loss.
 */
#include "games/mighty_beau/rules/power_duel.h"

#include <algorithm>
#include <cmath>

#include "games/mighty_beau/rules/level_table.h"

namespace mighty_beau::rules {

PowerDuel::PowerDuel(int kind, int levelIndex)
    : kind_(std::clamp(kind, 1, 5)), tapValue_(levelRow(levelIndex).movespeed) {}

void PowerDuel::clash() {
    power_ = kClashPower;
    clashed_ = true;
}

PowerDuel::Outcome PowerDuel::gain() {
    power_ += kGain;
    if (power_ >= 1 || (strong() && power_ >= 0.95)) return Outcome::Lost;
    if (power_ <= 0) return Outcome::Won;
    return Outcome::None;
}

bool PowerDuel::tap() {
    if (!clashed_ || power_ <= 0) return false;
    power_ -= tapValue_;
    return true;
}

double PowerDuel::clashPoint(double girlX) const { return kLineX - std::abs(kLineX - girlX) * power_; }

int PowerDuel::faceFrame() const {
    double left = 1 - power_;
    if (left >= 0.2) return 0;
    // With 0.125 left, ceil(12.5) is 13 and the frame is 7; just under 0.2 the sum gives 0, which
    // max lifts to 1 because 0 means not shown.
    return std::max(1, 20 - static_cast<int>(std::ceil(left * 100)));
}

double rounded(double x) { return std::floor(x + 0.5); }

}  // namespace mighty_beau::rules
