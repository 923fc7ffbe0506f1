#pragma once
#include <string_view>

#include "runtime/time/scheduler.h"
#include "runtime/timeline/clip.h"

namespace perky_pemma {

class mc_game_1;  // NOLINT: design name

/// The pop-ups' shared part: the game clip, the banner events and the 3000 ms closing.
class PopUp : public rt::Clip {
public:
    static constexpr double kOpenMs = 3000;
    using rt::Clip::Clip;

protected:
    [[nodiscard]] mc_game_1* game() const;
    void sendServiceEvent(std::string_view type);
    /// The text child to a label unless it already stands there.
    void showText(std::string_view label);

    rt::TimerHandle closing_;
};

/// Caught by a teacher or a geek: takes the banner down for 3000 ms; the game goes on.
class PopUpsCaught_36 : public PopUp {  // NOLINT: design name
public:
    static constexpr std::string_view kClassName = "PopUpsCaught_36";
    PopUpsCaught_36(rt::Movie& movie, const rt::ClipDef* def);
};

/// The first duel against cheerleaders: opening it ends the controller's pause for it.
class PopUps_34 : public PopUp {  // NOLINT: design name
public:
    static constexpr std::string_view kClassName = "PopUps_34";
    PopUps_34(rt::Movie& movie, const rt::ClipDef* def);
};

}  // namespace perky_pemma
