#pragma once
#include <string_view>

#include "games/Perky_Pemma/rules/walker_record.h"

namespace perky_pemma::rules {

/// Standing, walking, running and flirting can be bumped; bumped, transforming, thrown and "blank" cannot.
[[nodiscard]] bool bumpable(std::string_view heroineLabel);
/// Only a walker on its walking labels bumps; one in its reaction passes through.
[[nodiscard]] bool walkerBumps(std::string_view walkerLabel);
/// "bumpright" or "bumpleft" for a bumpable label.
[[nodiscard]] std::string_view bumpLabel(std::string_view heroineLabel);
/// How many followers a bump takes, oldest first: one to a geek, two to a teacher when she has two.
[[nodiscard]] int followerToll(WalkerType kind, int followers);

}  // namespace perky_pemma::rules
