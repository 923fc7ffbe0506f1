/*
 * Shows a level's tutorial pages by jumping between frames inside a fixed range, and refreshes the
 * buttons after each jump. The range is set when the clip reaches the stage, from the controller's
 * current level. Closing unhooks the buttons, starts that level and destroys the clip.
 */
#include "games/Perky_Pemma/screens/tutorial.h"

#include "games/Perky_Pemma/rules/tutorial_pages.h"
#include "runtime/display/stage.h"

namespace perky_pemma {

Tutorial::Tutorial(rt::Movie& movie, const rt::ClipDef* def, Controller& controller)
    : Clip(movie, def), controller_(controller) {
    addFrameScript(1, [this] { stop(); });
    addEventListener(rt::events::kAddedToStage, rt::Handler::bind<&Tutorial::onAddedToStage>(*this));
}

void Tutorial::onAddedToStage() {
    // Removed at once, so that a second adding does not wire the buttons twice.
    removeEventListener(rt::events::kAddedToStage, rt::Handler::bind<&Tutorial::onAddedToStage>(*this));
    if (rt::Stage* s = stage()) {
        rt::Event e("HIDEYOYO");
        s->dispatchEvent(e);
    }
    if (auto* b = childByName("btn_back")) b->addEventListener(rt::events::kClick, rt::Handler::bind<&Tutorial::onBack>(*this));
    if (auto* b = childByName("btn_next")) b->addEventListener(rt::events::kClick, rt::Handler::bind<&Tutorial::onNext>(*this));
    for (const char* name : {"btn_skiptut", "btn_startflirt"})
        if (auto* b = childByName(name)) b->addEventListener(rt::events::kClick, rt::Handler::bind<&Tutorial::onClose>(*this));
    Controller* c = controller_.get();
    // Without a controller the pages of level 1 are used.
    rules::PageRange range = rules::tutorialPages(c ? c->currentLevel : 1);
    _startFrame = range.first;
    _endFrame = range.last;
    gotoAndStop(_startFrame);
    // Comes after the jump because setButtons() reads the current frame.
    setButtons();
}

void Tutorial::onNext() {
    // Keeps the reader out of another level's pages: in a range of 2 to 4, a call on frame 4
    // changes nothing.
    if (currentFrame() >= _endFrame) return;
    gotoAndStop(currentFrame() + 1);
    setButtons();
}

void Tutorial::onBack() {
    if (currentFrame() <= _startFrame) return;
    gotoAndStop(currentFrame() - 1);
    setButtons();
}

void Tutorial::onClose() {
    // The loop does not track which button holds which handler, so each one is asked to drop all
    // three.
    for (const char* name : {"btn_back", "btn_next", "btn_skiptut", "btn_startflirt"})
        if (auto* b = childByName(name)) {
            b->removeEventListener(rt::events::kClick, rt::Handler::bind<&Tutorial::onBack>(*this));
            b->removeEventListener(rt::events::kClick, rt::Handler::bind<&Tutorial::onNext>(*this));
            b->removeEventListener(rt::events::kClick, rt::Handler::bind<&Tutorial::onClose>(*this));
        }
    Controller* c = controller_.get();
    // The pointer was copied out first because reset() empties the member, and the level still has
    // to be started.
    controller_.reset();
    if (c) c->initLevel(c->currentLevel);
    // Kept last, since it destroys this clip.
    if (rt::Container* up = parent()) up->destroyChild(*this);
}

void Tutorial::setButtons() {
    rules::TutorialButtons shown = rules::tutorialButtons({_startFrame, _endFrame}, currentFrame());
    auto show = [this](const char* name, bool on) {
        if (auto* b = childByName(name)) b->setVisible(on);
    };
    show("btn_back", shown.back);
    show("btn_next", shown.next);
    show("btn_skiptut", shown.skip);
    show("btn_startflirt", shown.startFlirt);
}

}  // namespace perky_pemma
