#pragma once
#include "kit/screens/base_screen.h"

namespace bistrobuss {

/// The instructions before the first level; its start button opens play.
class InstructionScreen : public kit::BaseScreen {
public:
    explicit InstructionScreen(rt::Movie& movie);

protected:
    void initialize() override;

private:
    void onStart();
};

}  // namespace bistrobuss
