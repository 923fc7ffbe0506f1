#pragma once
#include "kit/screens/base_screen.h"

namespace smooch_odyssey {

/// The title: music, and the play button that leads to the level select.
class StartScreen : public kit::BaseScreen {
public:
    explicit StartScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onPlay();
};

}  // namespace smooch_odyssey
