/*
 * Gives runtime tests a fresh runtime with one movie, helpers that put objects into the display
 * tree, and a shared log that tests fill from callbacks and compare as one string.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/timeline/clip.h"

namespace rt::test {

/// A runtime with one movie and a log that callbacks append to.
struct RuntimeFixture : ::testing::Test {
    Runtime runtime;
    // Built from runtime, so it must stay declared after it: members are initialized in
    // declaration order.
    Movie& movie = runtime.createMovie("test");
    std::vector<std::string> log;

    Stage& stage() { return runtime.stage(); }

    template <class T = Clip, class... Args>
    T& onStage(Args&&... args) {
        auto& made = stage().add(std::make_unique<T>(movie, std::forward<Args>(args)...));
        return made;
    }
    Clip& named(Container& parent, std::string name, Art art = NoArt{}) {
        auto c = std::make_unique<Clip>(movie);
        c->setName(std::move(name));
        c->setArt(std::move(art));
        return parent.add(std::move(c));
    }
    // Joins the entries with single spaces, so "a" and "b" give "a b" and an empty log gives "".
    std::string joined() const {
        std::string out;
        for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
        return out;
    }
};

}  // namespace rt::test
