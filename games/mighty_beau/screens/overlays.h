#pragma once
#include <string_view>

#include "runtime/timeline/clip.h"

namespace mighty_beau {

class NL_DocumentClass;

/// The level select: opens each level whose stored flag is set; a tap on an open level starts it.
class NL_QVXLevelSelect : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "NL_QVXLevelSelect";
    NL_QVXLevelSelect(rt::Movie& movie, const rt::ClipDef* def);

private:
    void onAddedToStage();
    void onLevel(rt::Event& tap);
};

/// What both end overlays share: the level they stand for, the root, and the hub's three buttons.
class EndOverlay : public rt::Clip {
public:
    EndOverlay(rt::Movie& movie, const rt::ClipDef* def);
    [[nodiscard]] int level() const { return level_; }

protected:
    NL_DocumentClass* root() const;
    void wire(std::string_view button, rt::Handler handler);
    void wireHubButtons();
    void replay();
    void toLevelSelect();

    int level_ = 1;

private:
    void onMoreGames();
    void onRateUs();
    void onAchievements();
};

/// The win overlay: records the next level's unlock, sends the level's achievements, offers a
/// replay, the next level (levels 1 to 3; frame 2 is the final win) and the level select.
class NL_QVXLevelWin : public EndOverlay {
public:
    static constexpr std::string_view kClassName = "NL_QVXLevelWin";
    NL_QVXLevelWin(rt::Movie& movie, const rt::ClipDef* def);
    void init(int lvl);

private:
    void onPlayAgain() { replay(); }
    void onNextLevel();
    void onLevelSelect() { toLevelSelect(); }
};

/// The game-over overlay: a retry of the same level or the level select.
class NL_QVXGameOver : public EndOverlay {
public:
    static constexpr std::string_view kClassName = "NL_QVXGameOver";
    NL_QVXGameOver(rt::Movie& movie, const rt::ClipDef* def);
    void init(int lvl);

private:
    void onTryAgain() { replay(); }
    void onLevelSelect() { toLevelSelect(); }
};

}  // namespace mighty_beau
