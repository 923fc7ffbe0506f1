/*
 * Shows the how-to-play clip and, once its start button is tapped, adds a GameScreen to the
 * container. It leaves the current level in GameVariables untouched, so the screen that opens it
 * must have set that already.
 */
#include "games/smooch_odyssey/screens/instruction_screen.h"

#include "games/smooch_odyssey/screens/game_screen.h"
#include "games/smooch_odyssey/screens/screen_calls.h"
#include "kit/screens/main_screen.h"

namespace smooch_odyssey {

InstructionScreen::InstructionScreen(rt::Movie& movie) : BaseScreen(movie) { setName("InstructionScreen"); }

void InstructionScreen::initialize() {
    setUI(makeUI(movie(), "InstructionScreenUI"));
    sendService(*this, "HIDEYOYO");
    wire(*this, part(UI(), "start_btn"), rt::Handler::bind<&InstructionScreen::onStart>(*this));
}

void InstructionScreen::onStart() {
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

}  // namespace smooch_odyssey
