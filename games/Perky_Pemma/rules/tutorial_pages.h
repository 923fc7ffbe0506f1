#pragma once

namespace perky_pemma::rules {

/// The tutorial pages (frames) of a level: level 1 pages 1 to 3, level 2 4 to 5, level 3 page 6.
struct PageRange {
    int first = 1;
    int last = 1;
};
[[nodiscard]] PageRange tutorialPages(int level);

/// Which of the tutorial's four buttons a page shows.
struct TutorialButtons {
    bool back = false, next = false, skip = false, startFlirt = false;
    bool operator==(const TutorialButtons&) const = default;
};
[[nodiscard]] TutorialButtons tutorialButtons(PageRange range, int page);

}  // namespace perky_pemma::rules
