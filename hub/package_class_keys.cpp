/*
 * Turns the Back key and the home button into a step back through the hub's screens, with an alert
 * where something would be lost. From LevelSelect the step is direct; from gameScreen exitChapter
 * lays a cover over the module and asks, and the answer goes to backCloseHandler1 or
 * backCloseHandlerNo1. Both of those call removeCover, so the cover is ready for the next
 * question.
 */
#include "hub/package_class.h"

#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"

namespace hub {

void PackageClass::handleKeys(rt::Event& key) {
    // The default action and the remaining listeners are cut off for every key that arrives here,
    // not just Back.
    key.preventDefault();
    key.stopImmediatePropagation();
    if (static_cast<rt::KeyEvent&>(key).key == rt::Key::Back) showBackAlert();
}

void PackageClass::showBackAlert() {
    if (!platform().alerts().isSupported()) return;
    std::string label = currentLabel();
    if (label == "LevelSelect") {
        services_->hideBanner();
        gotoAndStop("IntroPage");
    } else if (label == "gameScreen") {
        exitChapter();
    } else if (label == "IntroPage") {
        platform().alerts().show("", "Are you sure you want to quit?",
                                 {"Yes", rt::Handler::bind<&PackageClass::backCloseHandler>(*this)},
                                 rt::AlertButton{"No", rt::Handler::bind<&PackageClass::backCloseHandlerNo>(*this)});
    }
}

// Callers check first that alerts are supported, because it is the alert's answer that takes the
// cover away.
void PackageClass::exitChapter() {
    // The cover has one owner at a time: coverOwned_ while hidden, the display list while shown.
    // cover_ refers to it in both states.
    if (coverOwned_) {
        rt::DisplayObject& cover = addChild(std::move(coverOwned_));
        cover_ = rt::Ref<rt::DisplayObject>(&cover);
    } else if (rt::DisplayObject* cover = cover_.get()) {
        addChild(*cover);  // already shown: to the top again
    }
    platform().alerts().show("", "Do you want to select another Love Course?",
                             {"Yes", rt::Handler::bind<&PackageClass::backCloseHandler1>(*this)},
                             rt::AlertButton{"No", rt::Handler::bind<&PackageClass::backCloseHandlerNo1>(*this)});
}

void PackageClass::removeCover() {
    rt::DisplayObject* cover = cover_.get();
    if (!cover || cover->parent() != this) return;
    // Ownership returns from the display list to coverOwned_, which the next exitChapter moves
    // from.
    coverOwned_ = removeChild(*cover);
}

void PackageClass::closeGame() {
    // Without alerts the cover would stay with nothing to answer, so the home button does nothing.
    if (!platform().alerts().isSupported()) return;
    exitChapter();
}

void PackageClass::stopPropogation(rt::Event& press) { press.stopPropagation(); }

void PackageClass::backCloseHandler() { platform().application().exit(); }

void PackageClass::backCloseHandlerNo() { setImmersive(); }

void PackageClass::showNetConnectionAlert(rt::Movie& movie) {
    rt::Platform& p = movie.runtime().platform();
    if (!p.alerts().isSupported()) return;
    p.alerts().show("Please check your internet connection and try again", "Cannot Access Internet", {"Ok", {}});
}

void PackageClass::setImmersive() { platform().fullScreen().requestImmersive(); }

}  // namespace hub
