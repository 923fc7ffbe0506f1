/*
 * Closes a duel over a guy in one of three ways. outThrowOpponent throws the rivals and makes him
 * a follower, takeGuyAndVanish lets him die and throws the player, and stopMinigame calls the duel
 * off and puts everyone back as they were. All three start from currentGuyTarget and its
 * attackersArray, and playDeathAnimation resets that target on its way out, so the bar and the
 * rivals are reached through a pointer taken beforehand. createIndependentHotGuy then shows a guy
 * walking off by himself.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include <cmath>

#include "games/Perky_Pemma/rules/duel.h"
#include "games/Perky_Pemma/screens/document_class.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "games/Perky_Pemma/screens/minigame_bar.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/time/scheduler.h"

namespace perky_pemma {

namespace {

constexpr double kWalkOffStep = 5, kWalkOffDistance = 100;
constexpr std::string_view kWalkOff = "walkOff";

// Blanks the bar whatever its parent, but detaches it only while it still sits in mc_miniholder,
// so a bar that has already been taken out is not taken off twice.
void takeBarOff(Controller& c, rt::Clip& bar) {
    bar.gotoAndStop("blank");
    rt::Clip* holder = c.clip("mc_miniholder");
    if (holder && bar.parent() == holder) c.takeOff(bar);
    if (auto* tug = dynamic_cast<MinigameBar*>(&bar)) tug->removed = true;
}

void playLevelMusic(rt::Movie& movie) {
    auto& sounds = kit::SoundManager::callBack(movie);
    sounds.removeAllSounds();
    sounds.playSound("Level1_3", true);
}

}  // namespace

// Each rival is marked thrown before anything else, which keeps attackHotGuy from enlisting her
// again. The guy is handled last, because playDeathAnimation ends the attack and drops
// currentGuyTarget.
void Controller::outThrowOpponent() {
    Walker* guy = currentGuyTarget.get();
    if (!guy) return;
    if (rt::Clip* bar = guy->minibar.get()) takeBarOff(*this, *bar);
    for (const auto& ref : guy->attackersArray) {
        Walker* girl = ref.get();
        if (!girl) continue;
        girl->thrown = true;
        // A thrown girl must stop walking, so the frame handler of her own type has to come off;
        // removing another type's handler would leave her moving through the throw.
        switch (girl->type) {
            case rules::WalkerType::Queen:
                girl->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::movePromQueen>(*this));
                // A replacement is allowed only while the level's quota lasts: with a quota of 3
                // and 2 created the flag is set, with 3 created it stays as it was.
                if (totalPromQueenCreated < levelCount(levelPromQueens)) canCreatePromQueen = true;
                break;
            case rules::WalkerType::CheerLeader:
                girl->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::moveCheer>(*this));
                if (totalCheerCreated < levelCount(levelCheerLeaders)) canCreateCheerLeader = true;
                break;
            default:
                girl->removeEventListener(rt::events::kEnterFrame,
                                          rt::Handler::bind<&Controller::moveFamousFour>(*this));
                break;
        }
        throwCheerLeader(*girl);
    }
    playDeathAnimation(*guy, true);
    // Cleared only after playDeathAnimation, which reads the flag to choose between
    // leaveHotGuyAfterMinigame and leaveHotGuy.
    isMiniGameStarted = false;
    // attackHotGuy refuses to start while this is false; resetClick sets it again after
    // kFlirtBlockMs.
    _canFlirt = false;
    (void)runtime().scheduler().callLater(*this, rules::kFlirtBlockMs, [this] { resetClick(); });
    DocumentClass::unlockAchievement(movie(), "ACH_14");
}

void Controller::resetClick() { _canFlirt = true; }

// Keeps the side she faces: "lhalt" or "runleft" becomes "throwleft", and the right-hand labels
// mirror that. Any other label leaves her pose unchanged. The label is copied first, so the second
// test still sees the old one.
void Controller::throwCheerLeader(Walker& cheer) {
    std::string label = cheer.currentLabel();
    if (label == "lhalt" || label == "runleft") cheer.gotoAndStop("throwleft");
    if (label == "rhalt" || label == "runright") cheer.gotoAndStop("throwright");
}

// The guy dies with isHeart false, so he brings no heart and does not count as attracted. Does
// nothing once the level has stopped or the target is gone.
void Controller::takeGuyAndVanish(rt::Clip& bar) {
    Walker* guy = currentGuyTarget.get();
    if (!levelRunning || !guy) return;
    for (const auto& ref : guy->attackersArray) {
        if (Walker* girl = ref.get()) {
            // An empty preLabel means there is no pose to return to, so she keeps the current one.
            if (!girl->preLabel.empty()) girl->show(girl->preLabel);
            girl->canVanish = true;
        }
    }
    playDeathAnimation(*guy, false);
    // Has to follow playDeathAnimation, whose exit path shows the player's old label again and
    // would overwrite the throw pose.
    throwPlayer();
    takeBarOff(*this, bar);
    playLevelMusic(movie());
    endDuelInput();
}

void Controller::throwPlayer() {
    Player* p = player.get();
    // The transformation's own end gives control back; a throw would cut it short.
    if (!p || godModeAni) return;
    throwAni = true;
    p->canMove = false;
    // Chosen by the side she faces, so no label leaves throwAni set without the animation that clears it.
    bool left = p->facesLeft();
    p->gotoAndStop(left ? "throwleft" : "throwright");
    // Stores the standing pose for the same side as the throw, so a throw to the left is paired
    // with "lhalt".
    p->preLabel = left ? "lhalt" : "rhalt";
}

// Puts a follower clip where the guy fell and lets it walk off. It goes into the lane but not into
// followerArray, so the arranging methods do not pull it behind the player.
void Controller::createIndependentHotGuy(Walker& currTarget) {
    // Comes before the early return, so new flirts are not held up by this flag even when no clip
    // can be made.
    isMiniGameStarted = false;
    bool inFirst = currTarget.currentLane == rules::Lane::First;
    rt::Clip* lane = laneClip(inFirst ? rules::Lane::First : rules::Lane::Third);
    std::string className = currTarget.type == rules::WalkerType::SpecialBoy
                                ? "SpecialFollower"
                                : "HotFollower" + std::to_string(currTarget.typeGuy);
    auto made = movie().library().make<Follower>(className);
    if (!levelRunning || !lane || !made) return;
    // Continues in the direction playDeathAnimation chose; any label but "dieright" walks left.
    bool right = currTarget.currentLabel() == "dieright";
    made->gotoAndStop(right ? "right" : "left");
    made->setPosition(currTarget.x(), currTarget.y());
    Follower& walker = lane->add(std::move(made));
    // Start and step are captured by value because the handler runs long after this method has
    // returned. At 5 a frame the walk takes 20 frames: after 19 the distance is 95 and it goes on,
    // after 20 it is 100 and the clip is removed.
    double xposi = walker.x();
    double step = right ? kWalkOffStep : -kWalkOffStep;
    walker.addEventListener(rt::events::kEnterFrame,
                            rt::Handler::fn(walker, kWalkOff, [this, xposi, step](rt::Event& e) {
                                auto* self = dynamic_cast<Follower*>(e.currentTarget());
                                if (!self) return;
                                self->setX(self->x() + step);
                                if (std::abs(self->x() - xposi) < kWalkOffDistance) return;
                                // The handler is named by the clip and kWalkOff, so an empty
                                // function can stand in for the lambda here.
                                self->removeEventListener(rt::events::kEnterFrame, rt::Handler::fn(*self, kWalkOff, {}));
                                self->gotoAndStop("blank");
                                self->removed = true;
                                takeOff(*self);
                            }));
}

// Nobody wins here: the guy stays alive, and the rivals and he return to their stored labels.
// stopAttack comes here when a duel is on.
void Controller::stopMinigame() {
    minigameCounter = 0;
    energyGained = 0;
    isMiniGameStarted = isAttacking = false;
    Walker* guy = currentGuyTarget.get();
    if (guy) {
        for (const auto& ref : guy->attackersArray) {
            if (Walker* girl = ref.get()) {
                girl->isAttacking = false;
                if (!girl->preLabel.empty()) girl->show(girl->preLabel);
            }
        }
    }
    clearAllLaserLayers();
    if (rt::Clip* bar = guy ? guy->minibar.get() : nullptr) takeBarOff(*this, *bar);
    if (guy) {
        // The bar is taken off the stage before this reference is dropped, as the reference is how
        // it is found.
        guy->minibar.reset();
        guy->minibarCreated = false;
    }
    endDuelInput();
    stage_.removeEventListener(rt::events::kMouseUp, rt::Handler::bind<&Controller::leaveHotGuy>(*this));
    if (guy) {
        guy->isAttacked = false;
        if (!guy->currlabel.empty()) guy->show(guy->currlabel);
    }
    currentGuyTarget.reset();
    // attackHotGuy took the steering handler away; it comes back only if there is still a level to
    // play.
    if (levelRunning) addPlayerOnEnterFrame();
    playLevelMusic(movie());
}

}  // namespace perky_pemma
