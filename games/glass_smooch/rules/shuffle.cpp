/*
 * Runs the shuffle of one level. step() paces the moves, makeMove() draws two slots and swaps
 * their characters in the model, and slideComplete() marks the move complete after its second
 * slide. Each Step::Move must be answered with makeMove() and two slide reports, because step()
 * starts no further move while moveComplete is false.
 */
#include "games/glass_smooch/rules/shuffle.h"

#include <algorithm>
#include <utility>

namespace glass_smooch {

namespace {

// The cap keeps the result at n - 1 even for r = 1; with n = 4, r = 0.99 gives 3.
unsigned draw(double r, unsigned n) { return std::min(static_cast<unsigned>(r * n), n - 1); }

// Consecutive slots, or the first and the last: both boxes point along the ring.
Exchange ringExchange(unsigned m, unsigned n, const std::vector<double>& angle) {
    unsigned last = static_cast<unsigned>(angle.size()) - 1;
    // The closing pair runs from the last slot to the first, so the last slot's heading counts: at
    // level 1, slots 0 and 2 get 60 and -120.
    if (m == 0 && n == last) return {m, n, angle[n] + 180, angle[n]};
    return {m, n, angle[m], angle[m] - 180};
}

}  // namespace

// Clamping keeps every table index in range. _level must stay declared ahead of totalMoves, which
// is computed from it: 12 moves at level 1, 18 at level 4.
Shuffle::Shuffle(unsigned level) : _level(std::clamp(level, 1u, 4u)), totalMoves(10 + 2 * _level) {}

// For slots that are not ring neighbours only their distance counts: at level 3, drawing 2 and 4
// gives slots 0 and 3. Callers must therefore swap the returned slots, not i and j.
Exchange Shuffle::exchangeFor(unsigned level, unsigned i, unsigned j, const std::vector<double>& angle) {
    unsigned m = std::min(i, j), n = std::max(i, j);
    unsigned apart = n - m;
    switch (level) {
        case 2:
            if (apart == 2) return {0, 2, 0, 180};
            break;
        case 3:
            if (apart == 2) return {0, 3, 0, 180};
            if (apart == 3) return {1, 3, 60, -120};
            break;
        case 4:
            if (apart == 2) return {0, 4, 0, 180};
            if (apart == 3) return {1, 4, 60, -120};
            if (apart == 4) return {1, 3, 0, 180};
            break;
        default:
            break;
    }
    return ringExchange(m, n, angle);
}

void Shuffle::begin() {
    angle = _boxRotation[_level - 1];
    _total = boxes() - 1;
}

Shuffle::Step Shuffle::step() {
    if (moveCount >= totalMoves) return Step::Done;
    if (!moveComplete) return Step::Wait;
    // At level 1 nine calls wait and the tenth moves; at level 4 the first call already moves.
    if (++_timer < pauseTime[_level - 1]) return Step::Wait;
    _timer = 0;
    moveComplete = false;
    ++moveCount;
    return Step::Move;
}

Exchange Shuffle::makeMove(double r1, double r2) {
    if (angle.empty()) begin();
    unsigned i = draw(r1, _total + 1);
    unsigned j = draw(r2, _total);  // among the other slots: skip over i
    // With four slots and i = 2, j is drawn from 0 to 2 and a 2 becomes 3, so the two slots always
    // differ.
    if (j >= i) ++j;
    Exchange e = exchangeFor(_level, i, j, angle);
    std::vector<unsigned>& model = _obxChar[_level - 1];
    std::swap(model[e.m], model[e.n]);
    slidesLeft_ = 2;
    return e;
}

void Shuffle::slideComplete(unsigned move) {
    // Without this test a late slide of an earlier move could complete the current one too soon,
    // and a surplus report would wrap the unsigned counter.
    if (move != moveCount || slidesLeft_ == 0) return;
    if (--slidesLeft_ == 0) moveComplete = true;
}

void Shuffle::finish() {
    std::vector<std::string>& entries = _objBox[_level - 1];
    const std::vector<unsigned>& model = characters();
    for (size_t k = 0; k < entries.size() && k < model.size(); ++k) entries[k] = std::to_string(model[k]);
}

unsigned Shuffle::characterIn(unsigned slot) const {
    const std::vector<unsigned>& model = characters();
    return slot < model.size() ? model[slot] : 0;
}

}  // namespace glass_smooch
