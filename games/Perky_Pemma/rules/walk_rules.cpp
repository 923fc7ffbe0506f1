/*
 * Computes where walkers start, how far they walk and what happens at the ends of that range.
 * Ranges move with the hallway, so they have to be worked out from its current x. walkRange
 * supplies the bounds that reachedBound tests, boundRule says how a reached bound is handled, and
 * the noSlot functions take their start from the same ranges. Random draws come in as arguments,
 * so equal input gives equal results.
 */
#include "games/Perky_Pemma/rules/walk_rules.h"

#include <cmath>

#include "games/Perky_Pemma/rules/hallway.h"

namespace perky_pemma::rules {

namespace {
constexpr double S = kScreenWidth;
}  // namespace

std::optional<WalkRange> walkRange(WalkerType type, int coorFlag, double H, double W) {
    bool left = coorFlag == 0;
    switch (type) {
        case WalkerType::Teacher:
        case WalkerType::Geek:
        case WalkerType::HotGuy:
            // With H = -2560 and W = 6144 the flag 0 range is -2048 to 2048, the other -1024 to
            // 3072.
            return left ? WalkRange{H + 512, H + W - 1.5 * S} : WalkRange{H + 1.5 * S, H + W - 512};
        case WalkerType::Queen:
            return left ? WalkRange{H + 512, H + S} : WalkRange{H + W - S, H + W - 512};
        case WalkerType::CheerLeader:
            return WalkRange{H + 2 * S, H + W - 2 * S};
        case WalkerType::SpecialBoy:
            return left ? WalkRange{H + W - S, H + W - 768} : WalkRange{H + 768, H + S};
        case WalkerType::FamousFour:
            return std::nullopt;
    }
    return std::nullopt;
}

AtBound boundRule(WalkerType type) {
    switch (type) {
        case WalkerType::Teacher:
        case WalkerType::Geek:
        case WalkerType::HotGuy:
            return AtBound::SetAndTurn;
        case WalkerType::Queen:
        case WalkerType::SpecialBoy:
            return AtBound::SetAndForcedTurn;
        case WalkerType::CheerLeader:
            return AtBound::TurnInPlace;
        case WalkerType::FamousFour:
            return AtBound::None;
    }
    return AtBound::None;
}

std::optional<double> reachedBound(Towards towards, double x, WalkRange range) {
    // Direction counts as well as position: a walker put onto hi and turned left is no longer at a
    // bound.
    if (towards == Towards::Right && x >= range.hi) return range.hi;
    if (towards == Towards::Left && x <= range.lo) return range.lo;
    return std::nullopt;
}

double laneScale(WalkerType type, Lane lane) {
    if (lane == Lane::Second) return 1;
    if (lane == Lane::Third) return 1.1;
    return type == WalkerType::HotGuy ? 0.85 : 0.9;
}

double replacementGuyX(double H, double W, double u) {
    // The hallway's middle at or left of the screen centre means the view is in the right half.
    // With H = -2560, W = 6144 and u below 1 the guy lands from -2048 to below 0, off the left
    // edge.
    if (H + W / 2 <= kScreenCentre) return H + 512 + std::floor(u * (W / 2 - S));
    return H + W / 2 + 512 + std::floor(u * (W / 2 - 512));
}

double noSlotGuyX(int coorFlag, double H, double W, double u) {
    // The dereference relies on walkRange having a range for HotGuy.
    WalkRange r = *walkRange(WalkerType::HotGuy, coorFlag, H, W);
    return r.lo + std::floor(u * (r.hi - r.lo));
}

double noSlotQueenX(int coorFlag, double H, double W) {
    WalkRange r = *walkRange(WalkerType::Queen, coorFlag, H, W);
    return coorFlag == 0 ? r.hi : r.lo;
}

double startingCheerX(double H, double W, double u) { return H + 1.5 * S + std::floor(u * (W - 3 * S)); }

double replacementCheerX(double H, double width) { return H + 512 <= 0 ? -width : S + width; }

double groupBaseX(int coorFlag, double H, double W) { return coorFlag == 0 ? H + W - S : H + 512; }

std::array<GroupPlace, 4> famousFourPlaces(double base) {
    return {{{base, Lane::First}, {base + 60, Lane::Third}, {base + 180, Lane::First}, {base + 240, Lane::Third}}};
}

GroupPlace specialBoyPlace(double base, int laneCoin) {
    // Both places fall in the gap between the second girl at base + 60 and the third at base +
    // 180.
    return laneCoin ? GroupPlace{base + 150, Lane::Third} : GroupPlace{base + 90, Lane::First};
}

}  // namespace perky_pemma::rules
