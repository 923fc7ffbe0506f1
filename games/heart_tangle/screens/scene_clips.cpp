/*
 * Gives the scene's clips their behaviour by attaching C++ effects to single frames. A table maps
 * class names to functions that add these frame scripts, and bindSceneClips re-registers each
 * class so that every new instance gets them. As a clip plays, its scripts move the clip that
 * holds it, play sounds, or climb to the game clip to disturb the couple, add score or end the
 * level. Two watcher classes are bound to WalkingWatcher instead, which also moves its parent
 * across the scene.
 */
#include "games/heart_tangle/screens/scene_clips.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/heart_tangle/screens/game_mc_31.h"
#include "games/heart_tangle/screens/main_timeline.h"
#include "kit/sound/sound_manager.h"
#include "runtime/movie/library.h"

namespace heart_tangle {

namespace {

using Scripts = void (*)(rt::Clip& self);

kit::SoundManager& sounds(const rt::Clip& c) { return kit::SoundManager::callBack(c.movie()); }

// Null if the parent is missing or is a plain container, so callers test the result.
rt::Clip* holder(const rt::Clip& c) { return dynamic_cast<rt::Clip*>(c.parent()); }

// Finds a part by name from any depth inside the game clip, and gives null if the clip is not
// inside one.
rt::Clip* gamePart(const rt::Clip& c, std::string_view name) {
    game_mc_31* game = gameOf(c);
    return game ? game->part(name) : nullptr;
}

/// One frame's effect; the clip is the script's own clip.
template <class F>
void at(rt::Clip& c, int frame, F effect) {
    // Capturing the clip by reference works because the script is stored on that same clip. The
    // effect is copied, since the caller's object is gone by the time the frame is reached.
    c.addFrameScript(frame, [&c, effect] { effect(c); });
}

void holdAt(rt::Clip& c, int frame) { at(c, frame, [](rt::Clip& self) { self.stop(); }); }

/// Holds on `frame` and moves its holder to `to` (a label or a frame).
template <class To>
void holderTo(rt::Clip& c, int frame, To to, bool hold) {
    at(c, frame, [to, hold](rt::Clip& self) {
        // Stops before moving the holder, as that move may take this clip off the scene. Without
        // `hold` the clip is left playing.
        if (hold) self.stop();
        if (rt::Clip* h = holder(self)) h->gotoAndStop(to);
    });
}

void disturb(rt::Clip& self) {
    if (game_mc_31* game = gameOf(self)) game->coupleDisturb();
}

void score(rt::Clip& self) {
    if (game_mc_31* game = gameOf(self)) game->bonusScore();
}

// Passes false, unlike the calls for Bleep2 and Nudge. Those two are ended by a matching
// removeSound, and Bell has none here.
void bell(rt::Clip& self) { sounds(self).playSound("Bell", false); }

void coupleTo(rt::Clip& self, std::string_view label) {
    if (rt::Clip* couple = gamePart(self, "couple_mc")) couple->gotoAndStop(label);
}

/// A watcher's alert: the alert sound from `soundAt`, then stare at `end`.
void alertScripts(rt::Clip& c, int soundAt, int end) {
    at(c, soundAt, [](rt::Clip& self) { sounds(self).playSound("Bleep2"); });
    at(c, end, [](rt::Clip& self) {
        // The sound is removed at the end frame, so a change to `end` also changes how long it
        // lasts. alert_boy_98 sounds from frame 1 to 35, exclamation_oldCouple_107 from 2 to 33.
        sounds(self).removeSound("Bleep2");
        if (rt::Clip* h = holder(self)) h->gotoAndStop("stare");
    });
}

// Built once, on first use. The lambdas capture nothing, so each converts to a plain function
// pointer that rebindScripts can keep by value.
const std::map<std::string, Scripts, std::less<>>& scriptTable() {
    static const std::map<std::string, Scripts, std::less<>> table = {
        {"alert_boy_98", [](rt::Clip& c) { alertScripts(c, 1, 35); }},
        {"exclamation_oldCouple_107", [](rt::Clip& c) { alertScripts(c, 2, 33); }},
        {"LADY_156", [](rt::Clip& c) { holderTo(c, 55, "idle", true); }},
        {"Symbol21_101", [](rt::Clip& c) { holderTo(c, 25, "idle", true); }},
        {"boysitCOLOUR_238", [](rt::Clip& c) { holderTo(c, 69, "idle", true); }},
        {"mansleep_142", [](rt::Clip& c) { holderTo(c, 50, "idle", true); }},
        {"angryLADY_157", [](rt::Clip& c) { holderTo(c, 37, "idle", false); }},
        {"angrymansleep_143", [](rt::Clip& c) { holderTo(c, 27, "idle", false); }},
        {"test_boyAngry_240", [](rt::Clip& c) { holderTo(c, 40, "idle", true); }},
        {"boystopangry_185", [](rt::Clip& c) { holderTo(c, 51, "stare", false); }},
        {"oldCouple_Angry_117", [](rt::Clip& c) { holderTo(c, 35, "stare", true); }},
        {"PLAINcopy_104",
         [](rt::Clip& c) {
             // Two disturbances in one pass, at frames 26 and 99. Each picks the couple's reaction
             // from bonusActivity at that moment.
             at(c, 26, disturb);
             at(c, 99, disturb);
         }},
        {"separate_87", [](rt::Clip& c) { holderTo(c, 35, "kissin", true); }},
        {"girlWidNob_212",
         [](rt::Clip& c) {
             // Raises the fountain at frame 13 of the girl's clip, so letting go before that frame
             // leaves it down.
             at(c, 13, [](rt::Clip& self) {
                 if (rt::Clip* fountain = gamePart(self, "fountain_mc")) fountain->gotoAndStop("goup");
             });
         }},
        {"fountainHigh_210",
         [](rt::Clip& c) {
             at(c, 1, disturb);
             holdAt(c, 25);
         }},
        {"separatewater_202",
         [](rt::Clip& c) {
             at(c, 30, [](rt::Clip& self) {
                 // Both the fountain and the holder go back to idle here, so the fountain comes
                 // down with the end of the couple's reaction.
                 if (rt::Clip* fountain = gamePart(self, "fountain_mc")) fountain->gotoAndStop("idle");
                 if (rt::Clip* h = holder(self)) h->gotoAndStop("idle");
             });
         }},
        {"shockedcouple_130",
         [](rt::Clip& c) {
             at(c, 40, [](rt::Clip& self) {
                 // Only a girl who is still acting, on frame 2, is sent to frame 3. One already
                 // released stays idle.
                 if (rt::Clip* girl = gamePart(self, "girl_mc"); girl && girl->currentFrame() == 2) girl->gotoAndStop(3);
                 if (rt::Clip* h = holder(self)) h->gotoAndStop(1);
             });
         }},
        {"umbralla_169",
         [](rt::Clip& c) {
             at(c, 7, [](rt::Clip& self) {
                 if (rt::Clip* couple = gamePart(self, "couple_mc")) couple->gotoAndStop(2);
                 disturb(self);
             });
         }},
        {"umbrallaBack_170", [](rt::Clip& c) { holderTo(c, 36, 2, false); }},
        {"hotDogVan_70",
         [](rt::Clip& c) {
             // A stop on each frame means this clip changes only when other code moves it.
             for (int f : {1, 2, 3}) holdAt(c, f);
         }},
        {"stallfall_73",
         [](rt::Clip& c) {
             // Starts a sound that the script at frame 45 ends. If the window closes in between,
             // resetItem removes it.
             at(c, 25, [](rt::Clip& self) { sounds(self).playSound("Nudge"); });
             at(c, 45, [](rt::Clip& self) {
                 if (game_mc_31* game = gameOf(self)) {
                     game->lvl1Task1Reaction();
                     game->bonusScore();
                 }
                 // Outside the test for the game clip, so the sound ends even where there is no
                 // game to score.
                 sounds(self).removeSound("Nudge");
             });
             holdAt(c, 48);
         }},
        {"Dog_61",
         [](rt::Clip& c) {
             holdAt(c, 1);
             holdAt(c, 2);
             at(c, 20, [](rt::Clip& self) { sounds(self).playSound("Nudge"); });
             at(c, 27, [](rt::Clip& self) {
                 // The companion disappears while the item's own animation plays on; the effect on
                 // the couple and the score follow at frame 40.
                 if (rt::Clip* companion = gamePart(self, "bonus2_1")) companion->setVisible(false);
             });
             at(c, 40, [](rt::Clip& self) {
                 disturb(self);
                 score(self);
             });
             at(c, 50, [](rt::Clip& self) { sounds(self).removeSound("Nudge"); });
             holdAt(c, 51);
         }},
        {"birdsitting_pokerface_229",
         [](rt::Clip& c) {
             holdAt(c, 1);
             // Hides itself at the end of its run, so nothing stays on screen while it is held on
             // frame 58.
             at(c, 58, [](rt::Clip& self) {
                 self.stop();
                 self.setVisible(false);
             });
         }},
        {"birdsitting_pokerfac2_214",
         [](rt::Clip& c) {
             holdAt(c, 1);
             at(c, 20, bell);
             at(c, 41, [](rt::Clip& self) {
                 // Names its own reaction for the couple instead of going through coupleDisturb,
                 // so bonusActivity plays no part in the choice.
                 coupleTo(self, "bucketfall");
                 score(self);
             });
             at(c, 70, [](rt::Clip& self) {
                 self.stop();
                 self.setVisible(false);
             });
         }},
        {"mud_Basketcopy_148",
         [](rt::Clip& c) {
             // Waits on frame 1 until a tap handler or other code starts it further on. The
             // effects at 18 and 24 then run once per pass, and 48 holds the end.
             holdAt(c, 1);
             at(c, 18, bell);
             at(c, 24, [](rt::Clip& self) {
                 coupleTo(self, "bucketfall");
                 score(self);
             });
             holdAt(c, 48);
         }},
        {"crabcopy_158",
         [](rt::Clip& c) {
             // Undoes the hide at frame 28, so the clip can be seen again once it is sent back to
             // frame 1.
             at(c, 1, [](rt::Clip& self) {
                 self.stop();
                 self.setVisible(true);
             });
             at(c, 22, bell);
             at(c, 28, [](rt::Clip& self) {
                 coupleTo(self, "crabbite");
                 score(self);
                 // Hidden but still playing: it runs on unseen to the hold at frame 50.
                 self.setVisible(false);
             });
             holdAt(c, 50);
         }},
        {"skateBoyMove_189",
         [](rt::Clip& c) {
             holdAt(c, 1);
             at(c, 46, bell);
             at(c, 47, [](rt::Clip& self) {
                 coupleTo(self, "bucketfall");
                 score(self);
             });
             at(c, 100, [](rt::Clip& self) {
                 self.stop();
                 self.setVisible(false);
                 // In level 3 resetItem leaves a tapped item alone, so the end of this scene is
                 // what puts bonus1 back on frame 1.
                 if (rt::Clip* item = gamePart(self, "bonus1")) item->gotoAndStop(1);
             });
         }},
        {"life_119",
         [](rt::Clip& c) {
             holdAt(c, 1);
             // playerLife moves a lost life's icon to frame 2; holding there keeps it marked and
             // the bell sounds once.
             at(c, 2, [](rt::Clip& self) {
                 self.stop();
                 bell(self);
             });
         }},
        {"game_Complt_94",
         [](rt::Clip& c) {
             holdAt(c, 1);
             at(c, 25, [](rt::Clip& self) {
                 // Looks at the direct parent only, unlike gameOf. Placed any deeper, this clip
                 // would finish without ending the level.
                 if (auto* game = dynamic_cast<game_mc_31*>(self.parent())) game->gameComplete();
             });
         }},
        {"game_Ovr_93",
         [](rt::Clip& c) {
             holdAt(c, 1);
             at(c, 30, [](rt::Clip& self) {
                 if (auto* game = dynamic_cast<game_mc_31*>(self.parent())) game->gameOver();
             });
         }},
        {"loderxx_2",
         [](rt::Clip& c) {
             at(c, 108, [](rt::Clip& self) {
                 // Holds at the last step of loading, then moves the root on. Under any other
                 // parent it just stops.
                 self.stop();
                 if (auto* root = dynamic_cast<MainTimeline*>(self.parent())) root->gotoAndStop("lblgameintro");
             });
         }},
        // Our own items and reactions. The couple's and the girl's reactions end back on frame 1, so
        // the girl can act again.
        {"basketItem",
         [](rt::Clip& c) {
             // Frames 1 and 2 are the resting and the offered state. Played from frame 3, the clip
             // runs on to 30 and stays there.
             for (int f : {1, 2, 30}) holdAt(c, f);
         }},
        {"crabItem",
         [](rt::Clip& c) {
             // Frame 3 is a hold as well, so playback has to begin at frame 4 or later to reach
             // 30.
             for (int f : {1, 2, 3, 30}) holdAt(c, f);
         }},
        {"girlShock", [](rt::Clip& c) { holderTo(c, 24, 1, true); }},
        {"coupleUmbrella", [](rt::Clip& c) { holderTo(c, 30, 1, true); }},
        {"coupleBucket", [](rt::Clip& c) { holderTo(c, 40, 1, true); }},
        {"coupleCrab", [](rt::Clip& c) { holderTo(c, 40, 1, true); }},
        {"bench_lvl1", [](rt::Clip& c) { at(c, 13, [](rt::Clip& self) { self.gotoAndStop(1); }); }},
    };
    return table;
}

// Registers the class again with a factory that makes a plain clip and runs its table entry on it.
// The scripts are added per instance, so two clips of one class don't share them.
void rebindScripts(rt::Library& library, std::string_view className, Scripts scripts) {
    const rt::ClipDef* def = library.clipDef(className);
    // A table entry without matching art is skipped silently, so a misspelt class name shows up
    // only as a clip that lacks its scripts.
    if (!def) return;
    library.add(*def, [scripts](rt::Movie& movie, const rt::ClipDef& d) -> std::unique_ptr<rt::Clip> {
        auto clip = std::make_unique<rt::Clip>(movie, &d);
        scripts(*clip);
        return clip;
    });
}

template <int Speed>
void bindWalker(rt::Library& library, std::string_view className) {
    // Speed is a template argument, so the factory below needs no capture. It is the distance
    // walked per frame.
    const rt::ClipDef* def = library.clipDef(className);
    if (!def) return;
    library.add(*def, [](rt::Movie& movie, const rt::ClipDef& d) -> std::unique_ptr<rt::Clip> {
        return std::make_unique<WalkingWatcher>(movie, &d, Speed);
    });
}

}  // namespace

game_mc_31* gameOf(const rt::DisplayObject& clip) {
    // The search starts at the parent, so a game clip passed in does not find itself. The nearest
    // one above wins, and null means the clip is outside any game.
    for (rt::DisplayObject* o = clip.parent(); o; o = o->parent())
        if (auto* game = dynamic_cast<game_mc_31*>(o)) return game;
    return nullptr;
}

// Every one of the four frames holds, so the watcher changes state only when told to. Frame 3, the
// stare, starts the walk; frame 4, to which checkObs moves a caught watcher, ends it.
WalkingWatcher::WalkingWatcher(rt::Movie& movie, const rt::ClipDef* def, double speed) : Clip(movie, def), speed_(speed) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { stop(); });
    addFrameScript(3, [this] {
        stop();
        startWalking();
    });
    addFrameScript(4, [this] {
        stop();
        stopWalking();
    });
}

void WalkingWatcher::startWalking() {
    addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&WalkingWatcher::onWalk>(*this));
}

void WalkingWatcher::stopWalking() {
    removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&WalkingWatcher::onWalk>(*this));
}

void WalkingWatcher::onWalk() {
    // Other code can move the clip off frame 3 without passing through frame 4, so the walk also
    // ends itself here.
    if (currentFrame() != 3) {
        stopWalking();
        return;
    }
    rt::DisplayObject* watcher = parent();
    if (!watcher) return;
    // Moves the parent, not this clip, because checkObs tests the parent's x against the catch
    // window. At speed 12, a parent at x 500 stands at 488 after one frame and 476 after two.
    watcher->setX(watcher->x() - speed_);
    if (watcher->x() < kWrapBelow) {
        // Past the left limit the watcher is put back at kWrapTo and goes idle, which ends its
        // stare. It then waits there for its next alert.
        watcher->setX(kWrapTo);
        stopWalking();
        gotoAndStop("idle");
    }
}

// Needs the art to be in the library already. The two walkers are not in the script table; a class
// in both would be bound twice.
void bindSceneClips(rt::Library& library) {
    for (const auto& [name, scripts] : scriptTable()) rebindScripts(library, name, scripts);
    bindWalker<12>(library, "OLdCouple_106");
    bindWalker<15>(library, "walk_173");
}

}  // namespace heart_tangle
