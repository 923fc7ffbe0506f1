#pragma once
#include "kit/screens/end_screen.h"

namespace bistrobuss {

/// The win screen of the current level: the score, the stars won, the stored progress and the
/// achievement keys; leads to the next level, the same level again or the level select.
class GameWinScreen : public kit::EndScreen {
public:
    /// `stars`: the lives left at the win (1 to 3).
    GameWinScreen(rt::Movie& movie, unsigned stars);

protected:
    void initialize() override;

private:
    void onNext();
    void onPlayAgain();
    void onSelect();

    unsigned stars_;
};

}  // namespace bistrobuss
