/*
 * Answers, from animation labels and counts alone, whether a collision counts, which bump label
 * the heroine gets and how many followers it costs her.
 */
#include "games/Perky_Pemma/rules/bump.h"

#include <algorithm>
#include <array>

namespace perky_pemma::rules {

namespace {
constexpr std::array<std::string_view, 4> kRightBumpable = {"rhalt", "runright", "fastright", "rightattack"};
constexpr std::array<std::string_view, 4> kLeftBumpable = {"lhalt", "runleft", "fastleft", "leftattack"};

bool in(const std::array<std::string_view, 4>& labels, std::string_view label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}
}  // namespace

bool bumpable(std::string_view heroineLabel) {
    return in(kRightBumpable, heroineLabel) || in(kLeftBumpable, heroineLabel);
}

bool walkerBumps(std::string_view walkerLabel) { return walkerLabel == "runleft" || walkerLabel == "runright"; }

std::string_view bumpLabel(std::string_view heroineLabel) {
    // A label outside the right-hand list gets "bumpleft", even "blank", so bumpable() has to be
    // asked first.
    return in(kRightBumpable, heroineLabel) ? "bumpright" : "bumpleft";
}

int followerToll(WalkerType kind, int followers) {
    // A teacher takes 2 of 3 followers but 1 of 1; with none, or a negative count, the toll is 0.
    int toll = kind == WalkerType::Teacher && followers >= 2 ? 2 : 1;
    return std::min(toll, std::max(followers, 0));
}

}  // namespace perky_pemma::rules
