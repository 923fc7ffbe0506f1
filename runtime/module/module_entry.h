#pragma once
#include <exception>
#include <memory>
#include <string>

#include "runtime/display/display_object.h"

namespace rt {

class Movie;

/// What the loader hands a module's entry point: the movie to build in, and where to put the root.
struct ModuleContext {
    Movie* movie = nullptr;
    std::unique_ptr<DisplayObject> root;
    std::string error;  // set with a non-zero return
};

using ModuleEntry = int (*)(ModuleContext*) noexcept;

/// The body of an entry point: `build(movie)` registers the module's library and returns its root.
/// No root, or an exception, becomes the context's error and a non-zero status; nothing escapes.
template <class Build>
int buildModuleRoot(ModuleContext* context, Build&& build, const char* noRoot) noexcept {
    try {
        context->root = build(*context->movie);
        if (context->root) return 0;
        context->error = noRoot;
    } catch (const std::exception& e) {
        context->error = e.what();
    } catch (...) {
        context->error = "unknown failure while building the root";
    }
    return 1;
}
inline constexpr const char* kModuleEntryName = "kisshub_module_main";

}  // namespace rt

/// Declares a module's one C entry point; it must not throw across the boundary.
#define KISSHUB_MODULE_ENTRY extern "C" __attribute__((visibility("default"))) int kisshub_module_main(rt::ModuleContext* context) noexcept
