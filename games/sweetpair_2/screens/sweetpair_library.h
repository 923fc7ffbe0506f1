#pragma once
#include <memory>

#include "games/sweetpair_2/screens/document_class.h"

namespace rt {
class Library;
class Movie;
}  // namespace rt

namespace sweetpair_2 {

/// Puts every clip class and sound of the module into its movie's library, and fixes the movie's
/// sound rule: every request starts a new, overlapping sound.
void registerLibrary(rt::Movie& movie);
/// The root, named "root", waiting on its first frame for the module file's load to complete.
[[nodiscard]] std::unique_ptr<DocumentClass> makeDocumentClass(rt::Movie& movie);

}  // namespace sweetpair_2
