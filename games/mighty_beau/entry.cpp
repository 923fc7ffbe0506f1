// The geek-dodge module's one entry point: registers its library and makes its root.
#include <exception>

#include "games/mighty_beau/screens/library.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    try {
        mighty_beau::registerLibrary(context->movie->library());
        context->root = mighty_beau::makeDocumentClass(*context->movie);
        if (!context->root) {
            context->error = "no NL_DocumentClass in the library";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        context->error = e.what();
        return 1;
    } catch (...) {
        context->error = "unknown failure";
        return 1;
    }
}
