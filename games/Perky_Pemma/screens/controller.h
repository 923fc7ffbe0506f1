#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/Perky_Pemma/rules/level_tables.h"
#include "games/Perky_Pemma/rules/slots.h"
#include "games/Perky_Pemma/screens/characters.h"
#include "runtime/core/object.h"
#include "runtime/events/event.h"
#include "runtime/geom/geom.h"
#include "runtime/store/local_store.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/timer.h"

namespace rt {
class Container;
class Stage;
}  // namespace rt

namespace perky_pemma {

class mc_game_1;  // NOLINT: design name

/// The lane-running game's one rules object: made by the game clip on its frame 7, it plays any
/// number of levels. It is an rt::Object only so that its handlers and timers have an owner;
/// everything it drives is reached through the game clip, and its input and per-frame steps are
/// registered on the stage and on the characters.
class Controller : public rt::Object, public rules::LevelTables {
public:
    static constexpr int totalLevels = rules::kLevelCount;
    static constexpr double sWidth = 1024;
    static constexpr double laneHeight = 61;
    static constexpr double widthPerPlayer = rules::kWidthPerPlayer;
    static constexpr double followersSlot = rules::kFollowersSlot;
    static constexpr double teacherSpeed = 3;
    static constexpr double geekSpeed = 7;
    static constexpr double guySpeed = 2;
    static constexpr double cheerSpeed = 3;
    static constexpr double promSpeed = 2;
    static constexpr double famousFourSpeed = 2;
    static constexpr double specialBoySpeed = 2;
    static constexpr double playerSpeed = 12;
    static constexpr int scorePerFollower = 200;
    static constexpr int fullHeart = 11;
    static constexpr int normalDecrement = 10;

    Controller(mc_game_1& game, rt::Stage& stage);
    ~Controller() override;

    // Level start (controller.cpp).
    void initSharedData();
    void initGame();
    /// Starts a level (1 to 5; any other number is ignored).
    void initLevel(int levelNum);
    void startLevel(int levelNum);
    void playPauseGame();
    void hideInst();
    void createFollowersSlots();
    void fillSlotsArray();
    void resetAllSpeed();
    void resetTeachersSpeed();
    void resetGeekSpeed();
    void resetGuySpeed();
    void resetCheerSpeed();
    void resetPromSpeed();
    void resetFamousFourSpeed();
    void resetSpecialBoySpeed();
    /// The next level becomes playable in "smo", unflushed.
    void unlockNextLevel();
    void showLevelSelection();
    void onLevelSelect(int level);

    // Input (controller_input.cpp).
    void addKeyBoardEvent();
    void removeKeyBoardEvent();
    void onMouseDown(rt::PointerEvent& press);
    void onMouseMove(rt::PointerEvent& move);
    void onMouseUP();  // NOLINT: design name
    void onSwipe(rt::SwipeEvent& swipe);
    void navigatePlayer();
    /// The level's teardown: clears levelRunning, then unhooks the heroine, her dodge, the steering, the
    /// guys, the flirt's release, the input, the clock, the other walkers, and a duel's bar last.
    void removeAllListener();

    // The heroine and the hallway (controller_player.cpp).
    void createPlayer();
    void addPlayerOnEnterFrame();
    void movePlayer();
    void movePlayerLeftOrRight();
    void dodgeTeacherAndGeeks();
    void backToOriginalPosition();
    [[nodiscard]] bool playerAwayFromGeek() const;

    // Followers (controller_followers.cpp).
    void attachGuyBehindPlayer(Walker& guy);
    void arrangeFollowersArray(bool flag);
    void arrangeAllFollowersArray(bool flag, std::string_view side);
    void arrangeOldFollower(Follower& follower, bool flag, std::string_view side);
    void animateRecentFollower(Follower& follower);
    void arrangeYPositionOfFollower();
    void moveToYPosition(Follower& follower);
    void haltFollowers();

    // Walkers: making them (controller_walkers.cpp) and their per-frame steps (controller_walk.cpp).
    void createTeacher();
    void createGeeks();
    void createHotGuys(int totalHot, bool isKilled);
    void createPromQueen();
    void createCheerLeaders(int cheerNum, bool isKilled);
    void createFamousFourGroup();
    void checkWhereToPlaceHotGuy(Walker& hotguy);
    void checkWhereToPlaceCheer(Walker& cheer);
    /// Hot guys and the special boy take no presses, so a press on them reaches what lies below.
    void addMouseEvent(Walker& guy);
    void manageScaling(Walker& walker, double scale);
    void createTeacherMovement(Walker& w);
    void createGeekMovement(Walker& w);
    void createGuyMovement(Walker& w);
    void createPromQueenMovement(Walker& w);
    void createCheerMovement(Walker& w);
    void createFamousFourMovement(Walker& w);
    void createSpecialBoyMovement(Walker& w);
    void moveTeacher(rt::Event& frame);
    void moveGeek(rt::Event& frame);
    void moveGuy(rt::Event& frame);
    void movePromQueen(rt::Event& frame);
    void moveCheer(rt::Event& frame);
    void moveFamousFour(rt::Event& frame);
    void moveSpecialBoy(rt::Event& frame);
    /// The random-turn test with its two counters.
    void changeDirection(Walker& element, int counter1, int counter2);
    /// A forced turn; none for a walker in a duel, thrown, won or lost.
    void changeDirection(Walker& element);
    void moveToCustomDirection(Walker& element, Walker& target);

    // Flirting, the duel and the bumps, as far as steering and the teardown need them: the handlers
    // the level registers and unhooks, the closest guy for the hint, and the flirt line that a dodge
    // draws again (controller_flirt.cpp, controller_duel.cpp, controller_bump.cpp).
    void attackHotGuy();
    void leaveHotGuy();
    void leaveHotGuyAfterMinigame();
    void stopAttack();
    /// A guy won (isHeart) or taken by the rival girls; nothing once the level has been torn down.
    void playDeathAnimation(Walker& guy, bool isHeart);
    void decrementPlayerEnergy(rt::Event& frame);
    [[nodiscard]] Walker* getClosestGuy() const;
    [[nodiscard]] double DistanceTwoPoints(double x1, double x2, double y1, double y2) const;  // NOLINT: design name
    void createPlayerLaserShot(rt::Clip& layer);
    void clearPlayerLaserShot(rt::Clip& layer);
    // Bonus hearts and god mode (controller_energy.cpp).
    void createBonusHeart(Walker& guy);
    void startHeartMotion(rt::Event& frame);
    void increaseEnergy();
    void startGodMode();
    // The duel (controller_duel.cpp, controller_duel_end.cpp).
    void checkToAttack(Walker& attacker);
    void createOtherGirlsAttack();
    void startMiniGame();
    void attachMiniGameBar();
    void startMiniWarWithCheerLeader(double interval);
    void deductMinigameBar();
    void incrementBar();
    void outThrowOpponent();
    void resetClick();
    void takeGuyAndVanish(rt::Clip& bar);
    void throwPlayer();
    void createIndependentHotGuy(Walker& currTarget);
    void stopMinigame();
    void throwCheerLeader(Walker& cheer);
    void createCheerLaserShot(rt::Clip& mc, Walker& cheer);
    void clearCheerLaserShot(rt::Clip& mc);
    // Bumps (controller_bump.cpp).
    void checkCollisionWithPlayer(Walker& walker);
    void removeFollowersWhenHitWithTeacher();
    void removeFollowersWhenHitWithGeek();
    // The level end's steps (controller_level_end.cpp).
    void removeAssets();
    void showGameLoseScreen();

    // The level clock and the level end (controller_clock.cpp, controller_level_end.cpp).
    void startTimer(int time);
    void decrementTime(rt::Event& tick);
    [[nodiscard]] int getMinutes(int secs) const;
    [[nodiscard]] std::string getSeconds(int mins, int secs) const;
    [[nodiscard]] double findFactor(int time) const;
    void timeOver();
    void stopTimer();
    void checkForLevelComplete();
    void checkForWinLoose(rt::Event& tick);
    void showLevelWinScreen();
    void showGameWinScreen();
    /// The energy bar's loss: lostBy "energy", the teardown, the lanes cleared, the lose screen; no event.
    void endLevelByEnergy();
    // Navigation (controller_navigation.cpp): nothing while a level runs or a level select or tutorial is open.
    void playNextLevel();
    void restartLevel();
    void showTutorial();
    [[nodiscard]] bool navigationBlocked() const;
    // The two pop-ups as the bump and the first cheerleader duel open them (controller_popups.cpp).
    void showCaughtPopUp(std::string_view who);
    void showMiniGamePopUp();
    std::unique_ptr<rt::Timer> winLooseTimer;  // the 50 ms between the clock's end and the judgement

    // Helpers that the timeline clips and screens use.
    [[nodiscard]] mc_game_1& game() const { return game_; }
    [[nodiscard]] rt::Stage& stage() const { return stage_; }
    /// A child of the game clip by dotted path ("mc_hud.btn_pause.btn").
    [[nodiscard]] rt::Clip* clip(std::string_view path) const;
    [[nodiscard]] rt::Clip* laneClip(rules::Lane lane) const;
    [[nodiscard]] rt::Clip* school() const { return clip("mc_school"); }
    [[nodiscard]] double schoolX() const;
    [[nodiscard]] double schoolW() const;
    /// Takes a character (or a bar) out of its layer; it stays readable through its lists until the next level start.
    void takeOff(rt::DisplayObject& character);
    /// Every listed walker whose step the scroll corrects: the queen, the special boy, then the lists.
    [[nodiscard]] std::vector<Walker*> scrollingWalkers() const;
    [[nodiscard]] int levelCount(const rules::LevelTable& table) const { return rules::forLevel(table, currentLevel); }
    void sendServiceEvent(std::string_view type);
    /// Shows the hint clip on a frame (1 the flirt hint, 2 the god-mode hint) and hides it 3000 ms later.
    void showHint(int frame);
    /// The driver's `fixture place KIND X LANE left|right`: one more walker of that kind at that
    /// hallway x, walking with the others (not counted against the level's totals).
    bool placeWalker(const std::vector<std::string>& args, std::string& error);

    // State, read and written by the timeline clips and screens as well.
    int currentLevel = 1;
    int score = 0;
    int target = 0;
    int currentLevelTime = 0, currentLevelTimeLeft = 0;
    std::unique_ptr<rt::Timer> levelTimeObj;
    rt::Ref<Player> player;
    rt::Ref<Walker> promQueen, specialBoy;
    std::vector<rt::Ref<Walker>> geeksArray, teachersArray, hotGuysArray, cheerLeadersArray, famousFourArray;
    std::vector<rt::Ref<Follower>> followerArray;  // oldest first
    int totalGeeks = 0, totalHotGuys = 0, totalTeachers = 0;
    int totalPromQueenCreated = 0, totalCheerCreated = 0;
    bool canCreatePromQueen = false, canCreateCheerLeader = false;
    int hotTypeNum = 0, lastKilledType = 0;
    int coorFlag = 0;
    double schoolWidth = 0;
    rules::SpawnSlots slotsArray;
    rules::FollowerSlots followerSlotArray;
    rt::Ref<Walker> currentGuyTarget;
    bool isAttacking = false;
    bool _canFlirt = true;  // NOLINT: design name
    int energyGained = fullHeart;
    bool isMiniGameStarted = false;
    std::unique_ptr<rt::Timer> decrementTimer;
    bool canClick = false;
    int miniGameClickCount = 0, minigameCounter = 0, normalIncrement = 0;
    int cheerMiniPopupCount = 0;
    bool gamePaused = false, pausedForMiniGame = false;
    bool hasCrashed = false;
    std::string lostBy;
    int dodgeCounter = 0;
    std::unique_ptr<rt::Timer> dodgeTimer;
    std::optional<rt::Point> downPoint;
    double refMouseX = 0;
    bool showedOnce = false, godModeAni = false, throwAni = false;
    rt::LocalStore* SOData = nullptr;  // NOLINT: design name; the movie owns the store
    /// Set by initLevel, cleared as the teardown begins: the handlers the teardown leaves
    /// registered (the flirt press, the duel tap, the pause button) do nothing while it is clear.
    bool levelRunning = false;

private:
    Walker* makeWalker(std::string_view className, rules::WalkerType type, rules::Lane lane, double ownSpeed);
    void setDirection(Walker& w, rules::Towards towards);
    void turn(Walker& w);
    void applyBound(Walker& w);
    void fadeStep(Walker& w, const rt::Handler& step);
    void showWalkingLabel(Walker& w);
    /// Runs the paused early exit of a walker's step; true when the step must stop there.
    bool pausedStep(Walker& w);
    void setWalkerSteps(double shift);
    void setWalkersOwnSteps();
    void checkToCreateRivals();
    [[nodiscard]] bool queensEndOutOfSight() const;
    int coin();
    double draw();
    [[nodiscard]] rt::Clip* energyBar() const { return clip("mc_hud.energybar"); }
    void clearAllLaserLayers();
    void releaseRivals();
    void showFollowerCount();
    /// The heroine back to her label from before the flirt, unless the transformation has replaced it.
    void restoreHeroineLabel();
    void endDuelInput();

    mc_game_1& game_;
    rt::Stage& stage_;
    std::vector<std::unique_ptr<rt::DisplayObject>> offLane_;  // characters taken off, kept for their records
    rt::TimerHandle hintDelay_;
};

}  // namespace perky_pemma
