#pragma once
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
inline constexpr const char* kModuleEntryName = "kisshub_module_main";

}  // namespace rt

/// Declares a module's one C entry point; it must not throw across the boundary.
#define KISSHUB_MODULE_ENTRY extern "C" __attribute__((visibility("default"))) int kisshub_module_main(rt::ModuleContext* context) noexcept
