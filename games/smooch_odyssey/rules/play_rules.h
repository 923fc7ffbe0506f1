#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "games/smooch_odyssey/rules/game_constants.h"

namespace smooch_odyssey {

/// One level of bubble popping without its display: the bubbles and their growth, the lives, the
/// score, the powers' effects and the level's end. The clock (whole milliseconds), random draws and
/// taps come in as values; each call answers what the screen has to show. Once the level has ended,
/// nothing changes any more.
class PlayRules {
public:
    struct Bubble {
        uint64_t id = 0;  // from 1, in order of placing
        Colour colour = Colour::Pink;
        int spot = 0;     // index into POSITIONS
        double size = GameConstants::BUBBLE_MIN;  // width and height
    };
    enum class End { None, Won, Lost };
    struct Update {
        int steps = 0;
        std::vector<Bubble> burst;  // bubbles that reached full size, in list order
        End end = End::None;
    };

    explicit PlayRules(unsigned level);

    /// Play begins: growth is applied from this moment on.
    void startPlay(int64_t nowMs) { _lastUpdate = nowMs; }
    /// A spawn tick places a bubble only below the level's maximum (every colour counts).
    [[nodiscard]] bool canSpawn() const;
    /// The colour of a spawn tick for a uniform draw r: black below 0.35 while none is on the screen.
    [[nodiscard]] Colour spawnColour(double r) const;
    /// The spots a new bubble may take: free of any bubble, and not the last spot placed.
    [[nodiscard]] std::vector<int> allowedSpots() const;
    /// A new bubble on spot floor(r × allowed), r in [0, 1); none when no spot is allowed or play is over.
    std::optional<Bubble> place(Colour colour, double r);
    /// Grows every bubble by the whole 40-ms steps since the last update (the remainder carries
    /// over); bursts those that reach full size (a pink one costs a life); then ends the level when
    /// the score has reached the target (won) or no life is left (lost).
    Update update(int64_t nowMs);
    /// A tapped bubble bursts with its colour's effect; none for an unknown bubble or after the end.
    std::optional<Bubble> tap(uint64_t id);
    /// Score factor 1, growth bonus 0.
    void endPowers();
    /// The level's end takes every bubble off, with no effect.
    std::vector<Bubble> clear();

    [[nodiscard]] unsigned level() const { return _level; }
    [[nodiscard]] unsigned numLives() const { return _numLives; }
    [[nodiscard]] unsigned targetScore() const { return _targetScore; }
    [[nodiscard]] unsigned currentScore() const { return _currentScore; }
    [[nodiscard]] int maxBubbleCount() const { return _maxBubbleCount; }
    [[nodiscard]] double bonusScore() const { return _bonusScore; }
    [[nodiscard]] double bonusGrowth() const { return _bonusGrowth; }
    [[nodiscard]] std::optional<int> latestPosition() const { return _latestPosition; }
    [[nodiscard]] int64_t lastUpdate() const { return _lastUpdate; }
    [[nodiscard]] const std::vector<Bubble>& bubbles() const { return _bubbles; }
    [[nodiscard]] End end() const { return end_; }
    /// The stars of a win: the lives left, at most 3.
    [[nodiscard]] unsigned stars() const;
    /// The score bar's frame: ceil(score × 100 ÷ target), from 1 to `frames`.
    [[nodiscard]] static int scoreFrame(unsigned score, unsigned target, int frames);

private:
    void loseLife() { _numLives = _numLives > 0 ? _numLives - 1 : 0; }

    unsigned _level;
    unsigned _numLives = GameConstants::kStartLives;
    unsigned _targetScore;
    unsigned _currentScore = 0;
    int _maxBubbleCount;
    std::vector<Bubble> _bubbles;  // in order of appearance
    int64_t _lastUpdate = 0;
    double _bonusScore = 1;
    double _bonusGrowth = 0;
    std::optional<int> _latestPosition;
    uint64_t nextId_ = 1;
    End end_ = End::None;
};

}  // namespace smooch_odyssey
