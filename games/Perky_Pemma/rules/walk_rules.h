#pragma once
#include <array>
#include <optional>

#include "games/Perky_Pemma/rules/walker_record.h"

namespace perky_pemma::rules {

/// A random turn draws a from 0 to 199 and b from 0 to 99 and turns when a + b is 50.
inline constexpr int kTurnDrawA = 200, kTurnDrawB = 100, kTurnSum = 50;
/// A fading rival girl is gone after this many unpaused frames (0.05 of opacity each).
inline constexpr int kFadeTicks = 20;
/// Teachers and geeks start up to this far beyond a screen edge.
inline constexpr int kSideSpread = 800;

struct WalkRange {
    double lo, hi;
};

/// A kind's walk range with the hallway at x H and width W; none for a famous-four girl.
[[nodiscard]] std::optional<WalkRange> walkRange(WalkerType type, int coorFlag, double schoolX, double schoolWidth);

enum class AtBound {
    None,              // no bound of its own
    SetAndTurn,        // put onto the bound, then turned
    SetAndForcedTurn,  // put onto the bound, then a forced turn (skipped while in a duel, thrown or dead)
    TurnInPlace,       // turned where it stands
};
[[nodiscard]] AtBound boundRule(WalkerType type);

/// The bound a walker has reached or passed walking towards it; none while it walks into the range.
[[nodiscard]] std::optional<double> reachedBound(Towards towards, double x, WalkRange range);

[[nodiscard]] inline bool randomTurn(int a, int b) { return a + b == kTurnSum; }

/// Opacity after a number of fading frames, counted rather than summed so the 20th lands on 0.
[[nodiscard]] inline double fadeAlpha(int steps) {
    return steps >= kFadeTicks ? 0.0 : static_cast<double>(kFadeTicks - steps) / kFadeTicks;
}

[[nodiscard]] inline Towards towardsOf(int coin) { return coin ? Towards::Right : Towards::Left; }
[[nodiscard]] inline Lane sideLane(int coin) { return coin ? Lane::Third : Lane::First; }
/// Lane 1 shows its walkers smaller (hot guys smaller still), lane 3 larger.
[[nodiscard]] double laneScale(WalkerType type, Lane lane);

/// A teacher or geek: right of the screen at 1024 + r, or on or off its left side at -r.
[[nodiscard]] inline double sideStartX(int coin, int r) { return coin ? 1024.0 + r : -static_cast<double>(r); }
/// A replacement hot guy, out of sight in the half of the hallway that the view is not in.
[[nodiscard]] double replacementGuyX(double schoolX, double schoolWidth, double u);
/// A starting hot guy for whom no spawn slot was left: anywhere in the crowd's range.
[[nodiscard]] double noSlotGuyX(int coorFlag, double schoolX, double schoolWidth, double u);
/// A prom queen for whom no spawn slot was left: her range's bound towards the hallway's middle.
[[nodiscard]] double noSlotQueenX(int coorFlag, double schoolX, double schoolWidth);
[[nodiscard]] double startingCheerX(double schoolX, double schoolWidth, double u);
/// A replacement cheerleader of width w: just beyond the left edge while H + 512 <= 0, else the right.
[[nodiscard]] double replacementCheerX(double schoolX, double width);

struct GroupPlace {
    double x;
    Lane lane;
};
/// Where the famous-four group stands: its base, the four girls, the special boy by his lane coin.
[[nodiscard]] double groupBaseX(int coorFlag, double schoolX, double schoolWidth);
[[nodiscard]] std::array<GroupPlace, 4> famousFourPlaces(double base);
[[nodiscard]] GroupPlace specialBoyPlace(double base, int laneCoin);

}  // namespace perky_pemma::rules
