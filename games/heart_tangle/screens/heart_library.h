#pragma once
#include <memory>

#include "games/heart_tangle/screens/main_timeline.h"

namespace rt {
class Library;
class Movie;
}  // namespace rt

namespace heart_tangle {

/// Adds the module's clip classes, bound to their code, and its sounds to the movie's library.
void registerLibrary(rt::Library& library);

/// The module root, named "root": the outer timeline, made from the movie's library.
std::unique_ptr<MainTimeline> makeMainTimeline(rt::Movie& movie);

}  // namespace heart_tangle
