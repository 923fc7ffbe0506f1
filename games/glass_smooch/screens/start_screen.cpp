/*
 * Plays the title clip once through and then hands over to the level select. The end of the clip
 * is caught by a script on its last frame, where onIntroEnd() stops it and wires the button.
 */
#include "games/glass_smooch/screens/start_screen.h"

#include "games/glass_smooch/screens/screen_calls.h"
#include "games/glass_smooch/screens/selection_screen.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"

namespace glass_smooch {

StartScreen::StartScreen(rt::Movie& movie) : BaseScreen(movie) { setName("StartScreen"); }

void StartScreen::initialize() {
    setUI(makeUI(movie(), "StartScreenUI"));
    if (rt::Clip* ui = UI()) {
        // The clip is a child of this screen, so its script never outlives it.
        ui->addFrameScript(ui->totalFrames(), [this] { onIntroEnd(); });
        ui->play();
    }
    kit::SoundManager::callBack(movie()).playSound("BgSnd");
}

void StartScreen::onIntroEnd() {
    if (rt::Clip* ui = UI()) ui->stop();
    // Looked up here rather than in initialize(), so clicks during the intro lead nowhere.
    wire(*this, UI() ? UI()->child<rt::DisplayObject>("start_btn") : nullptr,
         rt::Handler::bind<&StartScreen::onStart>(*this));
}

void StartScreen::onStart() {
    logEvent(*this, "GS - Start Game");
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<SelectionScreen>(movie()));
}

}  // namespace glass_smooch
