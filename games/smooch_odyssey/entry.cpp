// The module's one entry point: its library, then its root.
#include <exception>

#include "games/smooch_odyssey/art/library_art.h"
#include "games/smooch_odyssey/screens/main.h"
#include "runtime/module/module_entry.h"
#include "runtime/movie/movie.h"

KISSHUB_MODULE_ENTRY {
    try {
        rt::Movie& movie = *context->movie;
        // The art joins the library before Main is built, so clips made by name can be found from
        // then on.
        smooch_odyssey::art::addLibrary(movie.library());
        context->root = std::make_unique<smooch_odyssey::Main>(movie);
        return 0;
    } catch (const std::exception& e) {
        // No exception leaves the entry: the text goes into context->error and 1 is returned.
        context->error = e.what();
    } catch (...) {
        context->error = "smooch_odyssey: unknown failure while building the root";
    }
    return 1;
}
