#pragma once
#include "kit/screens/end_screen.h"

namespace glass_smooch {

/// The win screen: stars by the pick's time, the stored progress and the achievement keys; leads to
/// the next level (but after the last), the same level again or the level select.
class GameWinScreen : public kit::EndScreen {
public:
    explicit GameWinScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onNext();
    void onPlayAgain();
    void onSelect();
};

}  // namespace glass_smooch
