/*
 * Turns the module's art definitions into library entries. registerLibrary() goes through the art
 * groups and hands each definition to bind(), which picks the C++ class by class name; the volume
 * control and two sounds follow. makeDocumentClass() then builds the root from that library, so
 * registration has to run first.
 */
#include "games/mighty_beau/screens/library.h"

#include <set>
#include <string>

#include "games/mighty_beau/art/duel_art.h"
#include "games/mighty_beau/art/root_art.h"
#include "games/mighty_beau/art/runner_art.h"
#include "games/mighty_beau/screens/callback_clips.h"
#include "games/mighty_beau/screens/game_mc_2.h"
#include "games/mighty_beau/screens/minigame_hunk_161.h"
#include "games/mighty_beau/screens/minigame_mc_30.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "games/mighty_beau/screens/overlays.h"
#include "kit/sound/nl_volume_control.h"
#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"

namespace mighty_beau {

namespace {

// Clips whose frames are looks that code picks; each frame holds still.
const std::set<std::string, std::less<>> kHolding{"winscreen_mc", "hunkMC",        "hunk_look",  "tutorial_pages",
                                                   "geek_beam",    "girl_face",     "ice_holder", "mygame_couple",
                                                   "couple_mc",    "kissmeter",     "lock_clip"};

// Matching is by exact name. A definition whose name is not listed falls through to library.add()
// as it is, without a class from this module, so a renamed art clip loses its behaviour with no
// error raised here.
void bind(rt::Library& library, rt::ClipDef def) {
    const std::string name = def.className;
    // The named classes are tested before the kHolding set, so a name found in both would get its
    // own class.
    if (name == NL_DocumentClass::kClassName) library.bind<NL_DocumentClass>(std::move(def));
    else if (name == game_mc_2::kClassName) library.bind<game_mc_2>(std::move(def));
    else if (name == Geek::kClassName) library.bind<Geek>(std::move(def));
    else if (name == minigame_mc_30::kClassName) library.bind<minigame_mc_30>(std::move(def));
    else if (name == minigame_hunk_161::kClassName) library.bind<minigame_hunk_161>(std::move(def));
    else if (name == "hunk_item") library.bind<HunkItem>(std::move(def));
    else if (name == NL_QVXLevelSelect::kClassName) library.bind<NL_QVXLevelSelect>(std::move(def));
    else if (name == NL_QVXLevelWin::kClassName) library.bind<NL_QVXLevelWin>(std::move(def));
    else if (name == NL_QVXGameOver::kClassName) library.bind<NL_QVXGameOver>(std::move(def));
    else if (name == girlcopy3_96::kClassName) library.bind<girlcopy3_96>(std::move(def));
    else if (name == ice_140::kClassName) library.bind<ice_140>(std::move(def));
    else if (name == minigeek_mc::kClassName) library.bind<minigeek_mc>(std::move(def));
    else if (name == heart_mc1::kClassName) library.bind<heart_mc1>(std::move(def));
    else if (name == "Tutorial_popup_18" || name == "GR_Heart_275") library.bind<FirstFrameStop>(std::move(def));
    else if (kHolding.count(name)) library.bind<HoldingClip>(std::move(def));
    else library.add(std::move(def));
}

}  // namespace

void registerLibrary(rt::Library& library) {
    // Each definition is moved out of the list its art function returns, so an entry must not be
    // read again after bind().
    for (auto* group : {&art::rootArt, &art::overlayArt, &art::runnerArt, &art::duelArt, &art::hunkArt})
        for (rt::ClipDef& def : (*group)()) bind(library, std::move(def));
    kit::NL_VolumeControl::define(library);
    library.addSound({"Level1and3Sound", 52000});
    library.addSound({"Level2and4Sound", 48000});
}

std::unique_ptr<NL_DocumentClass> makeDocumentClass(rt::Movie& movie) {
    auto root = movie.library().make<NL_DocumentClass>(NL_DocumentClass::kClassName);
    // If make() yields no root, the null goes back to the caller, which has to cope with it.
    if (root) root->setName("root");
    return root;
}

}  // namespace mighty_beau
