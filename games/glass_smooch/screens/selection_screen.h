#pragma once
#include "kit/screens/base_screen.h"

namespace glass_smooch {

/// The level select: four tiles with their stored stars and locks; open tiles lead to their level.
class SelectionScreen : public kit::BaseScreen {
public:
    explicit SelectionScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onTile(rt::Event& click);
};

}  // namespace glass_smooch
