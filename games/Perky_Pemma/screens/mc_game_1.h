#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "games/Perky_Pemma/screens/controller.h"
#include "runtime/timeline/clip.h"

namespace perky_pemma {

/// The game clip: its first frames are the title screen; on frame 7 it makes the one controller
/// and keeps every named child that the rules drive (hallway, lanes, HUD, pop-ups, end screens).
class mc_game_1 : public rt::Clip {  // NOLINT: design name
public:
    static constexpr std::string_view kClassName = "mc_game_1";

    mc_game_1(rt::Movie& movie, const rt::ClipDef* def);
    ~mc_game_1() override;

    /// The controller, for every timeline clip and screen of the game; null before frame 7.
    [[nodiscard]] Controller* classObject() const { return main.get(); }
    /// The title's play button: works once.
    void playLevelMode();

    std::string gameMode;  // "level" once play was pressed
    std::unique_ptr<Controller> main;
    std::string hideBy;  // which pop-up last took the banner down

private:
    void sendServiceEvent(std::string_view type);
};

}  // namespace perky_pemma
