#pragma once
#include "kit/screens/base_screen.h"

namespace bistrobuss {

/// The title: music, and the start button that leads to the level select.
class StartScreen : public kit::BaseScreen {
public:
    explicit StartScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onStart();
};

}  // namespace bistrobuss
