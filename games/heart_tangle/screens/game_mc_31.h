#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/heart_tangle/rules/play_rules.h"
#include "runtime/store/local_store.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/timer.h"
#include "runtime/timeline/clip.h"

namespace heart_tangle {

/// The game clip: all game state, and as labelled frames the level select, the three levels and
/// the two end screens. A level's timers, delayed calls and per-frame test are owned by that level
/// frame's hold area, so they end with the frame.
class game_mc_31 : public rt::Clip {  // NOLINT: design name
public:
    static constexpr std::string_view kClassName = "game_mc_31";

    game_mc_31(rt::Movie& movie, const rt::ClipDef* def);
    ~game_mc_31() override;

    // Flow.
    int level = 1;
    int life = 1;
    rt::LocalStore* sharedData = nullptr;

    // Play.
    bool Press = false;  // NOLINT: design name
    int kissCnt = 0;
    int timerCnt = 0;
    int showtime = 0;
    std::vector<int> timerArr;
    std::vector<int> time;
    int val = 0;
    int obs = 1;
    rt::Ref<rt::Clip> mc;
    bool levelOver = false;
    bool bonusActivity = false;
    bool fisrtObstacle = true;  // NOLINT: design spelling
    int planeFrm = 1;
    /// Set by the first of gameComplete and gameOver; the other then does nothing.
    bool levelEnded = false;
    bool winPlayed = false, losePlayed = false;  // each end animation starts at most once a level

    // Passion.
    int bonusId = 1;
    bool firstBonus = true;
    std::unique_ptr<rt::Timer> clockTimer;
    rt::TimerHandle bonusTimeOut;
    rt::TimerHandle passionTimeout;

    // The level's other timed work.
    rt::TimerHandle clockInterval;  // the level clock, every 1000 ms
    std::unique_ptr<rt::Timer> barTimer;
    rt::TimerHandle hintTimeout, passionHintTimeout;

    void init(int minGap, int maxGap);
    [[nodiscard]] int randRange(int min, int max);
    void coupleDisturb();
    void bonusScore();
    void checkBreakUpBar();
    void checkObs();
    void playerLife();
    void gameComplete();
    void gameOver();
    void goBackOrigin();

    void showPassion();
    void onClockUpdate();
    void onBonus1();
    void onBonus2();
    void endPassion();
    void lvl1Task1Reaction();

    /// Through the outer timeline, when the game clip has one.
    void unlockAchievement(const std::string& key);

    /// A child clip by dotted path; null when the current frame does not hold it.
    [[nodiscard]] rt::Clip* part(std::string_view path) const;
    [[nodiscard]] bool levelShown() const { return part("bonus_mc") != nullptr; }

private:
    // Flow (game_flow.cpp).
    void enterGame();
    void enterInit();
    void enterSelect();
    void onLevelButton(rt::Event& e);
    void enterLose();
    void enterWin();
    void onReplay();
    void onSelect();
    void onNextLevel();
    void onWinReplay();
    void onMoreGames();
    void onRateUs();
    void onAchievements();
    void wireHubButtons(rt::Container& screen);
    void sendService(std::string_view type);
    void logEvent(std::string_view name, const std::string& source = "");
    void goToLevel(int n);

    // Level start and hold (game_play.cpp).
    void enterLevel1();
    void enterLevel2();
    void enterLevel3();
    void onInstructions();
    void startCatchTest();
    void level1Press();
    void level1Release();
    void level2Press();
    void level2Release();
    void level3Release();
    void endHold();
    void planeFlies();
    [[nodiscard]] bool planeResting() const;
    void onClockTick();
    void onBarTick();
    void playWin();
    void playLose();
    void stopLevelWork();
    void showHint(int frame, double ms, rt::TimerHandle& handle);
    [[nodiscard]] rt::DisplayObject* levelOwner() const;

    // Passion (game_passion.cpp).
    void resetItem(const char* item, const char* companion);
    /// After either item's tap: the bonus action runs and the window closes 5000 ms later.
    void bonusTapped();
};

}  // namespace heart_tangle
