/*
 * Runs one level as plain state: startPlay() sets the clock, place() adds bubbles, tap() removes
 * one and applies its colour's effect, and update() grows the rest and decides the end. Since
 * update() alone sets the end, a tap that reaches the target or takes the last life has its result
 * at the next update.
 */
#include "games/smooch_odyssey/rules/play_rules.h"

#include <algorithm>
#include <cmath>

namespace smooch_odyssey {

namespace {
using C = GameConstants;
// Growth sums steps of 0.7 px; a bubble that has reached full size within rounding has reached it.
constexpr double kSizeTolerance = 1e-9;
}  // namespace

// _level is declared first, so the tables are indexed with the clamped value; level 7 plays as
// index 4.
PlayRules::PlayRules(unsigned level)
    : _level(std::min(level, C::MAX_LEVELS - 1)),
      _targetScore(C::LEVEL_TARGET[_level]),
      _maxBubbleCount(C::MAX_BUBBLES[_level]) {}

bool PlayRules::canSpawn() const {
    return end_ == End::None && static_cast<int>(_bubbles.size()) < _maxBubbleCount;
}

Colour PlayRules::spawnColour(double r) const {
    bool blackShown = std::any_of(_bubbles.begin(), _bubbles.end(), [](const Bubble& b) { return b.colour == Colour::Black; });
    return r < C::kBlackChance && !blackShown ? Colour::Black : Colour::Pink;
}

std::vector<int> PlayRules::allowedSpots() const {
    std::vector<int> spots;
    for (int i = 0; i < static_cast<int>(C::POSITIONS.size()); ++i) {
        bool taken = std::any_of(_bubbles.begin(), _bubbles.end(), [i](const Bubble& b) { return b.spot == i; });
        // The last spot placed is skipped even once its bubble is gone, so two bubbles in a row
        // never share one.
        if (!taken && _latestPosition != i) spots.push_back(i);
    }
    return spots;
}

std::optional<PlayRules::Bubble> PlayRules::place(Colour colour, double r) {
    if (end_ != End::None) return std::nullopt;
    std::vector<int> spots = allowedSpots();
    if (spots.empty()) return std::nullopt;
    // With 17 spots allowed, r = 0.5 gives 8.5 and so entry 8; r = 1 gives 17, which the min below
    // turns into 16.
    auto at = static_cast<size_t>(std::clamp(r, 0.0, 1.0) * static_cast<double>(spots.size()));
    Bubble bubble{.id = nextId_++, .colour = colour, .spot = spots[std::min(at, spots.size() - 1)]};
    _latestPosition = bubble.spot;
    _bubbles.push_back(bubble);
    return bubble;
}

PlayRules::Update PlayRules::update(int64_t nowMs) {
    Update out;
    if (end_ != End::None) return out;
    out.steps = nowMs > _lastUpdate ? static_cast<int>((nowMs - _lastUpdate) / C::kUpdateTime) : 0;
    // Only whole steps are taken off: after 100 ms two steps run and 20 ms wait for the next call.
    _lastUpdate += static_cast<int64_t>(C::kUpdateTime) * out.steps;
    // At 1 px per step the 70 px from 50 to 120 take 2.8 s; at the purple power's 0.7 px they take
    // 4 s.
    double growth = (C::BUBBLE_DEFAULT_GROWTH + _bonusGrowth) * out.steps;
    std::vector<Bubble> snapshot = _bubbles;  // bursts leave the list while it is walked
    for (const Bubble& b : snapshot) {
        auto it = std::find_if(_bubbles.begin(), _bubbles.end(), [&](const Bubble& o) { return o.id == b.id; });
        if (it == _bubbles.end()) continue;
        it->size += growth;
        if (it->size < C::BUBBLE_MAX - kSizeTolerance) continue;
        out.burst.push_back(*it);
        if (it->colour == Colour::Pink) loseLife();
        _bubbles.erase(it);
    }
    // The score is tested first, so reaching the target wins even if the last life goes in the
    // same update.
    if (_currentScore >= _targetScore) end_ = End::Won;
    else if (_numLives == 0) end_ = End::Lost;
    out.end = end_;
    return out;
}

std::optional<PlayRules::Bubble> PlayRules::tap(uint64_t id) {
    if (end_ != End::None) return std::nullopt;
    auto it = std::find_if(_bubbles.begin(), _bubbles.end(), [&](const Bubble& b) { return b.id == id; });
    if (it == _bubbles.end()) return std::nullopt;
    Bubble b = *it;
    _bubbles.erase(it);
    switch (b.colour) {
        case Colour::Pink: _currentScore += static_cast<unsigned>(std::lround(C::kPinkScore * _bonusScore)); break;
        case Colour::Red: _bonusScore = 2; break;
        case Colour::Purple: _bonusGrowth = C::BUBBLE_SPECIAL_GROWTH; break;
        case Colour::Yellow: ++_numLives; break;
        case Colour::Black: loseLife(); break;
    }
    return b;
}

void PlayRules::endPowers() {
    _bonusScore = 1;
    _bonusGrowth = 0;
}

std::vector<PlayRules::Bubble> PlayRules::clear() {
    std::vector<Bubble> out;
    out.swap(_bubbles);
    return out;
}

unsigned PlayRules::stars() const { return std::min(_numLives, C::kMaxStars); }

int PlayRules::scoreFrame(unsigned score, unsigned target, int frames) {
    if (target == 0) return std::max(frames, 1);
    // 8 of 150 is 5.33 percent and gives frame 6; a score of 0 is lifted to frame 1.
    int f = static_cast<int>(std::ceil(static_cast<double>(score) * 100.0 / target));
    return std::clamp(f, 1, std::max(frames, 1));
}

}  // namespace smooch_odyssey
