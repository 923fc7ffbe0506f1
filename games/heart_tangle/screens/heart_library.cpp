/*
 * Fills the movie's library from three sets of art and makes the root timeline out of it.
 * Definitions whose class name matches a C++ class are bound to that class, and the others go in
 * as plain clips, some of which then get frame scripts from bindSceneClips. registerLibrary has to
 * run before makeMainTimeline, which looks its class up in the library.
 */
#include "games/heart_tangle/screens/heart_library.h"

#include "games/heart_tangle/art/heart_art.h"
#include "games/heart_tangle/screens/game_mc_31.h"
#include "games/heart_tangle/screens/scene_clips.h"
#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"

namespace heart_tangle {

void registerLibrary(rt::Library& library) {
    for (rt::ClipDef& def : art::outerArt()) {
        if (def.className == MainTimeline::kClassName)
            library.bind<MainTimeline>(std::move(def));
        else if (def.className == Intro_inro_10::kClassName)
            library.bind<Intro_inro_10>(std::move(def));
        else
            library.add(std::move(def));
    }
    for (rt::ClipDef& def : art::gameArt()) {
        if (def.className == game_mc_31::kClassName)
            library.bind<game_mc_31>(std::move(def));
        else
            library.add(std::move(def));
    }
    for (rt::ClipDef& def : art::sceneArt()) library.add(std::move(def));
    // Must follow the loop above: it looks each class up by name and silently skips those not yet
    // added.
    bindSceneClips(library);
    for (rt::SoundDef sound : {rt::SoundDef{"introSound", 30000}, rt::SoundDef{"Level1", 40000},
                               rt::SoundDef{"Level2", 40000}, rt::SoundDef{"Level3", 40000},
                               rt::SoundDef{"Nudge", 1500}, rt::SoundDef{"Bell", 800}, rt::SoundDef{"Bleep2", 600}})
        library.addSound(std::move(sound));
}

std::unique_ptr<MainTimeline> makeMainTimeline(rt::Movie& movie) {
    auto root = movie.library().make<MainTimeline>(MainTimeline::kClassName);
    // A failed make is passed on as null, so the caller has to check.
    if (root) root->setName("root");
    return root;
}

}  // namespace heart_tangle
