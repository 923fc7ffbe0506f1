#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "games/BistroBuss/rules/play_rules.h"
#include "kit/screens/base_screen.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/timer.h"
#include "runtime/time/tweens.h"

namespace bistrobuss {

/// One level of play: the menu, the serving, then kissing against the watcher cycle until the win or
/// lose screen opens. Its rules live in PlayRules; this class binds them to the level clip. The timers,
/// delayed calls and walker tweens are owned by the screen, so none of them runs once it has left.
class GameScreen : public kit::BaseScreen {
public:
    explicit GameScreen(rt::Movie& movie);
    ~GameScreen() override;

protected:
    void initialize() override;

private:
    static constexpr std::string_view kKissGroup = "kiss";  // the kiss button's listeners, off during a catch pause

    // Menu, serving and the start of kissing (game_screen.cpp).
    void onDish(rt::Event& click);
    void onMenuDisplay();
    void onMenuEnd();
    void startKissing();
    void showDish(rt::Clip* holder);
    void onKissPress();
    void onKissRelease();
    void onPointerMove(rt::Event& move);
    void onGameTick();
    void onGameComplete();
    void drawKiss();
    void onWineBottle();
    void onLemon();
    void showWin();
    void showLose();

    // The watcher cycle, catches and walkers (game_screen_watchers.cpp).
    void startCycle();
    void onObstacleTick();
    void onCaught();
    void onCatchPauseOver();
    void showHintOnce();
    void startWalkers();
    void walkLeg(int field);
    [[nodiscard]] bool stopsWalking(int watcher) const;  // a walker that halts while it watches
    void pauseWalk(int watcher);
    void resumeWalk(int watcher);
    rt::TweenHandle& walkTween(int field);

    [[nodiscard]] rt::Clip* levelClip() const { return level_.get(); }
    [[nodiscard]] rt::Clip* watcherClip(int watcher) const;
    [[nodiscard]] rt::Clip* kissClip() const;  // the couple's `mc` while it kisses

    struct Walk {
        rt::Ref<rt::Clip> walker;
        double homeX = 0, targetX = 0;
        bool outward = true;
    };

    std::unique_ptr<PlayRules> rules_;
    rt::Ref<rt::Clip> level_;
    int _itemId = 0;          // the picked dish; 0 until a pick
    bool _shineFlag = false;  // the shine and the bottle are still to come
    bool _canAdd = false;     // the lemon takes a press until the next kissing tick
    bool showedOnce = false;  // the hint's first-alert showing
    std::unique_ptr<rt::Timer> _gameTimer;
    std::unique_ptr<rt::Timer> _obstacleTimer;
    rt::TweenHandle _myEnemy1, _myEnemy2, _myEnemy3;
    std::array<Walk, 3> walks_;
    rt::TimerHandle pause_, hintHide_;
};

}  // namespace bistrobuss
