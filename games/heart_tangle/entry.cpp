// The park-couples module's one entry point: registers its library and makes its outer timeline.
#include <exception>

#include "games/heart_tangle/screens/heart_library.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    try {
        heart_tangle::registerLibrary(context->movie->library());
        context->root = heart_tangle::makeMainTimeline(*context->movie);
        if (!context->root) {
            context->error = "no MainTimeline in the library";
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
