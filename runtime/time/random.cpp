/*
 * Draws numbers from the fixed list while one is set, otherwise from the seeded engine, and scales
 * them for whole-number picks.
 */
#include "runtime/time/random.h"

#include <algorithm>
#include <cmath>

namespace rt {

double Random::next() {
    if (!fixed_.empty()) {
        double v = fixed_[std::min(next_, fixed_.size() - 1)];
        if (next_ < fixed_.size()) ++next_;
        // A listed 1 becomes the largest double below 1, which keeps the range half open.
        return std::clamp(v, 0.0, std::nextafter(1.0, 0.0));
    }
    return std::generate_canonical<double, 53>(engine_);
}

int Random::below(int n) {
    if (n <= 0) return 0;
    return std::min(static_cast<int>(next() * n), n - 1);
}

}  // namespace rt
