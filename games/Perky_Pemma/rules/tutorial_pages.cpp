/*
 * Picks a level's tutorial pages and, from a page's place in that range, its buttons.
 */
#include "games/Perky_Pemma/rules/tutorial_pages.h"

namespace perky_pemma::rules {

PageRange tutorialPages(int level) {
    switch (level) {
        case 2:
            return {4, 5};
        case 3:
            return {6, 6};
        default:
            return {1, 3};
    }
}

TutorialButtons tutorialButtons(PageRange range, int page) {
    bool first = page <= range.first, last = page >= range.last;
    // This test must precede the other two: level 3 has page 6 alone, which would otherwise get
    // next and skip.
    if (first && last) return {.startFlirt = true};
    if (first) return {.next = true, .skip = true};
    if (last) return {.back = true, .startFlirt = true};
    return {.back = true, .next = true, .skip = true};
}

}  // namespace perky_pemma::rules
