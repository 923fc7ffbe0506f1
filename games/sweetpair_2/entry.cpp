// The match-three module's one entry point: registers its library and makes its root.
#include <exception>

#include "games/sweetpair_2/screens/sweetpair_library.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    try {
        sweetpair_2::registerLibrary(*context->movie);
        context->root = sweetpair_2::makeDocumentClass(*context->movie);
        if (!context->root) {
            context->error = "no DocumentClass in the library";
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
