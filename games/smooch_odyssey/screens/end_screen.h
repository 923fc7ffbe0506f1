#pragma once
#include "kit/screens/base_screen.h"

namespace smooch_odyssey {

/// What the win and lose screens share: the hub's three buttons, the ad break and the sticker.
class EndScreen : public kit::BaseScreen {
public:
    using BaseScreen::BaseScreen;

protected:
    /// "CHECKINTERSTITIAL" and "SHOWYOYO", then the buttons for more games, rating and achievements.
    void offerHubServices();

private:
    void onMoreGames();
    void onRateUs();
    void onAchievements();
};

}  // namespace smooch_odyssey
