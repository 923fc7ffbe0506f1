#pragma once
#include "kit/screens/end_screen.h"

namespace bistrobuss {

/// The lose screen of the current level: its buttons answer only once the fail heart's animation has
/// reached its last frame.
class GameOverScreen : public kit::EndScreen {
public:
    explicit GameOverScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onFailHeartEnd();
    void onPlayAgain();
    void onSelect();
};

}  // namespace bistrobuss
