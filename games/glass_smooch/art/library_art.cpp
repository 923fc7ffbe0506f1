/*
 * Supplies the module's cast and fills the movie's library. The table behind character() gives
 * each id its caption and colour for the drawings, and addLibrary() gathers the clip definitions
 * of both art parts and registers the two sounds beside them.
 */
#include "games/glass_smooch/art/library_art.h"

#include <array>

#include "games/glass_smooch/art/art_parts.h"
#include "runtime/movie/library.h"

namespace glass_smooch::art {

const Character& character(unsigned id) {
    static const std::array<Character, 10> cast = {{{"?", 0x9A8AA8FF},
                                                    {"Frog", 0x4F9A3AFF},
                                                    {"Grump", 0x857A6AFF},
                                                    {"Rosa", 0xE0457AFF},
                                                    {"Lily", 0xE86FA2FF},
                                                    {"Mia", 0xC8448FFF},
                                                    {"Zoe", 0xE85A5AFF},
                                                    {"Toad", 0x6F8A2EFF},
                                                    {"Snob", 0x5E6F98FF},
                                                    {"Ogre", 0x5F7F4AFF}}};
    // Entry 0 doubles as the fallback: ids 1 to 9 select their own row, while 10 or more gives the
    // "?" entry.
    return cast[id < cast.size() ? id : 0];
}

void addLibrary(rt::Library& library) {
    // Each part returns a temporary vector that the inner loop keeps alive, so its definitions can
    // be moved out.
    for (auto* part : {&screensArt, &levelArt})
        for (rt::ClipDef& def : (*part)()) library.add(std::move(def));
    library.addSound({"BgSnd", 30000});
    library.addSound({"SwipeSnd", 400});
}

}  // namespace glass_smooch::art
