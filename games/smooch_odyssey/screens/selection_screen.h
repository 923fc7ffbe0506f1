#pragma once
#include "kit/screens/base_screen.h"

namespace smooch_odyssey {

/// The level select: five tiles with their stored stars and the star total; open tiles lead to their level.
class SelectionScreen : public kit::BaseScreen {
public:
    explicit SelectionScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onLevel(rt::Event& click);
};

}  // namespace smooch_odyssey
