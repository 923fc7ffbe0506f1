/*
 * Takes a module from the tap on its button to the return to the level screen. The tap reaches
 * loadGame, which moves the hub to gameScreen and starts a loader inside that frame's
 * gameContainer; on completion onLoadGame gives the module root this hub as its host. The two
 * answers to the exit alert then either close the module or let it resume. The steps share
 * loader_, a reference that owns nothing: the container holds the loader, and dropLoader takes it
 * down.
 */
#include "hub/package_class.h"

#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"

namespace hub {

void PackageClass::addButtonEvents() {
    rt::Clip* select = placed("levelSelect");
    if (!select || select->currentLabel() != "LevelSelect1") return;
    for (int n = 1; n <= 7; ++n)
        if (auto* button = select->find("firstScreen.game" + std::to_string(n) + "_btn")) {
            button->buttonMode = true;
            button->addEventListener(rt::events::kClick, rt::Handler::bind<&PackageClass::loadGame>(*this));
        }
}

void PackageClass::loadGame(rt::Event& click) {
    services_->requestConfiguration();
    // The button the listener was registered on, not whatever inner object was hit.
    auto* button = dynamic_cast<rt::DisplayObject*>(click.currentTarget());
    // The number is the character at index 4 of the button's name, so shorter names are refused
    // first. "game3_btn" gives n = 3, which logs Name[3], "Select - HT", and loads swfPath[2],
    // "heart_tangle".
    if (!button || button->name().size() < 5) return;
    int n = button->name()[4] - '0';
    if (n < 1 || n > 7) return;
    levelNum_ = n;
    platform().analytics().logEvent(Name[static_cast<size_t>(levelNum_)]);
    hideAdBanner(movie());
    gotoAndStop("gameScreen");
    // loader_ can follow just one loader, so the earlier one goes before a new one is made.
    dropLoader();
    rt::Clip* container = placed("gameContainer");
    if (!container) return;
    auto made = std::make_unique<rt::Loader>(movie());
    made->setName("loader");
    // Listening starts before load(), so the completion event can't come too early to be heard.
    made->info().addEventListener(rt::events::kComplete, rt::Handler::bind<&PackageClass::onLoadGame>(*this));
    rt::Loader& loader = container->add(std::move(made));
    loader.load(swfPath[static_cast<size_t>(levelNum_ - 1)]);
    loader_ = rt::Ref<rt::Loader>(&loader);
}

void PackageClass::onLoadGame() {
    rt::Loader* loader = loader_.get();
    if (!loader) return;
    if (auto* root = dynamic_cast<kit::ModuleRoot*>(loader->content())) {
        runtime().trace().write("hub", "set-package-class module=" + rt::Trace::quote(loader->moduleName()));
        root->setPackageClass(this);
    }
}

void PackageClass::unlockAchievement(const std::string& key) {
    runtime().trace().write("hub", "unlock-achievement key=" + rt::Trace::quote(key));
    services_->unlockAchievement(key);
}

void PackageClass::contentEvent(const char* type) {
    rt::Loader* loader = loader_.get();
    // While a module is still loading there is no content to receive the event, so it is dropped.
    if (!loader || !loader->loaded() || !loader->content()) return;
    runtime().trace().write("hub", std::string("content-event type=") + rt::Trace::quote(type));
    rt::Event e(type);
    loader->content()->dispatchEvent(e);
}

void PackageClass::dropLoader() {
    rt::Loader* loader = loader_.get();
    if (!loader) return;
    loader->unloadAndStop();
    if (rt::Container* parent = loader->parent()) parent->destroyChild(*loader);
    loader_.reset();
}

void PackageClass::backCloseHandler1() {
    setImmersive();
    removeCover();
    if (rt::Loader* loader = loader_.get()) {
        // The module must hear gameClosed before dropLoader unloads it, as contentEvent needs
        // loaded content.
        contentEvent("gameClosed");
        loader->setVisible(false);
        dropLoader();
    }
    gotoAndStop("LevelSelect");
    initCrossPromotion();
    showAdBanner(movie(), false);
}

void PackageClass::backCloseHandlerNo1() {
    setImmersive();
    removeCover();
    contentEvent("gameResumed");
}

}  // namespace hub
