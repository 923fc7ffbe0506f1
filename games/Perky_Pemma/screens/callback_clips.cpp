/*
 * Attaches frame scripts to the game's clips, so that an animation reaching a certain frame
 * changes the game's state. bindCallbackClips registers the classes with the library, and each new
 * instance then gets its own scripts. When one fires, it can walk up the parents with controllerOf
 * and holderOf to find the level's controller and the character showing the animation, then set
 * flags or call the controller. Both lookups can give null, which the scripts check before use.
 * The classes rebound by name have to be in the library beforehand.
 */
#include "games/Perky_Pemma/screens/callback_clips.h"

#include <memory>
#include <string>

#include "games/Perky_Pemma/art/callback_art.h"
#include "games/Perky_Pemma/rules/energy.h"
#include "games/Perky_Pemma/screens/controller.h"
#include "games/Perky_Pemma/screens/gain_heart.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "games/Perky_Pemma/screens/minigame_bar.h"
#include "runtime/movie/library.h"

namespace perky_pemma {

namespace {

// Script frames count from 1, and a script runs when its clip gets there, so these numbers have to
// agree with the clips' timelines.
constexpr int kGodModeEnd = 360;
constexpr int kBumpEnd = 60, kThrownEnd = 86, kTransformEnd = 69;
constexpr int kGeekReactionEnd = 24, kTeacherReactionEnd = 10;
constexpr int kExitFrame = 2, kRivalOutFrame = 8;

/// The character whose labelled frame holds an animation (or a heart clip).
template <class T>
T* holderOf(const rt::DisplayObject& clip) {
    // The search begins at the parent and the nearest T wins; a clip outside such a holder gives
    // null.
    for (rt::DisplayObject* o = clip.parent(); o; o = o->parent())
        if (auto* t = dynamic_cast<T*>(o)) return t;
    return nullptr;
}

using Scripts = void (*)(rt::Clip& self);

/// Rebinds a clip class so that each instance gets its frame scripts.
void bindScripts(rt::Library& library, rt::ClipDef def, Scripts scripts) {
    // The definition arrives as a copy, so rebindScripts can pass one that the library itself
    // holds. The factory keeps only the plain function pointer and applies it to each new clip.
    library.add(std::move(def), [scripts](rt::Movie& movie, const rt::ClipDef& d) -> std::unique_ptr<rt::Clip> {
        auto clip = std::make_unique<rt::Clip>(movie, &d);
        scripts(*clip);
        return clip;
    });
}

void rebindScripts(rt::Library& library, std::string_view className, Scripts scripts) {
    // A class the library does not know is skipped silently.
    if (const rt::ClipDef* def = library.clipDef(className)) bindScripts(library, *def, scripts);
}

void energyBarScripts(rt::Clip& bar) {
    bar.addFrameScript(1, [&bar] { bar.gotoAndStop(rules::kEnergyStart); });
    bar.addFrameScript(rules::kEnergyLossFrame, [&bar] {
        Controller* c = controllerOf(bar);
        // Without this check the loss frame could end a level that has already ended.
        if (!c || !c->levelRunning) return;
        c->endLevelByEnergy();
    });
}

void godModeBarScripts(rt::Clip& bar) {
    bar.addFrameScript(1, [&bar] { bar.stop(); });
    bar.addFrameScript(kGodModeEnd, [&bar] {
        bar.stop();
        Controller* c = controllerOf(bar);
        if (!c) return;
        rt::Clip* energy = c->clip("mc_hud.energybar");
        if (energy) energy->setAlpha(1);
        if (Player* p = c->player.get()) {
            p->godMode = false;
            if (auto* star = dynamic_cast<rt::Clip*>(p->childByName("mc_star"))) star->gotoAndStop("blank");
        }
        if (energy) energy->gotoAndStop(1);
        bar.gotoAndStop(1);
    });
}

void heartClipScripts(rt::Clip& heart) {
    heart.addFrameScript(1, [&heart] {
        heart.stop();
        // The inner heart has its own timeline, which stopping the outer clip does not halt.
        if (auto* meter = dynamic_cast<rt::Clip*>(heart.childByName("innerheart"))) meter->stop();
    });
    heart.addFrameScript(2, [&heart] { heart.stop(); });
}

void heartMeterScripts(rt::Clip& meter) {
    // A torn-down level freezes the meter where it stands, so no flirt completes before the judgement.
    for (int frame = 2; frame < rules::kMeterLastFrame; ++frame)
        meter.addFrameScript(frame, [&meter] {
            if (Controller* c = controllerOf(meter); c && !c->levelRunning) meter.stop();
        });
    meter.addFrameScript(rules::kMeterLastFrame, [&meter] {
        meter.stop();
        Controller* c = controllerOf(meter);
        Walker* guy = holderOf<Walker>(meter);
        if (c && guy) c->playDeathAnimation(*guy, true);
    });
}

// A walker in the second lane has no side lane to leave, and one whose parent is no longer its
// lane is left alone.
void takeOffSideLane(Controller& c, Walker& w) {
    rt::Clip* lane = w.currentLane == rules::Lane::First   ? c.clip("lane1")
                     : w.currentLane == rules::Lane::Third ? c.clip("lane3")
                                                           : nullptr;
    if (lane && w.parent() == lane) c.takeOff(w);
}

void guyExitScripts(rt::Clip& exit) {
    exit.addFrameScript(kExitFrame, [&exit] {
        exit.stop();
        Controller* c = controllerOf(exit);
        Walker* guy = holderOf<Walker>(exit);
        if (!c || !guy) return;
        if (guy->makeFollower) {
            c->attachGuyBehindPlayer(*guy);
            c->arrangeFollowersArray(true);
        } else {
            c->createIndependentHotGuy(*guy);
        }
        // Runs after the controller has dealt with the guy, and acts only if he still hangs on his
        // lane.
        takeOffSideLane(*c, *guy);
    });
}

void rivalOutScripts(rt::Clip& out) {
    out.addFrameScript(kRivalOutFrame, [&out] {
        out.stop();
        Controller* c = controllerOf(out);
        Walker* rival = holderOf<Walker>(out);
        if (!c || !rival) return;
        // Marked before the lane lets go of the rival, so the flag is already set when takeOff
        // runs.
        rival->removed = true;
        takeOffSideLane(*c, *rival);
    });
}

void bumpScripts(rt::Clip& bump) {
    bump.addFrameScript(kBumpEnd, [&bump] {
        bump.stop();
        Player* p = holderOf<Player>(bump);
        if (!p) return;
        p->canMove = true;
        p->crashed = false;
        // The label is copied before any jump, so going to rhalt cannot make the second test
        // match.
        std::string label = p->currentLabel();
        if (label == "bumpright") p->gotoAndStop("rhalt");
        if (label == "bumpleft") p->gotoAndStop("lhalt");
    });
}

void thrownScripts(rt::Clip& thrown) {
    thrown.addFrameScript(kThrownEnd, [&thrown] {
        thrown.stop();
        Player* p = holderOf<Player>(thrown);
        if (!p) return;
        p->canMove = true;
        if (Controller* c = controllerOf(thrown)) c->throwAni = false;
        if (!p->preLabel.empty()) p->gotoAndStop(p->preLabel);
    });
}

void transformScripts(rt::Clip& transform) {
    transform.addFrameScript(kTransformEnd, [&transform] {
        transform.stop();
        Player* p = holderOf<Player>(transform);
        if (p) p->canMove = true;
        // God mode starts after she can move again, and also when no Player holds the clip.
        if (Controller* c = controllerOf(transform)) c->startGodMode();
    });
}

// Sends a walker back to running on the same side: expleft leads to runleft. A walker already on
// some other label keeps it.
void reactionEnd(rt::Clip& reaction) {
    reaction.stop();
    Walker* w = holderOf<Walker>(reaction);
    if (!w) return;
    std::string label = w->currentLabel();
    if (label == "expleft") w->gotoAndStop("runleft");
    if (label == "expright") w->gotoAndStop("runright");
}

void geekReactionScripts(rt::Clip& r) {
    r.addFrameScript(kGeekReactionEnd, [&r] { reactionEnd(r); });
}

void teacherReactionScripts(rt::Clip& r) {
    r.addFrameScript(kTeacherReactionEnd, [&r] { reactionEnd(r); });
}

// A null answer makes bindCallbackClips skip the class. Both follow clips share one script, since
// makeFollower decides the outcome there.
Scripts scriptsOf(const std::string& className) {
    if (className == "pk_pemma_collusion_149") return bumpScripts;
    if (className == "pk_pemma_gamelose_161") return thrownScripts;
    if (className == "pk_pemma_godlevel_150") return transformScripts;
    if (className == "HotGuyFollow_112" || className == "HotGuy02Follow_138") return guyExitScripts;
    if (className == "cheerleader_throw_169") return rivalOutScripts;
    if (className == "pk_geek_smile_124") return geekReactionScripts;
    if (className == "pk_teacher_yelling_75") return teacherReactionScripts;
    return nullptr;
}

}  // namespace

// Gives null for a clip that is not under an mc_game_1, such as one without a parent.
Controller* controllerOf(const rt::DisplayObject& clip) {
    for (rt::DisplayObject* o = clip.parent(); o; o = o->parent())
        if (auto* game = dynamic_cast<mc_game_1*>(o)) return game->classObject();
    return nullptr;
}

void bindCallbackClips(rt::Library& library) {
    rebindScripts(library, "heart_meter_18", energyBarScripts);
    rebindScripts(library, "GodModebar_22", godModeBarScripts);
    rebindScripts(library, "HEARTMC_99", heartClipScripts);
    rebindScripts(library, "HUTGUYMETER_100", heartMeterScripts);
    // The two classes with a C++ type of their own are tested first; others that have scripts
    // become a plain rt::Clip.
    for (rt::ClipDef& def : art::callbackArt()) {
        if (def.className == MinigameBar::kClassName)
            library.bind<MinigameBar>(std::move(def));
        else if (def.className == GainHeart::kClassName)
            library.bind<GainHeart>(std::move(def));
        else if (Scripts scripts = scriptsOf(def.className))
            bindScripts(library, std::move(def), scripts);
    }
}

}  // namespace perky_pemma
