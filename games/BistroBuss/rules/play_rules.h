#pragma once
#include <array>
#include <span>
#include <string_view>

#include "games/BistroBuss/rules/game_constants.h"

namespace bistrobuss {

/// One level of the restaurant game without its display: the game clock, the kiss button, the score,
/// the lives and the watcher cycle. Ticks, random draws, presses and positions come in as calls;
/// each call answers what the screen has to show. Once the level is won or lost every call is inert.
class PlayRules {
public:
    enum class Press { Ignored, Kiss, Caught };
    /// What a tick of the watcher clock did.
    enum class Step { None, Deferred, Alert, Look, Caught, End };
    enum class PauseEnd { None, Resume, Lost };
    struct Tick {
        bool kissed = false;  // the score rose
        bool won = false;
    };
    /// A window-bound walker grows alert only while x1 < x < x2.
    struct Window {
        double x1, x2;
        [[nodiscard]] bool holds(double x) const { return x > x1 && x < x2; }
    };
    /// A watcher that walks from its place to targetX and back from the dish pick on; its tween is
    /// held in the screen's field _myEnemy followed by tweenField.
    struct Walker {
        std::string_view name;
        double targetX;
        int tweenField;
    };
    struct Catch {
        int watcher = 0;
        int heart = 0;  // the heart that breaks: the lives before the loss
        std::string_view voice;
    };

    static constexpr std::array<int, GameConstants::MAX_LEVELS> _showItems = {3, 4, 4, 4};
    static constexpr std::array<Window, 4> _charPosition_1 = {{{0, 1000}, {50, 440}, {50, 440}, {0, 1000}}};
    static constexpr std::array<Window, 3> _charPosition_2 = {{{0, 1000}, {450, 1000}, {50, 1000}}};
    static constexpr double kWalkSeconds = 5;  // each way

    explicit PlayRules(unsigned level);

    /// The walkers of a level, in the order they start walking.
    [[nodiscard]] static std::span<const Walker> walkers(unsigned level);
    /// Watchers that are no walkers, and walkers that grow alert wherever they are.
    [[nodiscard]] static bool growsAlertAnywhere(unsigned level, int watcher);
    /// The frame of a clip that follows the score: whole part of score × frames ÷ target, kept to 1 … frames.
    [[nodiscard]] static int progressFrame(int score, int totalFrames, int target);

    /// The kissing phase begins: the button answers from now on.
    void startKissing();
    /// A press kisses, or is caught at once while the watcher looks; ignored while the button is off.
    Press press();
    /// Release or the finger leaving the button.
    void release();
    /// One second of the game clock.
    Tick gameTick();
    /// The clock's last tick has passed; true (the level is lost) unless it is over already.
    bool timeUp();

    /// A new watcher cycle with the next pattern entry and a delay in seconds; returns the watcher
    /// clock's tick total.
    int startCycle(int delay);
    /// Tick `count` (from 1) of the watcher clock; `watcherX` is the current watcher's x.
    Step obstacleTick(int count, double watcherX);
    /// The end of the pause after a catch: a new cycle is due, or the last life is gone.
    PauseEnd catchPauseOver();

    [[nodiscard]] unsigned level() const { return _level; }
    [[nodiscard]] int levelTime() const { return _levelTime; }
    [[nodiscard]] int obstacleCount() const { return _obstacleCount; }
    [[nodiscard]] int numLives() const { return _numLives; }
    [[nodiscard]] int targetScore() const { return _targetScore; }
    [[nodiscard]] int currentScore() const { return _currentScore; }
    [[nodiscard]] std::string_view coupleState() const { return _couple_state; }
    [[nodiscard]] std::string_view obstacleState() const { return _obstacleState; }
    [[nodiscard]] int currentObstacle() const { return _currentObstacle; }
    [[nodiscard]] int currentObstacleDelay() const { return _currentObstacleDelay; }
    [[nodiscard]] int cycleTicks() const { return _currentObstacleDelay + _curentObstacleAlertTime + _curentObstacleLookTime; }
    [[nodiscard]] bool flag() const { return _flag; }
    [[nodiscard]] bool buttonEnabled() const { return buttonEnabled_; }
    [[nodiscard]] bool over() const { return won_ || lost_; }
    [[nodiscard]] bool won() const { return won_; }
    /// Seconds used: the level time minus the seconds left, at a win or at the loss of the last life.
    [[nodiscard]] unsigned levelScore() const { return levelScore_; }
    [[nodiscard]] std::string_view loseCause() const { return loseCause_; }
    [[nodiscard]] const Catch& lastCatch() const { return lastCatch_; }

private:
    void caught();
    [[nodiscard]] bool kissing() const { return _couple_state == GameConstants::COUPLE_STATE_KISS; }
    [[nodiscard]] unsigned secondsUsed() const;

    unsigned _level;
    int _levelTime;
    int _obstacleCount;
    int _numLives = GameConstants::kLivesPerLevel;
    int _targetScore;
    int _currentScore = 0;
    std::string_view _couple_state = GameConstants::COUPLE_STATE_IDLE;
    std::string_view _obstacleState = GameConstants::OBSTACLE_STATE_IDLE;
    const std::array<int, GameConstants::kPatternLength>& _currentObstaclePattern;
    size_t _currentObstacleIndex = 0;
    int _currentObstacle = 0;
    int _currentObstacleDelay = 0;
    int _curentObstacleAlertTime = GameConstants::OBSTACLE_ALERT_TIME;
    int _curentObstacleLookTime = GameConstants::OBSTACLE_LOOK_TIME;
    bool _flag = false;  // the kiss button is held
    bool buttonEnabled_ = false;
    bool cycling_ = false;  // a watcher cycle runs (not during a catch pause)
    bool won_ = false, lost_ = false;
    unsigned levelScore_ = 0;
    std::string_view loseCause_;
    Catch lastCatch_;
};

}  // namespace bistrobuss
