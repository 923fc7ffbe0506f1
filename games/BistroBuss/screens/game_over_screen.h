#pragma once
#include "kit/screens/base_screen.h"

namespace bistrobuss {

/// The lose screen of the current level: its buttons answer only once the fail heart's animation has
/// reached its last frame.
class GameOverScreen : public kit::BaseScreen {
public:
    explicit GameOverScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onFailHeartEnd();
    void onPlayAgain();
    void onSelect();
    void onMoreGames();
    void onRateUs();
    void onAchievements();
};

}  // namespace bistrobuss
