/*
 * Sets up and tears down one movie's own state, reads the clock and random source shared through
 * the runtime, and keeps its fixture commands.
 */
#include "runtime/movie/movie.h"

#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace rt {

Movie::Movie(Runtime& runtime, std::string name)
    : Object(runtime, this), name_(std::move(name)), library_(*this),
      stores_(runtime.options().dataDir, name_, runtime.trace()) {}

// Cleared here so that state objects are destroyed while the library, stores and fixture commands
// still exist.
Movie::~Movie() { state_.clear(); }

Random& Movie::random() { return runtime().random(); }

double Movie::now() const { return runtime().now(); }

void Movie::addFixtureCommand(std::string name, FixtureCommand command) {
    // Without an installed platform the command is dropped too.
    if (!runtime().hasPlatform() || !runtime().platform().headless()) return;
    fixtures_.insert_or_assign(std::move(name), std::move(command));
}

std::optional<bool> Movie::runFixtureCommand(const std::string& name, const std::vector<std::string>& args,
                                             std::string& error) {
    auto it = fixtures_.find(name);
    // An empty result means no such command, as distinct from false, a command that failed.
    if (it == fixtures_.end()) return std::nullopt;
    FixtureCommand command = it->second;  // the command may replace itself
    return command(args, error);
}

}  // namespace rt
