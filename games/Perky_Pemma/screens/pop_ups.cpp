/*
 * Opens and closes two timed pop-ups from their frame scripts. Opening sends HIDEBANNER and writes
 * the pop-up's own tag into the game clip's hideBy; closing sends SHOWTOPBANNER only if that tag
 * is still there. When one opens while the other is showing, the banner thus stays down until the
 * later one closes.
 */
#include "games/Perky_Pemma/screens/pop_ups.h"

#include "games/Perky_Pemma/screens/controller.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "runtime/display/stage.h"
#include "runtime/movie/runtime.h"

namespace perky_pemma {

namespace {
constexpr std::string_view kCaughtBy = "geek";
constexpr std::string_view kDuelBy = "cheer";
}  // namespace

mc_game_1* PopUp::game() const { return dynamic_cast<mc_game_1*>(parent()); }

void PopUp::sendServiceEvent(std::string_view type) {
    if (rt::Stage* s = stage()) {
        rt::Event e(type);
        s->dispatchEvent(e);
    }
}

void PopUp::showText(std::string_view label) {
    auto* text = dynamic_cast<rt::Clip*>(childByName("mc_text"));
    if (text && text->currentFrameLabel() != label) text->gotoAndStop(label);
}

PopUpsCaught_36::PopUpsCaught_36(rt::Movie& movie, const rt::ClipDef* def) : PopUp(movie, def) {
    addFrameScript(1, [this] {
        stop();
        // Frame 1 is both the resting frame and the closing step. Before the pop-up has first
        // opened, the tag is not its own and no banner event goes out.
        if (mc_game_1* g = game(); g && g->hideBy == kCaughtBy) sendServiceEvent("SHOWTOPBANNER");
        showText("blank");
    });
    addFrameScript(2, [this] {
        sendServiceEvent("HIDEBANNER");
        if (mc_game_1* g = game()) g->hideBy = kCaughtBy;
        // Restarts the countdown: reopened after 2000 ms, the pop-up stays for a full 3000 ms more
        // instead of closing after 1000.
        closing_.cancel();
        closing_ = runtime().scheduler().callLater(*this, kOpenMs, [this] { gotoAndStop(1); });
        stop();
    });
}

PopUps_34::PopUps_34(rt::Movie& movie, const rt::ClipDef* def) : PopUp(movie, def) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript("popup", [this] {
        stop();
        if (auto* ok = childByName("btn_ok")) ok->setVisible(false);
        mc_game_1* g = game();
        if (Controller* c = g ? g->classObject() : nullptr) {
            c->pausedForMiniGame = c->gamePaused = false;
            // The bar is set playing only in god mode; otherwise its timeline is left as it is.
            if (c->player && c->player->godMode)
                if (rt::Clip* bar = c->clip("mc_hud.godemodebar")) bar->play();
        }
        if (g) g->hideBy = kDuelBy;
        sendServiceEvent("HIDEBANNER");
        closing_.cancel();
        closing_ = runtime().scheduler().callLater(*this, kOpenMs, [this] {
            gotoAndStop("blank");
            // The game clip is looked up again, as 3000 ms have passed since g was read.
            if (mc_game_1* at = game(); at && at->hideBy == kDuelBy) sendServiceEvent("SHOWTOPBANNER");
        });
    });
}

}  // namespace perky_pemma
