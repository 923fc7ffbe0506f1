/*
 * Sets up the level tiles when the clip reaches the stage and turns a tap on one of them into a
 * level start. Tiles are found by names built from a zero-based index, while levels count from
 * one. The controller reference is dropped after the tap, just before the clip destroys itself.
 */
#include "games/Perky_Pemma/screens/level_selection.h"

#include <string>

#include "games/Perky_Pemma/rules/level_end.h"
#include "games/Perky_Pemma/rules/progress.h"
#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace perky_pemma {

namespace {
std::string tileName(int index) { return "t_" + std::to_string(index); }
}  // namespace

LevelSelection::LevelSelection(rt::Movie& movie, const rt::ClipDef* def, Controller& controller)
    : Clip(movie, def), controller_(controller) {
    addEventListener(rt::events::kAddedToStage, rt::Handler::bind<&LevelSelection::onAddedToStage>(*this));
}

void LevelSelection::onAddedToStage() {
    // Removed at once, so that being added again does not wire the tiles a second time.
    removeEventListener(rt::events::kAddedToStage, rt::Handler::bind<&LevelSelection::onAddedToStage>(*this));
    if (rt::Stage* s = stage()) {
        rt::Event e("HIDEYOYO");
        s->dispatchEvent(e);
    }
    Controller* c = controller_.get();
    if (!c || !c->SOData) return;
    for (int i = 0; i < Controller::totalLevels; ++i) {
        auto* tile = dynamic_cast<rt::Clip*>(childByName(tileName(i)));
        if (!tile) continue;
        // The tile t_2 stands for level 3, hence i + 1.
        bool playable = rules::levelPlayable(c->SOData->data(), i + 1);
        tile->gotoAndStop(playable ? 1 : 2);
        tile->buttonMode = playable;
        if (playable) tile->addEventListener(rt::events::kClick, rt::Handler::bind<&LevelSelection::onTile>(*this));
    }
}

void LevelSelection::onTile(rt::Event& tap) {
    auto* tile = dynamic_cast<rt::DisplayObject*>(tap.currentTarget());
    Controller* c = controller_.get();
    if (!tile || !c) return;
    std::string_view name = tile->name();
    // Reads the index after the underscore: "t_3" gives 3, so level 4. std::stoi throws without
    // digits there, so tile names must keep this form.
    int level = std::stoi(std::string(name.substr(name.find('_') + 1))) + 1;
    c->onLevelSelect(level);
    runtime().platform().analytics().logEvent(rules::levelEvent("Start", level),
                                              {{"Source", "Level Selection Screen"}});
    for (int i = 0; i < Controller::totalLevels; ++i)
        if (auto* t = childByName(tileName(i)))
            t->removeEventListener(rt::events::kClick, rt::Handler::bind<&LevelSelection::onTile>(*this));
    controller_.reset();
    // Kept last: it destroys this clip, so no member may be used after it.
    if (rt::Container* up = parent()) up->destroyChild(*this);
}

}  // namespace perky_pemma
