/*
 * Fills a library with the clips of both art builders and the sounds.
 */
#include "games/smooch_odyssey/art/library_art.h"

#include <string>

#include "runtime/movie/library.h"

namespace smooch_odyssey::art {

void addLibrary(rt::Library& library) {
    // The returned vector lives until its inner loop ends, so its definitions can be moved out.
    for (auto* part : {&screensArt, &playArt})
        for (rt::ClipDef& def : (*part)()) library.add(std::move(def));
    library.addSound({"IntroSound", 30000});
    library.addSound({"WinSound", 12000});
    library.addSound({"LoseSound", 12000});
    for (int level = 0; level < 5; ++level) library.addSound({"Level" + std::to_string(level), 40000});
}

}  // namespace smooch_odyssey::art
