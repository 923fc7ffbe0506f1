#pragma once
#include <string_view>

#include "runtime/time/scheduler.h"
#include "runtime/timeline/clip.h"

namespace perky_pemma {

class Controller;

/// What the three end screens share: the controller through the game clip, the 4000 ms delay to
/// the panel (cancelled when the screen goes back to "blank"), and the hub buttons and events.
class EndScreen : public rt::Clip {
public:
    EndScreen(rt::Movie& movie, const rt::ClipDef* def);

    rt::TimerHandle tm;

protected:
    [[nodiscard]] Controller* controller() const;
    void startDelay(std::string_view panel);
    void sendServiceEvent(std::string_view type);
    /// "CHECKINTERSTITIAL", "SHOWYOYO", then the three hub buttons, each sending its one event.
    void openHub(std::string_view rateButton);
    void wire(std::string_view button, const rt::Handler& handler);

private:
    void onMoreGames();
    void onRateUs();
    void onAchievements();
};

/// The win screens' intro: the music, the level's picture, the score; then the panel.
class WinScreen : public EndScreen {
public:
    WinScreen(rt::Movie& movie, const rt::ClipDef* def);

    int guysScore = 0;
    int bonusScore = 0;

protected:
    virtual void showPanel() = 0;

private:
    void showIntro();
};

/// Levels 1 to 4 won.
class MC_LEVEL_WIN_SCREEN_65 : public WinScreen {  // NOLINT: design name
public:
    static constexpr std::string_view kClassName = "MC_LEVEL_WIN_SCREEN_65";
    using WinScreen::WinScreen;

private:
    void showPanel() override;
};

/// Level 5 won: no next level; play-again replays level 5.
class MC_GAME_WIN_SCREEN_71 : public WinScreen {  // NOLINT: design name
public:
    static constexpr std::string_view kClassName = "MC_GAME_WIN_SCREEN_71";
    using WinScreen::WinScreen;

private:
    void showPanel() override;
};

/// A level lost, by time or by energy; it computes no score.
class MC_LEVEL_LOOSE_SCREEN_38 : public EndScreen {  // NOLINT: design name
public:
    static constexpr std::string_view kClassName = "MC_LEVEL_LOOSE_SCREEN_38";
    MC_LEVEL_LOOSE_SCREEN_38(rt::Movie& movie, const rt::ClipDef* def);

private:
    void showIntro();
    void showPanel();
};

}  // namespace perky_pemma
