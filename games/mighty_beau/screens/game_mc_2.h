#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "games/mighty_beau/rules/level_table.h"
#include "games/mighty_beau/rules/runner_rules.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/timer.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/clip.h"

namespace mighty_beau {

class NL_DocumentClass;

/// A geek walking in from the right; its clip shows its kind.
class Geek : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "geek_mc";
    Geek(rt::Movie& movie, const rt::ClipDef* def);

    int lane = 0;          // the lane it spawned in
    bool swap = false;     // it may still switch lanes
    double dist_m = 300;   // its switch distance
    double currspeed = 0;  // px per frame
};

/// The runner: the play field of every level. The heroine switches lanes, geeks walk in and start
/// power duels, the end scene brings the hunk and his mini-game; level 1 adds a tutorial.
class game_mc_2 : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "game_mc_2";

    game_mc_2(rt::Movie& movie, const rt::ClipDef* def);

    void pauseAll();
    void unPauseAll();
    void reduceHealth();
    void resetAll();
    void playGeek();
    /// One spawn step (the spawn timer's tick and the restart rule).
    void createEnemy();
    void removeGeek(Geek& geek);

    int level = 0;
    int lifes = 0;
    int totallifes = 0;
    bool pauseGame = false;
    int plrCounter = 1;
    int count = 0;
    bool endflag = false, done = false;
    std::vector<rt::Ref<Geek>> enemyarray;
    std::vector<rt::Ref<Geek>> line0, line1, line2;
    int tk = 1;
    bool kissflag = false;
    rt::Ref<Geek> temp_mc;
    int temp_i = -1;
    bool gamepos = false;
    bool showTutorial = false;
    int tuto_Count = 1;
    double oldY = 0;
    rules::SpawnRestart restart;  // noo, no, t1
    rt::Ref<rt::Clip> temp1, temp2, endbg;
    rt::Ref<rt::Clip> player;
    double stagewidth = rules::kStageWidth, stageheight = rules::kStageHeight;
    double enemy_duration = rules::kEnemyDurationMs;
    std::array<double, 3> disto = rules::kDisto;
    std::array<double, 3> playerpos{}, enemypos{}, scalearr{};  // by lane, from the lane table
    double speed = 4;
    int maxCount = 0;
    int geektype = 0;
    double geekSpeed = 0;

    [[nodiscard]] bool spawnTimerRunning() const { return enemyTimer_ && enemyTimer_->running(); }
    [[nodiscard]] bool duelPending() const { return duelStart_.active(); }

private:
    // runner.cpp
    void gameFrame();
    NL_DocumentClass* root() const;
    bool pauseGameNew() const;
    void startSpawnTimer();
    void cancelSpawnTimer();
    void onFrame();
    void moveHeart();
    void moveBackground();
    void makeEndScene();
    void moveEndScene();
    void walkEnded();
    rt::Clip* clip(std::string_view path) const;
    std::vector<rt::Ref<Geek>>& laneList(int lane);

    // runner_geeks.cpp
    void moveGeeks();
    void catchHeroine(Geek& geek, int index);
    void placeInLane(rt::DisplayObject& o, int lane);
    rules::Draw draw();

    // runner_input.cpp
    void onPress(rt::PointerEvent& press);
    void onRelease(rt::PointerEvent& release);
    bool tutorialNext(rt::DisplayObject* target);
    bool tutorialSwipe(double y);
    void changeTutorial();
    void closeTutorialPage();
    void tutorialTriggers(const Geek& geek);
    void moveHeroine(double y);
    [[nodiscard]] bool catchPending() const;

    std::unique_ptr<rt::Timer> enemyTimer_;
    bool pauseCancelledTimer_ = false;
    bool swappedMiddle_ = false;
    rt::TimerHandle duelStart_;
    rt::TimerHandle instDelay_;
    rt::Ref<Geek> next_mc_;  // listed right after the catching geek at the catch
    std::vector<rt::TweenHandle> walk_;
};

}  // namespace mighty_beau
