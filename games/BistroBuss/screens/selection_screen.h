#pragma once
#include "kit/screens/base_screen.h"

namespace bistrobuss {

/// The level select: four tiles with their stored stars; open tiles lead to their level.
class SelectionScreen : public kit::BaseScreen {
public:
    explicit SelectionScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onTile(rt::Event& click);
};

}  // namespace bistrobuss
