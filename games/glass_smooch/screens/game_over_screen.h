#pragma once
#include "kit/screens/end_screen.h"

namespace glass_smooch {

/// The lose screen: replay, level select and the hub's buttons; it marks the loss in the store.
class GameOverScreen : public kit::EndScreen {
public:
    explicit GameOverScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onPlayAgain();
    void onSelect();
};

}  // namespace glass_smooch
