/*
 * Runs one level as a state machine driven by two clocks and the kiss button. gameTick() counts
 * the time down and scores while the couple kisses; startCycle() and obstacleTick() take a watcher
 * from idle through alert to look. Where a kiss meets the look, press() and obstacleTick() both go
 * through caught(), which halts the cycle until catchPauseOver() answers; after Resume the caller
 * has to start a new cycle. Once won_ or lost_ is set, over() blocks further scoring, presses and
 * watcher steps.
 */
#include "games/BistroBuss/rules/play_rules.h"

#include <algorithm>

namespace bistrobuss {

namespace {

using C = GameConstants;

constexpr std::array<PlayRules::Walker, 3> kWalkers1 = {{{"enemy_2", 0, 1}, {"enemy_3", 1000, 2}, {"enemy_4", 1000, 3}}};
constexpr std::array<PlayRules::Walker, 2> kWalkers2 = {{{"enemy_2", 0, 1}, {"enemy_3", 800, 2}}};
// This one walks but never watches: level index 3 has two watchers, and its pattern holds only 1
// and 2.
constexpr std::array<PlayRules::Walker, 1> kWalkers3 = {{{"enemy_3", 0, 1}}};

unsigned clampLevel(unsigned level) { return std::min(level, C::MAX_LEVELS - 1); }

}  // namespace

// _level is declared first and so initialised first; the table lookups after it rely on the
// clamped value (7 becomes 3).
PlayRules::PlayRules(unsigned level)
    : _level(clampLevel(level)),
      _levelTime(C::LEVEL_TIME[_level]),
      _obstacleCount(C::OBSTACLE_ENEMIES[_level]),
      _targetScore(C::LEVEL_TARGET[_level]),
      _currentObstaclePattern(C::OBSTACLE_PATTERNS[_level]) {}

std::span<const PlayRules::Walker> PlayRules::walkers(unsigned level) {
    switch (level) {
        case 1: return kWalkers1;
        case 2: return kWalkers2;
        case 3: return kWalkers3;
        default: return {};
    }
}

// The window test in obstacleTick() is left for watchers 2 and 3 of level index 1 and watcher 2 of
// level index 2.
bool PlayRules::growsAlertAnywhere(unsigned level, int watcher) {
    if (level == 1) return watcher == 1 || watcher == 4;
    if (level == 2) return watcher == 1 || watcher == 3;
    return true;
}

int PlayRules::progressFrame(int score, int totalFrames, int target) {
    int frames = std::max(totalFrames, 1);
    // A target of zero or less counts as reached, which also keeps the division below from
    // dividing by zero.
    if (target <= 0) return frames;
    // A clip with fewer frames than the target computes 0 for its first points: frame 1 holds them.
    return std::clamp(score * frames / target, 1, frames);
}

void PlayRules::startKissing() {
    if (!over()) buttonEnabled_ = true;
}

PlayRules::Press PlayRules::press() {
    if (over() || !buttonEnabled_) return Press::Ignored;
    _flag = true;
    _couple_state = C::COUPLE_STATE_KISS;
    if (_obstacleState == C::OBSTACLE_STATE_LOOK) {
        caught();
        return Press::Caught;
    }
    return Press::Kiss;
}

void PlayRules::release() {
    if (over() || !buttonEnabled_) return;
    _flag = false;
    _couple_state = C::COUPLE_STATE_IDLE;
}

PlayRules::Tick PlayRules::gameTick() {
    Tick tick;
    if (over()) return tick;
    _levelTime = std::max(_levelTime - 1, 0);
    // Only the state at the tick counts, so a tap between two ticks scores nothing. Time also runs
    // during a catch pause, when the couple is idle.
    if (!kissing()) return tick;
    ++_currentScore;
    tick.kissed = true;
    if (_currentScore >= _targetScore) {
        won_ = tick.won = true;
        // A win at level index 0 with 65 seconds left gives 100 - 65 = 35.
        levelScore_ = secondsUsed();
    }
    return tick;
}

bool PlayRules::timeUp() {
    if (over()) return false;
    lost_ = true;
    loseCause_ = C::LOSE_CAUSE_TIME_UP;
    return true;
}

int PlayRules::startCycle(int delay) {
    _currentObstacleDelay = delay;
    // The pattern outlasts every level; wrapping only keeps an unforeseen long level in bounds.
    _currentObstacle = _currentObstaclePattern[_currentObstacleIndex % _currentObstaclePattern.size()];
    ++_currentObstacleIndex;
    // With a delay of 7 the alert falls on tick 7, the look on tick 9 and the end on tick 13,
    // which is the total returned.
    _curentObstacleAlertTime = C::OBSTACLE_ALERT_TIME;
    _curentObstacleLookTime = C::OBSTACLE_LOOK_TIME;
    _obstacleState = C::OBSTACLE_STATE_IDLE;
    cycling_ = !over();
    return cycleTicks();
}

PlayRules::Step PlayRules::obstacleTick(int count, double watcherX) {
    if (over() || !cycling_) return Step::None;
    if (count == _currentObstacleDelay) {
        if (!growsAlertAnywhere(_level, _currentObstacle)) {
            auto w = static_cast<size_t>(_currentObstacle - 1);
            const Window* window = _level == 1 ? (w < _charPosition_1.size() ? &_charPosition_1[w] : nullptr)
                                               : (w < _charPosition_2.size() ? &_charPosition_2[w] : nullptr);
            // The edges count as outside: at level index 1, watcher 2 standing at x = 440 has to
            // wait.
            if (window && !window->holds(watcherX)) {
                ++_currentObstacleDelay;  // the same test runs at the next tick, and the cycle ends a tick later
                return Step::Deferred;
            }
        }
        _obstacleState = C::OBSTACLE_STATE_ALERT;
        return Step::Alert;
    }
    if (count == _currentObstacleDelay + _curentObstacleAlertTime) {
        _obstacleState = C::OBSTACLE_STATE_LOOK;
        // Catches a kiss that is already running when the look begins; one begun later in the look
        // is caught by press().
        if (kissing()) {
            caught();
            return Step::Caught;
        }
        return Step::Look;
    }
    if (count == cycleTicks()) {
        _obstacleState = C::OBSTACLE_STATE_IDLE;
        cycling_ = false;
        return Step::End;
    }
    return Step::None;
}

PlayRules::PauseEnd PlayRules::catchPauseOver() {
    if (over() || _obstacleState != C::OBSTACLE_STATE_CATCH) return PauseEnd::None;
    // caught() has already taken the life, so zero here means that the pause after the third catch
    // has ended.
    if (_numLives > 0) {
        _obstacleState = C::OBSTACLE_STATE_IDLE;
        buttonEnabled_ = true;
        return PauseEnd::Resume;
    }
    lost_ = true;
    levelScore_ = secondsUsed();
    loseCause_ = C::LOSE_CAUSE_BUSTED;
    return PauseEnd::Lost;
}

void PlayRules::caught() {
    auto w = static_cast<size_t>(_currentObstacle - 1);
    const auto& voices = C::SOUNDS[_level];
    // Filled before the life is taken: the first catch records heart 3 and leaves two lives.
    lastCatch_ = {.watcher = _currentObstacle, .heart = _numLives, .voice = w < voices.size() ? voices[w] : ""};
    --_numLives;
    _obstacleState = C::OBSTACLE_STATE_CATCH;
    // The press flag goes with the kiss, so a finger still down after the pause kisses only when pressed again.
    _flag = false;
    _couple_state = C::COUPLE_STATE_IDLE;
    buttonEnabled_ = false;
    cycling_ = false;
}

unsigned PlayRules::secondsUsed() const { return static_cast<unsigned>(C::LEVEL_TIME[_level] - _levelTime); }

}  // namespace bistrobuss
