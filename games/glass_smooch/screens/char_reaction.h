#pragma once
#include "kit/screens/base_screen.h"

namespace glass_smooch {

/// The picked character's reaction; at its end a winning character leads to the win screen, any
/// other to the lose screen.
class CharReaction : public kit::BaseScreen {
public:
    explicit CharReaction(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onReactionEnd();
};

}  // namespace glass_smooch
