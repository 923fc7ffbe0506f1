#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "games/mighty_beau/rules/power_duel.h"
#include "runtime/time/scheduler.h"
#include "runtime/timeline/clip.h"

namespace mighty_beau {

class game_mc_2;

/// The power duel: beams approach, clash, and a tap duel pushes the power line back; frame 1 idle,
/// frame 2 the duel.
class minigame_mc_30 : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "minigame_mc_30";

    minigame_mc_30(rt::Movie& movie, const rt::ClipDef* def);

    [[nodiscard]] const rules::PowerDuel* duel() const { return duel_ ? &*duel_ : nullptr; }
    [[nodiscard]] int enterFramei() const { return enterFramei_; }
    [[nodiscard]] bool bStrengthGeek() const { return duel_ && duel_->strong(); }

    // Set as the duel starts.
    std::array<double, 5> arrPos{};   // the girl's beam y by kind
    std::array<double, 5> arrPosX{};  // x of GirlPowerMask_mc by kind
    std::array<double, 4> line_dist{};  // x of line_mc by level
    std::array<double, 4> movespeed{};  // tap value by level

private:
    void startDuel();
    void approach();
    void initAxis();
    void AdjustPower();
    void struggle();
    void onTap(rt::PointerEvent& release);
    void lose();
    void win();
    void detach();
    void backToRunner();
    void placeGeekMask();
    game_mc_2* runner() const;
    rt::Clip* clip(std::string_view path) const { return child<rt::Clip>(path); }
    rt::DisplayObject* object(std::string_view path) const { return find(path); }
    rt::DisplayObject* girlBeam() const;

    std::optional<rules::PowerDuel> duel_;
    int enterFramei_ = 0;
    rt::TimerHandle help_, wait_;
};

}  // namespace mighty_beau
