#pragma once
#include "kit/screens/base_screen.h"

namespace smooch_odyssey {

/// How to play, before the first level; its start button opens play.
class InstructionScreen : public kit::BaseScreen {
public:
    explicit InstructionScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onStart();
};

}  // namespace smooch_odyssey
