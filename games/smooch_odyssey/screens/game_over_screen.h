#pragma once
#include "kit/screens/end_screen.h"

namespace smooch_odyssey {

/// The lose screen of the current level: try again, the level select and the hub's three buttons.
class GameOverScreen : public kit::EndScreen {
public:
    explicit GameOverScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onTryAgain();
    void onLevelSelect();
};

}  // namespace smooch_odyssey
