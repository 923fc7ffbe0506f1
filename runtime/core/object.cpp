/*
 * Ties an object to the runtime's table: construction takes an id, and unregister() or
 * destruction, whichever comes first, gives it back.
 */
#include "runtime/core/object.h"

#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

namespace rt {

Object::Object(Movie& movie) : movie_(&movie), runtime_(&movie.runtime()), table_(&runtime_->objects()) {
    id_ = table_->add(this);
}

Object::Object(Runtime& runtime, Movie* self) : movie_(self), runtime_(&runtime), table_(&runtime.objects()) {
    id_ = table_->add(this);
}

Object::~Object() { unregister(); }

Runtime& Object::runtime() const { return *runtime_; }

void Object::unregister() {
    if (id_.isNull()) return;
    table_->remove(id_);
    // Makes alive() false and turns the destructor's later call into a no-op.
    id_ = {};
}

}  // namespace rt
