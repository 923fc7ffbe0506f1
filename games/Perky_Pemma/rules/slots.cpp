/*
 * Keeps an ordered list of start positions that shrinks as they are handed out; fill must run
 * first, and the public takers check for an empty list before they call take.
 */
#include "games/Perky_Pemma/rules/slots.h"

#include <algorithm>
#include <cmath>

#include "games/Perky_Pemma/rules/hallway.h"

namespace perky_pemma::rules {

void SpawnSlots::fill(double schoolWidth) {
    slots_.clear();
    // W = 6144 gives floor(5120 / 50) = 102 slots, the last at 5612; a width below 1074 gives
    // none.
    int n = static_cast<int>(std::floor((schoolWidth - kScreenWidth) / kWidthPerPlayer));
    for (int i = 0; i < n; ++i) slots_.push_back(kScreenCentre + kWidthPerPlayer * (i + 1));
}

std::optional<double> SpawnSlots::takeAt(double u) {
    if (slots_.empty()) return std::nullopt;
    auto index = static_cast<size_t>(std::floor(std::clamp(u, 0.0, 1.0) * static_cast<double>(slots_.size())));
    // A draw of u = 1 yields size(), one past the end, so the index is capped.
    return take(std::min(index, slots_.size() - 1));
}

std::optional<double> SpawnSlots::takeFirst() {
    if (slots_.empty()) return std::nullopt;
    return take(0);
}

std::optional<double> SpawnSlots::takeLast() {
    if (slots_.empty()) return std::nullopt;
    return take(slots_.size() - 1);
}

std::optional<double> SpawnSlots::take(size_t index) {
    double v = slots_[index];
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
    return v;
}

}  // namespace perky_pemma::rules
