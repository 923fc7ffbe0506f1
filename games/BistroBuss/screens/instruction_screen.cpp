/*
 * Shows the instructions with music and opens a GameScreen when the start button is pressed.
 */
#include "games/BistroBuss/screens/instruction_screen.h"

#include "games/BistroBuss/screens/game_screen.h"
#include "games/BistroBuss/screens/screen_calls.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"

namespace bistrobuss {

InstructionScreen::InstructionScreen(rt::Movie& movie) : BaseScreen(movie) { setName("InstructionScreen"); }

void InstructionScreen::initialize() {
    setUI(makeUI(movie(), "InstructionUI"));
    kit::SoundManager::callBack(movie()).playSound("BgSound");
    wire(*this, part(this, "ui.start_btn"), rt::Handler::bind<&InstructionScreen::onStart>(*this));
}

// Sets no level: SelectionScreen has already stored index 0 in currentLevel before it opens this
// screen, and play starts from there.
void InstructionScreen::onStart() {
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

}  // namespace bistrobuss
