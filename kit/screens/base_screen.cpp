/*
 * Runs a screen's life through its own listener registry. The constructor registers arrive for
 * added-to-stage; arrive swaps that for terminate on removed-from-stage, finds the Main and calls
 * initialize. terminate stops the movie's sounds, clears the registry and drops both references.
 */
#include "kit/screens/base_screen.h"

#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"

namespace kit {

BaseScreen::BaseScreen(rt::Movie& movie) : EventsManager(movie) {
    addListener(*this, rt::events::kAddedToStage, rt::Handler::bind<&BaseScreen::arrive>(*this));
}

BaseScreen::~BaseScreen() = default;

void BaseScreen::arrive() {
    removeListener(*this, rt::events::kAddedToStage, rt::Handler::bind<&BaseScreen::arrive>(*this));
    addListener(*this, rt::events::kRemovedFromStage, rt::Handler::bind<&BaseScreen::terminate>(*this));
    // Keyboard focus would pass to the screen here; the runtime's stage keeps no focus yet.
    if (auto* self = dynamic_cast<MainScreen*>(this))
        container_ = self;
    else
        container_ = dynamic_cast<MainScreen*>(parent());
    // Comes last, so that container() and the removed-from-stage listener are already in place for
    // the derived screen.
    initialize();
}

void BaseScreen::terminate(rt::Event&) {
    SoundManager::callBack(movie()).removeAllSounds();
    // This also destroys the registration that led to this call, so nothing in the registry
    // outlasts the visit.
    removeAll();
    container_.reset();
    ui_.reset();
}

void BaseScreen::setUI(std::unique_ptr<rt::Clip> ui) {
    if (!ui) return;
    ui_ = &add(std::move(ui));
}

MainScreen* BaseScreen::container() const { return container_.get(); }

}  // namespace kit
