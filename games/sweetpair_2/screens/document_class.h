#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/sweetpair_2/rules/board_constants.h"
#include "games/sweetpair_2/rules/runs.h"
#include "kit/host/host.h"
#include "runtime/geom/geom.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/timer.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/clip.h"

namespace rt {
class LocalStore;
class PointerEvent;
}  // namespace rt

namespace sweetpair_2 {

class Piece;
class QVXGameOver;  // the lane-running module's end overlay; this module only keeps a slot for one

/// The module root: every screen is a labelled frame of its timeline, and the board of the level
/// being played lives here too (its piece grid, counters, per-frame settling and countdown).
class DocumentClass : public rt::Clip, public kit::ModuleRoot {
public:
    static constexpr std::string_view kClassName = "DocumentClass";
    DocumentClass(rt::Movie& movie, const rt::ClipDef* def);
    ~DocumentClass() override;

    void setPackageClass(kit::Host* host) override;
    /// The module file has loaded: gesture input, the store opened, then the title.
    void onLoadComplete();
    /// Passes the key to the host when one is set, else drops it.
    void unlockAchievement(const std::string& key);
    /// Starts the end timer of t seconds; type and opt are only kept.
    void doGameOver(const std::string& type, bool opt, double t);
    void startsweetpair(int level);

    /// Test and script fixture: the running level's pieces take these 72 types, row by row from the
    /// top, each row left to right. False (nothing changed) without a running board or with a type
    /// outside 1 to 9.
    bool fixtureBoard(const std::vector<int>& types);
    /// The types of the board as they stand.
    [[nodiscard]] rules::Types boardTypes() const;

    kit::Host* _pkgObj = nullptr;  // NOLINT: names kept from the game's design
    int currentLevel = 0;
    rt::LocalStore* sharedData = nullptr;
    unsigned timeCounter = 0;
    unsigned timeMaxCounter = 0;
    std::string gameOverType;
    bool gameOverOption = false;
    rt::Ref<QVXGameOver> customGameOver;

    // The board of the level being played.
    std::array<std::array<rt::Ref<Piece>, rules::maxRows>, rules::maxCols> grid;
    int gamelevel = 0;
    int timeLeft = rules::kLevelTime;
    int lovemeterpoint = 0;
    bool gameCompleteStatus = false;
    int nextActionCounter = 0;
    std::optional<int> kisstime;  // unset until the first touch after the module started
    bool removedfirst = false;
    bool bonusStatus = false;
    int blockadded = 0;
    int fixrow1 = -1, fixcol1 = -1, fixrow2 = -1, fixcol2 = -1;  // -1: no such fixed cell
    bool isDropping = false;
    bool isSwapping = false;
    bool madeMove = false;
    rt::Ref<Piece> firstPiece;
    rt::Point startPoint;
    rt::Ref<rt::Clip> gameSprite;
    std::unique_ptr<rt::Timer> countdownTimer;

private:
    void sendServiceEvent(std::string_view type);
    void logEvent(const std::string& name, const std::string& source = {});
    void wire(std::string_view child, const rt::Handler& handler);
    void restartMusic(std::string_view link);
    void flushStore();

    void introFrame();
    void selectionFrame();
    void runGameFrame();
    void levelUpFrame();
    void loseFrame();
    void winFrame();
    void wireEndButtons();

    void onIntroContinue();
    void onSelect(rt::PointerEvent& e);
    void onNextLevel();
    void onPlayAgain();
    void onLevelSelect();
    void onMoreGames();
    void onRateUs();
    void onAchievements();
    void countFrames();

    // The board (board.cpp).
    Piece* addPiece(int col, int row);
    void setUpGrid();
    [[nodiscard]] std::vector<std::vector<rt::Ref<Piece>>> lookForMatches() const;
    void movePieces();
    void startMove(Piece& piece, rt::Prop prop, double to);
    void findAndRemoveMatches();
    void removePiece(Piece& piece, int& passCount);
    void affectAbove(const Piece& piece);
    void addNewPieces();
    void makeSwap(Piece& p1, Piece& p2);
    void exchange(Piece& p1, Piece& p2);
    void swapBack(rt::Ref<Piece> p1, rt::Ref<Piece> p2);
    [[nodiscard]] bool holdsOwnCell(const Piece& piece) const;
    void onCountdown();
    void onPiecePress(rt::PointerEvent& e);
    void onStageMove(rt::PointerEvent& e);
    void onStageRelease(rt::PointerEvent& e);
    bool trySwipe(rt::Point p);
    void endTouch();
    void endLevel();
    void levelWon();
    void levelLost();
    void showCouple(int frame);
    void showTime(int seconds);
    [[nodiscard]] rt::Clip* playClip(std::string_view name) const;

    std::vector<rt::TimerHandle> swapBacks_;  // pending swap-backs of this level
};

}  // namespace sweetpair_2
