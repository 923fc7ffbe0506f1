// The geek-dodge module's one entry point: registers its library and makes its root.
#include "games/mighty_beau/screens/library.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    return rt::buildModuleRoot(
        context,
        [](rt::Movie& movie) {
            mighty_beau::registerLibrary(movie.library());
            return mighty_beau::makeDocumentClass(movie);
        },
        "no NL_DocumentClass in the library");
}
