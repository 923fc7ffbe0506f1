// The lane-running module's one entry point: registers its library and makes its root.
#include "games/Perky_Pemma/screens/perky_library.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    return rt::buildModuleRoot(
        context,
        [](rt::Movie& movie) {
            perky_pemma::registerLibrary(movie.library());
            return perky_pemma::makeDocumentClass(movie);
        },
        "no DocumentClass in the library");
}
