/*
 * Shows the title screen with its music and leads from the start button to the level select.
 */
#include "games/BistroBuss/screens/start_screen.h"

#include "games/BistroBuss/screens/screen_calls.h"
#include "games/BistroBuss/screens/selection_screen.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"

namespace bistrobuss {

StartScreen::StartScreen(rt::Movie& movie) : BaseScreen(movie) { setName("StartScreen"); }

void StartScreen::initialize() {
    setUI(makeUI(movie(), "StartScreenUI"));
    kit::SoundManager::callBack(movie()).playSound("BgSound");
    wire(*this, part(this, "ui.start_btn"), rt::Handler::bind<&StartScreen::onStart>(*this));
}

// The press is logged even when the screen has no container, in which case nothing opens. The old
// screen is not removed here; that is left to addScreen.
void StartScreen::onStart() {
    logEvent(*this, "BZ - Start Game ");  // the text ends with a blank
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<SelectionScreen>(movie()));
}

}  // namespace bistrobuss
