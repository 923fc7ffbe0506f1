#include "runtime/module/module_entry.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/timeline/clip.h"

namespace {

TEST(ModuleEntry, BuildModuleTurnsAMissingRootOrAThrowIntoAnError) {
    rt::Runtime runtime;
    rt::Movie& movie = runtime.createMovie("entry");
    rt::ModuleContext made{.movie = &movie};
    EXPECT_EQ(rt::buildModule(&made, "m", [](rt::Movie& m) -> std::unique_ptr<rt::DisplayObject> {
                  return std::make_unique<rt::Clip>(m);
              }),
              0);
    EXPECT_NE(made.root, nullptr);
    EXPECT_TRUE(made.error.empty());

    rt::ModuleContext none{.movie = &movie};
    EXPECT_EQ(rt::buildModule(&none, "m", [](rt::Movie&) -> std::unique_ptr<rt::DisplayObject> { return nullptr; }), 1);
    EXPECT_EQ(none.error, "m: no root in the library");

    rt::ModuleContext thrown{.movie = &movie};
    EXPECT_EQ(rt::buildModule(&thrown, "m", [](rt::Movie&) -> std::unique_ptr<rt::DisplayObject> {
                  throw std::runtime_error("bad art");
              }),
              1);
    EXPECT_EQ(thrown.error, "bad art");
    runtime.enter([&] { made.root.reset(); });
    runtime.unloadMovie(movie);
}

}  // namespace
