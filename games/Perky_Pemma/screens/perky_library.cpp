/*
 * Fills the movie's library from the art functions, joining definitions that have behaviour to
 * their C++ class. The choice goes by className: a HUD, overlay or end screen name that matches no
 * test becomes a plain clip, while an unmatched character becomes a Walker. makeDocumentClass()
 * draws on the same library, so registerLibrary() has to run on it first.
 */
#include "games/Perky_Pemma/screens/perky_library.h"

#include "games/Perky_Pemma/art/callback_art.h"
#include "games/Perky_Pemma/art/character_art.h"
#include "games/Perky_Pemma/art/end_screen_art.h"
#include "games/Perky_Pemma/art/game_art.h"
#include "games/Perky_Pemma/art/overlay_art.h"
#include "games/Perky_Pemma/screens/callback_clips.h"
#include "games/Perky_Pemma/screens/characters.h"
#include "games/Perky_Pemma/screens/end_screens.h"
#include "games/Perky_Pemma/screens/holding_clip.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "games/Perky_Pemma/screens/pop_ups.h"
#include "games/Perky_Pemma/screens/qvx_game_over.h"
#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"

namespace perky_pemma {

namespace {

// With position 0, rfind tries a match only at the start of the string, so it does not search the
// rest.
bool startsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Tests run from special to general, and Walker takes what is left. New character art that should
// not walk therefore needs its name in one of the earlier tests, or it gets walking code.
void bindCharacter(rt::Library& library, rt::ClipDef def) {
    // This refers into def, so it must not be read once a branch has moved def away.
    const std::string& name = def.className;
    if (name == "Player")
        library.bind<Player>(std::move(def));
    else if (startsWith(name, "HotFollower") || name == "SpecialFollower")
        library.bind<Follower>(std::move(def));
    else if (name == "walk_cycle" || name == "HEARTMC_99" || name == "HUTGUYMETER_100" || name == "pk_star")
        library.add(std::move(def));
    else
        library.bind<Walker>(std::move(def));
}

}  // namespace

void registerLibrary(rt::Library& library) {
    library.bind<DocumentClass>(art::documentClassArt());
    library.bind<mc_game_1>(art::gameClipArt());
    library.add(art::schoolArt());
    for (rt::ClipDef& def : art::hudArt()) {
        if (def.className == "btn_pause")
            library.bind<HoldingClip>(std::move(def));
        else
            library.add(std::move(def));
    }
    for (rt::ClipDef& def : art::characterArt()) {
        // Has to come before bindCharacter(), which takes the definition over by move and leaves
        // nothing useful here to change.
        art::placeCallbackAnimations(def);
        bindCharacter(library, std::move(def));
    }
    for (rt::ClipDef& def : art::overlayArt()) {
        if (def.className == QVXGameOver::kClassName)
            library.bind<QVXGameOver>(std::move(def));
        else if (def.className == PopUpsCaught_36::kClassName)
            library.bind<PopUpsCaught_36>(std::move(def));
        else if (def.className == PopUps_34::kClassName)
            library.bind<PopUps_34>(std::move(def));
        else
            library.add(std::move(def));
    }
    for (rt::ClipDef& def : art::endScreenArt()) {
        if (def.className == MC_LEVEL_WIN_SCREEN_65::kClassName)
            library.bind<MC_LEVEL_WIN_SCREEN_65>(std::move(def));
        else if (def.className == MC_GAME_WIN_SCREEN_71::kClassName)
            library.bind<MC_GAME_WIN_SCREEN_71>(std::move(def));
        else if (def.className == MC_LEVEL_LOOSE_SCREEN_38::kClassName)
            library.bind<MC_LEVEL_LOOSE_SCREEN_38>(std::move(def));
        else
            library.add(std::move(def));
    }
    bindCallbackClips(library);
    // The names are the keys for playSound, such as "Intro" on the game clip's first frame. The
    // loop takes copies because the elements of an initializer list are const and cannot be moved
    // from.
    for (rt::SoundDef sound :
         {rt::SoundDef{"Intro", 24000}, rt::SoundDef{"Level1_3", 48000}, rt::SoundDef{"Fight", 20000},
          rt::SoundDef{"Level_win", 12000}, rt::SoundDef{"LoseSound", 8000}})
        library.addSound(std::move(sound));
}

std::unique_ptr<DocumentClass> makeDocumentClass(rt::Movie& movie) {
    auto root = movie.library().make<DocumentClass>(DocumentClass::kClassName);
    // A null result is returned unnamed, so the caller has to check for it.
    if (root) root->setName("root");
    return root;
}

}  // namespace perky_pemma
