/*
 * Gathers the clips of the three art builders and adds them, together with five sounds, to the
 * library that the caller passes in.
 */
#include "games/BistroBuss/art/library_art.h"

#include "runtime/movie/library.h"

namespace bistrobuss::art {

void addLibrary(rt::Library& library) {
    // Each builder's returned vector lives until its inner loop ends, so its definitions can be
    // moved out.
    for (auto* part : {&screensArt, &gameArt, &levelArt})
        for (rt::ClipDef& def : (*part)()) library.add(std::move(def));
    library.addSound({"BgSound", 32000});
    library.addSound({"male_0", 1100});
    library.addSound({"male_1", 1300});
    library.addSound({"male_2", 1200});
    library.addSound({"female_0", 1250});
}

}  // namespace bistrobuss::art
