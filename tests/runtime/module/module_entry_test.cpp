/*
 * Checks that building a module's root turns every outcome into a return code and a filled
 * context: 0 with a root, or 1 with an error text. Exceptions from the factory are caught inside,
 * whatever their type.
 */
#include "runtime/module/module_entry.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "runtime/display/display_object.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

namespace rt {
namespace {

TEST(ModuleEntry, BuildingTheRootReportsARootAMissingRootOrAFailureWithoutThrowing) {
    Runtime runtime;
    Movie& movie = runtime.createMovie("entry");
    ModuleContext context{.movie = &movie};
    // The last argument is the error text for a factory that returns null; here a root is made, so
    // it goes unused.
    EXPECT_EQ(buildModuleRoot(&context, [](Movie& m) { return std::make_unique<DisplayObject>(m); }, "none"), 0);
    EXPECT_NE(context.root, nullptr);
    EXPECT_TRUE(context.error.empty());

    ModuleContext missing{.movie = &movie};
    EXPECT_EQ(buildModuleRoot(&missing, [](Movie&) { return std::unique_ptr<DisplayObject>(); }, "no root class"), 1);
    EXPECT_EQ(missing.error, "no root class");

    ModuleContext thrown{.movie = &movie};
    auto failing = [](Movie&) -> std::unique_ptr<DisplayObject> { throw std::runtime_error("library broken"); };
    EXPECT_EQ(buildModuleRoot(&thrown, failing, "none"), 1);
    // For a standard exception its own message is reported instead of the text passed in.
    EXPECT_EQ(thrown.error, "library broken");
    EXPECT_EQ(thrown.root, nullptr);

    ModuleContext odd{.movie = &movie};
    // An int has no message to read, so a fixed text stands in for it.
    EXPECT_EQ(buildModuleRoot(&odd, [](Movie&) -> std::unique_ptr<DisplayObject> { throw 7; }, "none"), 1);
    EXPECT_EQ(odd.error, "unknown failure while building the root");
}

}  // namespace
}  // namespace rt
