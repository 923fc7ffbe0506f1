#pragma once
#include "kit/screens/end_screen.h"

namespace smooch_odyssey {

/// The win screen of the current level: the stars won, the stored progress and the achievement keys;
/// leads to the next level, the same level again or the level select.
class GameWinScreen : public kit::EndScreen {
public:
    explicit GameWinScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onNext();
    void onPlayAgain();
    void onLevelSelect();
};

}  // namespace smooch_odyssey
