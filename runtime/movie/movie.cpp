#include "runtime/movie/movie.h"

#include "runtime/movie/runtime.h"

namespace rt {

Movie::Movie(Runtime& runtime, std::string name)
    : Object(runtime, this), name_(std::move(name)), library_(*this),
      stores_(runtime.options().dataDir, name_, runtime.trace()) {}

Movie::~Movie() { state_.clear(); }

Random& Movie::random() { return runtime().random(); }

double Movie::now() const { return runtime().now(); }

}  // namespace rt
