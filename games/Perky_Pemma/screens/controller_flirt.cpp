/*
 * Runs a flirt from the press to its end. attackHotGuy picks the nearest guy, stores the labels of
 * both sides, draws the laser, starts the meter and calls in rivals; after that the meter's frames
 * drain the energy bar. It ends through leaveHotGuy when the mouse is released, or through
 * playDeathAnimation when the guy is won or lost. currentGuyTarget, isAttacking and
 * isMiniGameStarted tie these steps together, and each way out must undo what attackHotGuy set up.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/closest_guy.h"
#include "games/Perky_Pemma/rules/energy.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"

namespace perky_pemma {

namespace {

constexpr rt::Color kPlayerLaser = 0x33FFFF;
constexpr double kLaserBlur = 5, kLaserThickness = 2;
constexpr const char* kLaserLayers[] = {"lazerlane1", "lazerlane2", "cheerlazerlane1", "cheerlazerlane2"};

rt::Clip* heartClip(Walker& guy) { return dynamic_cast<rt::Clip*>(guy.childByName("mc_heart")); }
// Null if the guy has no heart clip or no inner meter; callers test for that.
rt::Clip* meterOf(Walker& guy) { return dynamic_cast<rt::Clip*>(guy.find("mc_heart.innerheart")); }

}  // namespace

void Controller::attackHotGuy() {
    Player* p = player.get();
    if (!levelRunning || !p) return;
    // A second press while a flirt is on would draw a second line and drain twice.
    if (isMiniGameStarted || isAttacking || p->crashed || gamePaused || godModeAni || throwAni || !_canFlirt) return;
    Walker* guy = getClosestGuy();
    if (!guy) return;
    // Must be set before createPlayerLaserShot, which takes the far end of the line from it.
    currentGuyTarget = rt::Ref<Walker>(guy);

    // Stored before the pose changes, so leaveHotGuy can go back to it: "runright" turns into
    // "attackedright" and returns to "runright" on release.
    guy->currlabel = guy->currentLabel();
    if (guy->currlabel == "runright") guy->show("attackedright");
    if (guy->currlabel == "runleft") guy->show("attackedleft");

    p->currLabel = p->currentLabel();
    if (p->currLabel == "fastleft") p->show("leftattack");
    if (p->currLabel == "fastright") p->show("rightattack");
    haltFollowers();

    bool hotGuy = guy->type == rules::WalkerType::HotGuy;
    if (hotGuy) {
        if (rt::Clip* heart = heartClip(*guy)) heart->gotoAndStop("heart");
        // damageDone is the meter frame leaveHotGuy saved last time, so an interrupted flirt feeds
        // its earlier progress into the new start.
        if (rt::Clip* meter = meterOf(*guy)) meter->gotoAndPlay(rules::meterStart(guy->damageDone, p->godMode));
    }
    guy->isAttacked = true;
    isAttacking = true;
    if (rt::Clip* meter = hotGuy ? meterOf(*guy) : nullptr)
        meter->addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::decrementPlayerEnergy>(*this));

    if (rt::Clip* layer = clip(guy->currentLane == rules::Lane::First ? "lazerlane1" : "lazerlane2"))
        createPlayerLaserShot(*layer);

    // The list is rebuilt for each flirt, so rivals from an earlier one do not carry over. A hot
    // guy is contested by the queen and the cheerleaders, any other target by the famous four;
    // girls already thrown are passed over.
    guy->attackersArray.clear();
    if (hotGuy) {
        if (Walker* queen = promQueen.get(); queen && !queen->thrown) checkToAttack(*queen);
        for (const auto& ref : cheerLeadersArray)
            if (Walker* cheer = ref.get(); cheer && !cheer->thrown && !cheer->canVanish) checkToAttack(*cheer);
    } else {
        for (const auto& ref : famousFourArray)
            if (Walker* girl = ref.get(); girl && !girl->thrown) checkToAttack(*girl);
    }
    if (!guy->attackersArray.empty()) {
        auto& sounds = kit::SoundManager::callBack(movie());
        sounds.removeAllSounds();
        sounds.playSound("Fight", true);
        createOtherGirlsAttack();
    }

    // She stands still while flirting. The ways out put this handler back through
    // addPlayerOnEnterFrame.
    p->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::movePlayerLeftOrRight>(*this));
    stage_.addEventListener(rt::events::kMouseUp, rt::Handler::bind<&Controller::leaveHotGuy>(*this));
    resetAllSpeed();
}

void Controller::restoreHeroineLabel() {
    Player* p = player.get();
    // Going back would cut the transformation before its frame 69 and leave her unable to move.
    if (!p || godModeAni || p->currLabel.empty()) return;
    p->show(p->currLabel);
}

void Controller::clearAllLaserLayers() {
    for (const char* name : kLaserLayers)
        if (rt::Clip* layer = clip(name)) layer->graphics().clear();
}

// Goes through the full lists and not one guy's attackersArray, so it works without a target; both
// callers have reset currentGuyTarget by then.
void Controller::releaseRivals() {
    if (Walker* queen = promQueen.get()) queen->isAttacking = false;
    for (const auto* list : {&cheerLeadersArray, &famousFourArray})
        for (const auto& ref : *list)
            if (Walker* girl = ref.get()) girl->isAttacking = false;
}

// Mouse release handler, also called directly. During a minigame it only restores the player's
// label: the target, the laser and this listener stay, because the duel has its own ending.
void Controller::leaveHotGuy() {
    restoreHeroineLabel();
    if (isMiniGameStarted) return;
    clearAllLaserLayers();
    stage_.removeEventListener(rt::events::kMouseUp, rt::Handler::bind<&Controller::leaveHotGuy>(*this));
    if (Walker* guy = currentGuyTarget.get()) {
        rt::Clip* meter = meterOf(*guy);
        if (meter)
            meter->removeEventListener(rt::events::kEnterFrame,
                                       rt::Handler::bind<&Controller::decrementPlayerEnergy>(*this));
        // A dead guy keeps his falling pose; showing currlabel would make him run again.
        if (!guy->isDead) {
            if (meter) guy->damageDone = meter->currentFrame();
            if (!guy->currlabel.empty()) guy->show(guy->currlabel);
            if (rt::Clip* heart = heartClip(*guy)) heart->gotoAndStop("blank");
        }
        guy->isAttacked = false;
    }
    isAttacking = false;
    if (levelRunning) addPlayerOnEnterFrame();
    currentGuyTarget.reset();
    releaseRivals();
}

// The duel's counterpart to leaveHotGuy. It leaves the guy's meter and label alone and drops the
// target without saving damageDone.
void Controller::leaveHotGuyAfterMinigame() {
    clearAllLaserLayers();
    stage_.removeEventListener(rt::events::kMouseUp, rt::Handler::bind<&Controller::leaveHotGuy>(*this));
    if (Walker* guy = currentGuyTarget.get()) guy->isAttacked = false;
    isAttacking = false;
    currentGuyTarget.reset();
    if (levelRunning) addPlayerOnEnterFrame();
    releaseRivals();
    restoreHeroineLabel();
}

void Controller::stopAttack() {
    // Tested first because leaveHotGuy returns early during a minigame and could not end it.
    if (isMiniGameStarted)
        stopMinigame();
    else if (isAttacking)
        leaveHotGuy();
}

// Shows attracted against wanted, such as "3/10"; with no player the first number is 0.
void Controller::showFollowerCount() {
    if (auto* text = dynamic_cast<rt::TextField*>(game_.find("mc_hud.txt_target")))
        text->setText(std::to_string(player ? player->guysAttracted : 0) + "/" + std::to_string(target));
}

void Controller::playDeathAnimation(Walker& guy, bool isHeart) {
    // After the teardown a meter or a duel may still report: the level's judgement must not change.
    if (!levelRunning || guy.isDead) return;
    // Set before the exit calls below, because leaveHotGuy reads it to keep the falling pose. It
    // also makes a second report return early, so one guy is not counted twice.
    guy.isDead = true;
    guy.makeFollower = isHeart;
    if (!isMiniGameStarted)
        if (rt::Clip* meter = meterOf(guy))
            meter->removeEventListener(rt::events::kEnterFrame,
                                       rt::Handler::bind<&Controller::decrementPlayerEnergy>(*this));
    Player* p = player.get();
    if (isHeart) {
        if (p) ++p->guysAttracted;
        showFollowerCount();
        createBonusHeart(guy);
    }
    if (guy.type == rules::WalkerType::HotGuy) {
        // Recorded before the replacement is created, so createHotGuys runs with the type that has
        // just gone.
        lastKilledType = guy.typeGuy;
        createHotGuys(1, true);
    }
    // With the player at 400 and the guy at 300 he falls with "dieright"; equal positions also
    // give "dieright", and a missing player gives "dieleft".
    guy.gotoAndStop(p && p->x() >= guy.x() ? "dieright" : "dieleft");
    if (isMiniGameStarted)
        leaveHotGuyAfterMinigame();
    else
        leaveHotGuy();
}

// Runs on each meter frame. The bar loses at most one frame per call and is left alone once it is
// at or below kEnergyLossFrame.
void Controller::decrementPlayerEnergy(rt::Event& frame) {
    auto* meter = dynamic_cast<rt::Clip*>(frame.currentTarget());
    rt::Clip* bar = energyBar();
    if (!meter || !bar || bar->currentFrame() <= rules::kEnergyLossFrame) return;
    rules::DrainStep step = rules::drainStep(meter->currentFrame());
    if (step.takeEnergy) bar->gotoAndStop(bar->currentFrame() - 1);
    if (step.removeHandler)
        meter->removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&Controller::decrementPlayerEnergy>(*this));
}

// guys and places are filled in step, so the index from closestGuy fits both. Vanished walkers are
// skipped before either list grows; dead ones stay in, marked as dead for the rule to judge.
Walker* Controller::getClosestGuy() const {
    Player* p = player.get();
    if (!p) return nullptr;
    std::vector<Walker*> guys;
    for (const auto& ref : hotGuysArray)
        if (Walker* g = ref.get()) guys.push_back(g);
    if (Walker* boy = specialBoy.get()) guys.push_back(boy);
    std::vector<rules::GuyPlace> places;
    for (Walker* g : guys) places.push_back({g->x(), g->y(), g->isDead});
    auto best = rules::closestGuy(p->x(), p->y(), places);
    return best ? guys[*best] : nullptr;
}

// Both x values come first, then both y values, not point by point.
double Controller::DistanceTwoPoints(double x1, double x2, double y1, double y2) const {
    return rules::distanceTwoPoints(x1, x2, y1, y2);
}

void Controller::createPlayerLaserShot(rt::Clip& layer) {
    Player* p = player.get();
    Walker* guy = currentGuyTarget.get();
    rt::Container* space = layer.parent();
    if (!p || !guy || !space || !p->mcRef() || !guy->mcRef()) return;
    // The end points are computed in the parent's space, so the layer must sit at its origin for
    // the line to meet both figures.
    layer.setPosition(0, 0);
    layer.graphics().clear();
    // The shift makes room for an alpha byte: 0x33FFFF becomes 0x33FFFFFF, fully opaque.
    layer.setFilters({rt::GlowFilter{.color = (kPlayerLaser << 8) | 0xFF, .blurX = kLaserBlur, .blurY = kLaserBlur}});
    rt::Point from = space->globalToLocal(p->mcRef()->localToGlobal({0, 0}));
    rt::Point to = space->globalToLocal(guy->mcRef()->localToGlobal({0, 0}));
    layer.graphics().lineStyle(kLaserThickness, kPlayerLaser);
    layer.graphics().moveTo(from.x, from.y);
    layer.graphics().lineTo(to.x, to.y);
}

void Controller::clearPlayerLaserShot(rt::Clip& layer) { layer.graphics().clear(); }

}  // namespace perky_pemma
