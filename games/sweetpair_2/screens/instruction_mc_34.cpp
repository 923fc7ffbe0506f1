/*
 * Pages through the tutorial, using the clip's own frame number as the page number, and lets a
 * finished sparkle remove itself. The script of frame 1 halts playback and connects the buttons,
 * so pages then change by clicks. Each page turn ends in setButtons, which asks the rules what to
 * show for the current frame.
 */
#include "games/sweetpair_2/screens/instruction_mc_34.h"

#include "games/sweetpair_2/rules/tutorial_pages.h"

namespace sweetpair_2 {

namespace {
constexpr const char* kButtons[] = {"btn_next", "btn_back", "btn_skiptut", "btn_startflirt"};
}

instruction_mc_34::instruction_mc_34(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] {
        stop();
        if (auto* b = childByName("btn_next")) b->addEventListener(rt::events::kClick, rt::Handler::bind<&instruction_mc_34::onNext>(*this));
        if (auto* b = childByName("btn_back")) b->addEventListener(rt::events::kClick, rt::Handler::bind<&instruction_mc_34::onBack>(*this));
        for (const char* name : {"btn_skiptut", "btn_startflirt"})
            if (auto* b = childByName(name))
                b->addEventListener(rt::events::kClick, rt::Handler::bind<&instruction_mc_34::onStart>(*this));
        setButtons();
    });
}

void instruction_mc_34::onNext() {
    // A click on the last page is ignored, which keeps the frame within 1 to kTutorialPages.
    if (currentFrame() >= rules::kTutorialPages) return;
    gotoAndStop(currentFrame() + 1);
    setButtons();
}

void instruction_mc_34::onBack() {
    if (currentFrame() <= 1) return;
    gotoAndStop(currentFrame() - 1);
    setButtons();
}

void instruction_mc_34::onStart() {
    // All three handlers are taken off each button, so the loop needs no record of which button
    // got which.
    for (const char* name : kButtons)
        if (auto* b = childByName(name)) {
            b->removeEventListener(rt::events::kClick, rt::Handler::bind<&instruction_mc_34::onNext>(*this));
            b->removeEventListener(rt::events::kClick, rt::Handler::bind<&instruction_mc_34::onBack>(*this));
            b->removeEventListener(rt::events::kClick, rt::Handler::bind<&instruction_mc_34::onStart>(*this));
        }
    // The label belongs to the parent's timeline; if the parent is not a Clip, nothing happens.
    if (auto* root = dynamic_cast<rt::Clip*>(parent())) root->gotoAndStop("runGame");
}

void instruction_mc_34::setButtons() {
    rules::TutorialButtons shown = rules::tutorialButtons(currentFrame());
    auto show = [this](const char* name, bool on) {
        if (auto* b = childByName(name)) b->setVisible(on);
    };
    show("btn_back", shown.back);
    show("btn_next", shown.next);
    show("btn_skiptut", shown.skip);
    show("btn_startflirt", shown.start);
}

sparkle4_226::sparkle4_226(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(18, [this] {
        stop();
        rt::Container* holder = parent();
        // Destroying the holder takes this clip with it, so nothing may use the clip after this
        // call.
        if (holder && holder->parent()) holder->parent()->destroyChild(*holder);
    });
}

}  // namespace sweetpair_2
