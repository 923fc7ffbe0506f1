// The geek-dodge module's one entry point: registers its library and makes its root.
#include "games/mighty_beau/screens/library.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    return rt::buildModule(context, "mighty_beau", [](rt::Movie& movie) -> std::unique_ptr<rt::DisplayObject> {
        mighty_beau::registerLibrary(movie.library());
        return mighty_beau::makeDocumentClass(movie);
    });
}
