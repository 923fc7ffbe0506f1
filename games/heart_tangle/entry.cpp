// The park-couples module's one entry point: registers its library and makes its outer timeline.
#include "games/heart_tangle/screens/heart_library.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    return rt::buildModuleRoot(
        context,
        [](rt::Movie& movie) {
            heart_tangle::registerLibrary(movie.library());
            return heart_tangle::makeMainTimeline(movie);
        },
        "no MainTimeline in the library");
}
