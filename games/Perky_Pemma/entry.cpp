// The lane-running module's one entry point: registers its library and makes its root.
#include "games/Perky_Pemma/screens/perky_library.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    return rt::buildModule(context, "Perky_Pemma", [](rt::Movie& movie) -> std::unique_ptr<rt::DisplayObject> {
        perky_pemma::registerLibrary(movie.library());
        return perky_pemma::makeDocumentClass(movie);
    });
}
