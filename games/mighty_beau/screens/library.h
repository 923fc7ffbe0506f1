#pragma once
#include <memory>

namespace rt {
class Library;
class Movie;
}  // namespace rt

namespace mighty_beau {

class NL_DocumentClass;

/// Every clip class and sound of the module.
void registerLibrary(rt::Library& library);
/// The module root, named "root".
std::unique_ptr<NL_DocumentClass> makeDocumentClass(rt::Movie& movie);

}  // namespace mighty_beau
