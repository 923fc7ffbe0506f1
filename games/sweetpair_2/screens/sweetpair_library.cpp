/*
 * Fills the movie's library with the game's clips and sounds, then builds the root clip from it.
 * registerLibrary has to run before makeDocumentClass, which finds the root by its class name.
 */
#include "games/sweetpair_2/screens/sweetpair_library.h"

#include "games/sweetpair_2/art/library_art.h"
#include "games/sweetpair_2/screens/instruction_mc_34.h"
#include "games/sweetpair_2/screens/piece.h"
#include "kit/sound/sound_manager.h"
#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"

namespace sweetpair_2 {

void registerLibrary(rt::Movie& movie) {
    kit::SoundManager::install(movie, false);
    rt::Library& library = movie.library();
    library.bind<DocumentClass>(art::documentClassArt());
    // bind ties the art to a C++ class, so clips made from it get that class's methods and frame
    // scripts; add registers art alone.
    library.bind<Piece>(art::pieceArt());
    for (rt::ClipDef& def : art::pictureArt()) library.add(std::move(def));
    for (rt::ClipDef& def : art::screenClipArt()) library.add(std::move(def));
    library.bind<instruction_mc_34>(art::tutorialArt());
    library.bind<sparkle4_226>(art::sparkleArt());
    for (rt::SoundDef sound : {rt::SoundDef{"WelcomeSound", 30000}, rt::SoundDef{"Ingame", 40000},
                               rt::SoundDef{"GameOve", 9000}, rt::SoundDef{"click", 150}, rt::SoundDef{"match", 400}})
        library.addSound(std::move(sound));
}

std::unique_ptr<DocumentClass> makeDocumentClass(rt::Movie& movie) {
    auto root = movie.library().make<DocumentClass>(DocumentClass::kClassName);
    // The result may be null, and it is then returned unnamed for the caller to check.
    if (root) root->setName("root");
    return root;
}

}  // namespace sweetpair_2
