// The module's one entry point: its library, then its root.
#include <exception>

#include "games/glass_smooch/art/library_art.h"
#include "games/glass_smooch/screens/main.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    try {
        rt::Movie& movie = *context->movie;
        // Filled before the root is built, so the clips and sounds are already registered when
        // Main's constructor runs.
        glass_smooch::art::addLibrary(movie.library());
        context->root = std::make_unique<glass_smooch::Main>(movie);
        return 0;
    } catch (const std::exception& e) {
        // Exceptions stop here: either handler leaves a message in context->error and falls
        // through to the return of 1.
        context->error = e.what();
    } catch (...) {
        context->error = "glass_smooch: unknown failure while building the root";
    }
    return 1;
}
