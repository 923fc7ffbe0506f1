#pragma once

namespace sweetpair_2::rules {

inline constexpr int kTutorialPages = 5;

/// Which of the tutorial's four buttons a page (1 to 5) shows.
struct TutorialButtons {
    bool back = false, next = false, skip = false, start = false;
    bool operator==(const TutorialButtons&) const = default;
};
[[nodiscard]] constexpr TutorialButtons tutorialButtons(int page) {
    if (page <= 1) return {.next = true, .skip = true};
    if (page >= kTutorialPages) return {.back = true, .start = true};
    return {.back = true, .next = true, .skip = true};
}

}  // namespace sweetpair_2::rules
