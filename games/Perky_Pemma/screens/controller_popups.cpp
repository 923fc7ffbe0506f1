#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/screens/mc_game_1.h"

namespace perky_pemma {

void Controller::showCaughtPopUp(std::string_view who) {
    rt::Clip* popup = clip("mc_popup_caught");
    if (!popup) return;
    // Stopped, not played: an open pop-up that played on would wrap to its closing frame at once.
    popup->gotoAndStop(2);
    if (rt::Clip* text = clip("mc_popup_caught.mc_text")) text->gotoAndStop(who);
}

void Controller::showMiniGamePopUp() {
    gamePaused = pausedForMiniGame = true;
    if (rt::Clip* popup = clip("mc_popup_minigame")) popup->gotoAndPlay("popup");
    if (player && player->godMode)
        if (rt::Clip* bar = clip("mc_hud.godemodebar")) bar->stop();
    if (rt::Clip* text = clip("mc_popup_minigame.mc_text")) text->gotoAndStop("cheer");
}

}  // namespace perky_pemma
