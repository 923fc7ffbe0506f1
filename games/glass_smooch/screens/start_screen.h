#pragma once
#include "kit/screens/base_screen.h"

namespace glass_smooch {

/// The title: its intro plays to its last frame, and only then does the start button answer.
class StartScreen : public kit::BaseScreen {
public:
    explicit StartScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onIntroEnd();
    void onStart();
};

}  // namespace glass_smooch
