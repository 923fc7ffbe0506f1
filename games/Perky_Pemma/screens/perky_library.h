#pragma once
#include <memory>

#include "games/Perky_Pemma/screens/document_class.h"

namespace rt {
class Library;
class Movie;
}  // namespace rt

namespace perky_pemma {

/// Adds the module's clip classes, bound to their code, and its sounds to the movie's library.
void registerLibrary(rt::Library& library);

/// The module root, named "root", made from the movie's library.
std::unique_ptr<DocumentClass> makeDocumentClass(rt::Movie& movie);

}  // namespace perky_pemma
