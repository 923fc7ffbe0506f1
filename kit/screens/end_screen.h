#pragma once
#include "kit/screens/base_screen.h"

namespace kit {

/// Base of a framework game's end screens: the hub's three buttons that every end screen offers.
class EndScreen : public BaseScreen {
public:
    using BaseScreen::BaseScreen;

protected:
    /// `moreGames_btn`, `rateUS_btn` and `ach_btn` of `in` ask the hub for its more-games page, its
    /// rating page and the achievements screen; an absent button is skipped.
    void wireHubButtons(const rt::Container* in);

private:
    void onMoreGames();
    void onRateUs();
    void onAchievements();
};

}  // namespace kit
