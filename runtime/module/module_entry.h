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

/// The body of an entry point: `build` fills the movie's library and returns the root. A missing
/// root or a thrown exception becomes the context's error and a non-zero status, so nothing
/// crosses the module boundary.
template <class Build>
int buildModule(ModuleContext* context, const char* module, Build&& build) noexcept {
    try {
        context->root = build(*context->movie);
        if (context->root) return 0;
        context->error = std::string(module) + ": no root in the library";
    } catch (const std::exception& e) {
        context->error = e.what();
    } catch (...) {
        context->error = std::string(module) + ": unknown failure while building the root";
    }
    return 1;
}
inline constexpr const char* kModuleEntryName = "kisshub_module_main";

}  // namespace rt

/// Declares a module's one C entry point; it must not throw across the boundary.
#define KISSHUB_MODULE_ENTRY extern "C" __attribute__((visibility("default"))) int kisshub_module_main(rt::ModuleContext* context) noexcept
