/*
 * Plays a tap duel in phases, each driven by its own enter-frame listener. Entering frame 2 builds
 * the duel state and resets the art, then one listener moves the two beams together until they
 * meet. A second listener then lets the rules object change the power each frame, while releases
 * on the tap button push back. The outcome leads to a loss or a win, which unhooks the listeners
 * and waits before handing control back to the parent runner. The rules live in duel_, and this
 * clip mirrors its power in the art.
 */
#include "games/mighty_beau/screens/minigame_mc_30.h"

#include <cmath>

#include "games/mighty_beau/rules/level_table.h"
#include "games/mighty_beau/rules/progress.h"
#include "games/mighty_beau/screens/game_mc_2.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

namespace mighty_beau {

namespace {
constexpr const char* kGirlBeamPath = "player1_mc.GirlAni_mc.Girl_mc.GirlFace_mc.GirlPower_mc";
constexpr const char* kFacePath = "player1_mc.GirlAni_mc.Girl_mc.face_mc";

// Accepts null, so a lookup result can go straight in and a piece missing from the art is skipped.
void fade(rt::DisplayObject* o, double a) {
    if (o) o->setAlpha(a);
}
}  // namespace

minigame_mc_30::minigame_mc_30(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { startDuel(); });
}

// Null when the parent is not a game_mc_2. The duel can still start then, but lose() does nothing
// without a runner.
game_mc_2* minigame_mc_30::runner() const { return dynamic_cast<game_mc_2*>(parent()); }

rt::DisplayObject* minigame_mc_30::girlBeam() const { return find(kGirlBeamPath); }

// Resets whatever an earlier duel may have moved, faded or hidden, since the same clip is played
// again for later duels.
void minigame_mc_30::startDuel() {
    stop();
    game_mc_2* r = runner();
    // Without a runner the duel falls back to kind 1 on level 0. Kinds count from 1 and the arrays
    // from 0, so kind 5 reads index 4, the last of five; the level is already zero-based.
    int kind = r ? r->tk : 1;
    duel_.emplace(kind, r ? r->level : 0);
    arrPos.fill(rules::PowerDuel::kBeamY);
    arrPosX = rules::PowerDuel::kMaskX;
    line_dist.fill(rules::PowerDuel::kLineX);
    for (size_t i = 0; i < movespeed.size(); ++i) movespeed[i] = rules::kLevelTable[i].movespeed;
    enterFramei_ = 0;
    if (auto* help = object("help_mc")) help->setVisible(true);
    // A hide still pending from an earlier duel would otherwise take the new help away too early.
    help_.cancel();
    help_ = runtime().scheduler().callLater(*this, rules::PowerDuel::kHelpMs, [this] {
        if (auto* help = object("help_mc")) help->setVisible(false);
    });
    auto* geek = clip("geek_mc");
    auto* girl = clip("player1_mc");
    auto* marker = object("GirlPower_mc");
    auto* geekBeam = clip("GeekPower_mc");
    fade(geek, 1);
    fade(marker, 1);
    fade(object("Blast_mc"), 0);
    fade(geekBeam, 0);
    if (girl) girl->gotoAndStop(kind == 1 || kind == 5 ? 1 : 2);
    if (geek) geek->setX(rules::PowerDuel::kGeekStartX);
    if (auto* hearts = object("hearts_fly")) hearts->setVisible(false);
    if (auto* line = object("line_mc")) {
        line->setX(line_dist[static_cast<size_t>(r ? r->level : 0)]);
        line->setVisible(kind == 1);
    }
    if (geekBeam && geek) {
        geekBeam->gotoAndStop(kind);
        geekBeam->setPosition(geek->x(), geek->y());
    }
    // The marker stays invisible. Its x stands for the tip of her beam, which approach() advances
    // and compares, and its y later gives the height of the blast.
    if (marker && girl) {
        marker->setPosition(girl->x(), arrPos[kind - 1]);
        marker->setVisible(false);
    }
    if (auto* mask = object("GirlPowerMask_mc")) {
        mask->setPosition(arrPosX[kind - 1], arrPos[kind - 1]);
        if (rt::DisplayObject* beam = girlBeam()) beam->setMask(mask);  // her beam shows from her hand on
    }
    if (auto* face = clip(kFacePath)) face->gotoAndStop(1);
    addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&minigame_mc_30::approach>(*this));
}

// Keeps the mask at the tip of his beam. The mask sits inside Geek_mc, so the x of both enclosing
// clips is taken off: a beam at 300, geek_mc at 400 and Geek_mc at -20 give 300 - 400 + 20 = -80.
void minigame_mc_30::placeGeekMask() {
    auto* geek = clip("geek_mc");
    auto* geekBeam = object("GeekPower_mc");
    auto* inner = geek ? geek->find("Geek_mc") : nullptr;
    auto* mask = geek ? geek->find("Geek_mc.GeekPowerMask_mc") : nullptr;
    if (mask && inner && geekBeam) mask->setX(geekBeam->x() - geek->x() - inner->x());
}

// Runs each frame until the tips meet. Both tips move by the same step, so the gap shrinks by two
// steps a frame: 100 apart with a step of 10 would take five frames.
void minigame_mc_30::approach() {
    if (!duel_) return;
    int kind = duel_->kind();
    auto* geek = clip("geek_mc");
    auto* girl = object("player1_mc");
    auto* marker = object("GirlPower_mc");
    auto* geekBeam = object("GeekPower_mc");
    fade(geekBeam, 1);
    ++enterFramei_;
    // The hand's beam grows by a quarter of its scale per frame, reaching 1 on the fourth, because
    // enterFramei_ was raised just before.
    if (kind == 2)
        if (auto* hand = geek ? geek->find("Geek_mc.PowerHand_mc.Power_mc") : nullptr) hand->setScaleX(0.25 * enterFramei_);
    if (!marker || !geekBeam) return;
    marker->setX(marker->x() + rules::PowerDuel::kApproachStep);
    geekBeam->setX(geekBeam->x() - rules::PowerDuel::kApproachStep);
    if (auto* beam = girlBeam(); beam && girl) beam->setX(marker->x() - girl->x());
    if (kind == 5) placeGeekMask();
    if (kind == 1 && geek) geek->setX(geekBeam->x());
    // Tests for reaching or passing, since two steps a frame can jump over the exact meeting
    // point. This listener goes before initAxis() adds the next, so approach() and struggle() do
    // not both move the beams.
    if (rules::rounded(marker->x()) >= rules::rounded(geekBeam->x())) {
        removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&minigame_mc_30::approach>(*this));
        initAxis();
    }
}

// Starts the tapping phase. approach() has already checked duel_, so it is dereferenced here
// without a test. clash() comes before the first AdjustPower(), which draws from the duel's state.
void minigame_mc_30::initAxis() {
    fade(object("Blast_mc"), 1);
    duel_->clash();
    AdjustPower();
    addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&minigame_mc_30::struggle>(*this));
    if (rt::Stage* s = stage()) s->addEventListener(rt::events::kMouseUp, rt::Handler::bind<&minigame_mc_30::onTap>(*this));
}

// Redraws the duel from the current power. A single clash x, computed from the power and the
// girl's x, places both beams, the marker and the blast, so they cannot drift apart. It runs at
// the clash, on each struggle frame and after an accepted tap.
void minigame_mc_30::AdjustPower() {
    if (!duel_) return;
    int kind = duel_->kind();
    double p = duel_->power();
    auto* girl = clip("player1_mc");
    auto* geek = clip("geek_mc");
    auto* marker = object("GirlPower_mc");
    auto* geekBeam = object("GeekPower_mc");
    auto* blast = clip("Blast_mc");
    if (auto* mask = object("Powerline_mc.Mask_mc")) mask->setScaleX(p);
    if (!girl) return;
    double c = duel_->clashPoint(girl->x());
    if (kind == 2)
        if (auto* hand = geek ? geek->find("Geek_mc.PowerHand_mc.Power_mc") : nullptr) hand->setScaleX(22 * p);
    if (auto* red = blast ? blast->find("Red_mc") : nullptr) red->setVisible(kind != 1);
    if (kind == 1 && geek) geek->setX(c);
    if (marker) marker->setX(c);
    if (geekBeam) geekBeam->setX(c);
    rt::DisplayObject* beam = girlBeam();
    if (beam) {
        // Her beam is nested inside the girl's clips, so its x is relative to the innermost one.
        // The x of the girl and of the three clips within her is summed and taken off: 100 + 10 +
        // 5 + 5 = 120, so a clash at 300 puts the beam at 180.
        double offsets = girl->x();
        for (const char* path : {"GirlAni_mc", "GirlAni_mc.Girl_mc", "GirlAni_mc.Girl_mc.GirlFace_mc"})
            if (auto* o = girl->find(path)) offsets += o->x();
        beam->setX(c - offsets);
    }
    if (blast && marker) blast->setPosition(c, marker->y());
    if (kind == 5) placeGeekMask();
    // Once the clash point is at or left of this limit, her beam and the green part of the blast
    // disappear together.
    double seen = c <= rules::PowerDuel::kGirlBeamOffX ? 0 : 1;
    fade(beam, seen);
    if (blast) fade(blast->find("Green_mc"), seen);
    // From the threshold on, his beam narrows linearly: full scale at the threshold, zero at his
    // own x. With the threshold at 300 and him at 500, a clash at 400 gives (500 - 400) / (500 -
    // 300) = 0.5.
    if (kind == 4 && c >= rules::PowerDuel::kKind4ScaleFromX && geekBeam && geek) {
        geekBeam->setScaleX((geek->x() - c) / (geek->x() - rules::PowerDuel::kKind4ScaleFromX));
        geekBeam->setAlpha(1);
    }
}

// The power changes before the redraw, so the art shows this frame's value. A face frame of 0
// means the face stays as it is.
void minigame_mc_30::struggle() {
    if (!duel_) return;
    rules::PowerDuel::Outcome outcome = duel_->gain();
    AdjustPower();
    if (int face = duel_->faceFrame())
        if (auto* f = clip(kFacePath)) f->gotoAndStop(face);
    if (outcome == rules::PowerDuel::Outcome::Lost) lose();
    else if (outcome == rules::PowerDuel::Outcome::Won) win();
}

// Listens on the stage, so releases elsewhere arrive too. It counts just those whose target is the
// button itself or something inside it, and redraws if the duel accepts the tap.
void minigame_mc_30::onTap(rt::PointerEvent& release) {
    auto* target = dynamic_cast<rt::DisplayObject*>(release.target());
    auto* button = object("tap_btn");
    if (!duel_ || !target || !button || !(target == button || (dynamic_cast<rt::Container*>(button) &&
                                                               static_cast<rt::Container*>(button)->contains(*target))))
        return;
    if (duel_->tap()) AdjustPower();
}

// Undoes the two listeners initAxis() added. Both endings call it, so no further frame or tap
// changes the duel during the wait.
void minigame_mc_30::detach() {
    removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&minigame_mc_30::struggle>(*this));
    if (rt::Stage* s = stage()) s->removeEventListener(rt::events::kMouseUp, rt::Handler::bind<&minigame_mc_30::onTap>(*this));
}

// Takes one life and plays the loss. kissflag is set on entry, so a runner that already has it set
// is not charged again.
void minigame_mc_30::lose() {
    game_mc_2* r = runner();
    if (!r || r->kissflag) return;
    r->kissflag = true;
    int kind = duel_->kind();
    if (kind == 5) fade(object("geek_mc"), 0);
    fade(object("GirlPower_mc"), 0);
    fade(object("GeekPower_mc"), 0);
    fade(object("Blast_mc"), 0);
    if (auto* girl = clip("player1_mc")) girl->gotoAndPlay("level" + std::to_string(kind));
    // The icon is named after the current count, so it is dimmed before the count drops: with 3
    // lives left, life3 fades and lifes becomes 2.
    r->reduceHealth();
    r->lifes -= 1;
    detach();
    wait_.cancel();
    // The runner is looked up again when the wait ends. With no lives left, its spawning stops and
    // the root goes to its game_over frame; otherwise the run continues.
    wait_ = runtime().scheduler().callLater(*this, duel_->lossWaitMs(), [this] {
        game_mc_2* runner = this->runner();
        if (!runner) return;
        if (runner->lifes <= 0) {
            runner->resetAll();
            if (auto* root = dynamic_cast<NL_DocumentClass*>(runner->parent())) root->gotoAndStop("game_over");
            return;
        }
        backToRunner();
    });
}

void minigame_mc_30::win() {
    int kind = duel_->kind();
    // Kinds 2 to 5 have a defeat frame at kind + 4, so kind 2 shows frame 6 and kind 5 frame 9.
    // Kind 1 keeps its frame.
    if (kind != 1)
        if (auto* geek = clip("geek_mc")) geek->gotoAndStop(kind + 4);
    NL_DocumentClass::unlockAchievement(movie(), "ACH_18");
    if (rt::LocalStore* store = NL_DocumentClass::statics(movie()).sharedObjectData) {
        // The count lives in the store, so wins add up across duels. A stored 2 becomes 3 and
        // requests ACH_19, as does each later win.
        int won = rules::geekAttacked(store->data()) + 1;
        store->data()["geekAttacked"] = won;
        store->flush();
        if (won >= 3) NL_DocumentClass::unlockAchievement(movie(), "ACH_19");
    }
    detach();
    wait_.cancel();
    wait_ = runtime().scheduler().callLater(*this, rules::PowerDuel::kWinWaitMs, [this] { backToRunner(); });
}

// Returns to the idle frame and drops the duel, so duel() gives null again. pauseGame is cleared
// so that the runner's onFrame() moves things again, and unPauseAll() restarts the walk
// animations.
void minigame_mc_30::backToRunner() {
    gotoAndStop(1);
    duel_.reset();
    if (game_mc_2* r = runner()) {
        r->pauseGame = false;
        r->unPauseAll();
    }
}

}  // namespace mighty_beau
