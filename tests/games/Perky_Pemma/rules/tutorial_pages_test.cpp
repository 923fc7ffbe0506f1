/*
 * Checks the buttons of the tutorial pages: tutorialPages gives a level's range, and
 * tutorialButtons judges a page by its place in it.
 */
#include "games/Perky_Pemma/rules/tutorial_pages.h"

#include <gtest/gtest.h>

namespace perky_pemma::rules {
namespace {

TEST(PerkyTutorialPages, EachPageShowsItsButtons) {
    struct Case {
        int level, page;
        TutorialButtons shown;
    };
    // Back is absent on a range's first page, and startFlirt replaces next and skip on its last.
    // Page 6 is both, so it shows startFlirt alone.
    for (Case c : {Case{1, 1, {.next = true, .skip = true}},
                   Case{1, 2, {.back = true, .next = true, .skip = true}},
                   Case{1, 3, {.back = true, .startFlirt = true}},
                   Case{2, 4, {.next = true, .skip = true}},
                   Case{2, 5, {.back = true, .startFlirt = true}},
                   Case{3, 6, {.startFlirt = true}}}) {
        PageRange range = tutorialPages(c.level);
        EXPECT_TRUE(c.page >= range.first && c.page <= range.last) << c.level << " " << c.page;
        EXPECT_EQ(tutorialButtons(range, c.page), c.shown) << c.level << " " << c.page;
    }
}

}  // namespace
}  // namespace perky_pemma::rules
