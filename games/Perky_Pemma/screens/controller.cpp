/*
 * Sets up a level and provides the clip lookups, pause switch and off-lane storage that the rest
 * of the controller relies on. Construction opens the saved progress and fills the level tables;
 * initLevel then resets the per-level state, measures the hallway and hands over to startLevel,
 * which starts the clock, makes the characters and hooks up the flirt press. Clips are looked up
 * by path under the game clip at each use, and a missing one is skipped. Characters taken out of a
 * lane stay owned here until the next initLevel.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/hallway.h"
#include "games/Perky_Pemma/rules/progress.h"
#include "games/Perky_Pemma/rules/steering.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "runtime/time/random.h"

namespace perky_pemma {

namespace {
constexpr double kHintMs = 3000;
constexpr const char* kLaserLayers[] = {"lazerlane1", "lazerlane2", "cheerlazerlane1", "cheerlazerlane2"};
}  // namespace

Controller::Controller(mc_game_1& game, rt::Stage& stage) : Object(game.movie()), game_(game), stage_(stage) {
    initSharedData();
    initGame();
}

Controller::~Controller() = default;

void Controller::initSharedData() {
    SOData = &movie().store("smo");
    // The store is written out at once only when openProgress returns true; otherwise opening the
    // game causes no flush.
    if (rules::openProgress(SOData->data())) SOData->flush();
}

void Controller::initGame() {
    score = 0;
    // Assigns to the LevelTables base part alone, so the tables return to their defaults while the
    // controller's other members keep their values.
    static_cast<rules::LevelTables&>(*this) = rules::LevelTables{};
}

void Controller::initLevel(int levelNum) {
    if (levelNum < 1 || levelNum > totalLevels) return;
    sendServiceEvent("HIDEYOYO");
    runtime().platform().analytics().logEvent("Start Screen");
    // Must be set before the levelCount calls below, which pick their table entry by currentLevel.
    currentLevel = levelNum;
    if (rt::Clip* hallway = school()) hallway->setX(rules::centredSchoolX(hallway->width()));

    if (rt::Clip* bar = clip("mc_hud.godemodebar")) bar->gotoAndStop("blank");
    if (rt::Clip* bar = clip("mc_hud.energybar")) {
        bar->gotoAndStop(1);
        bar->setAlpha(1);
    }
    for (const char* screen : {"mc_gamewin", "mc_loose", "mc_levelwin"})
        if (rt::Clip* c = clip(screen)) c->gotoAndStop("blank");

    currentLevelTime = currentLevelTimeLeft = levelCount(levelTime);
    target = levelCount(levelTarget);
    totalGeeks = levelCount(levelGeeks);
    totalHotGuys = levelCount(levelHotGuys);
    totalTeachers = levelCount(levelTeachers);

    currentGuyTarget.reset();
    energyGained = fullHeart;
    isMiniGameStarted = hasCrashed = isAttacking = gamePaused = pausedForMiniGame = false;
    godModeAni = throwAni = showedOnce = false;
    _canFlirt = true;
    geeksArray.clear();
    teachersArray.clear();
    hotGuysArray.clear();
    cheerLeadersArray.clear();
    famousFourArray.clear();
    slotsArray.clear();
    followerArray.clear();
    totalPromQueenCreated = totalCheerCreated = dodgeCounter = lastKilledType = minigameCounter = hotTypeNum = 0;
    // A rival asked for at the end of the last level must not walk into this one.
    canCreatePromQueen = canCreateCheerLeader = false;
    lostBy.clear();
    promQueen.reset();
    specialBoy.reset();
    dodgeTimer.reset();
    coorFlag = coin();
    levelRunning = true;
    // Runs after the walker and follower lists have been cleared, because those lists could still
    // be used to read the characters held here. Ownership moves to the runtime, and the clear then
    // drops the emptied entries.
    for (auto& gone : offLane_) runtime().destroyLater(std::move(gone));
    offLane_.clear();
    if (rt::Clip* pause = clip("mc_hud.btn_pause")) pause->gotoAndStop("play");  // play runs again

    if (auto* text = dynamic_cast<rt::TextField*>(game_.find("mc_hud.txt_target")))
        text->setText("0/" + std::to_string(target));
    // schoolW returns the stored width whenever it is above 0, so without this reset the next line
    // would just hand back the last level's measurement.
    schoolWidth = 0;  // measured afresh for this level
    schoolWidth = schoolW();
    // Fills the slots from schoolWidth, so it has to follow the measurement.
    fillSlotsArray();
    createFollowersSlots();
    for (const char* layer : kLaserLayers)
        if (rt::Clip* c = clip(layer)) c->graphics().clear();

    startLevel(levelNum);

    auto& sounds = kit::SoundManager::callBack(movie());
    // Has to come before playSound, or the music just started would be removed with the rest.
    sounds.removeAllSounds();
    sounds.playSound("Level1_3");
    hideInst();
    if (auto* button = game_.find("mc_hud.btn_pause.btn"))
        button->addEventListener(rt::events::kClick, rt::Handler::bind<&Controller::playPauseGame>(*this));
}

void Controller::startLevel(int levelNum) {
    startTimer(rules::forLevel(levelTime, levelNum));
    if (rules::forLevel(levelPromQueens, levelNum) > 0) createPromQueen();
    if (rules::forLevel(levelFamousFour, levelNum) == 1) createFamousFourGroup();
    createTeacher();
    createGeeks();
    createPlayer();
    navigatePlayer();
    createHotGuys(totalHotGuys, false);
    // A starting count of 0 skips the call, so such a level opens without cheerleaders.
    if (int cheer = rules::startingCheerLeaders(rules::forLevel(levelCheerLeaders, levelNum)))
        createCheerLeaders(cheer, false);
    refMouseX = rules::kRunRight;
    if (auto* flirt = game_.find("mc_hud.flirt_btn"))
        flirt->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&Controller::attackHotGuy>(*this));
}

// Pausing sets a flag for other steps to check and stops no timer. The god-mode bar plays on its
// own timeline, so it is stopped and restarted by hand, and only in god mode, since resuming would
// otherwise set an idle bar playing.
void Controller::playPauseGame() {
    if (!levelRunning || pausedForMiniGame) return;
    rt::Clip* button = clip("mc_hud.btn_pause");
    rt::Clip* godBar = clip("mc_hud.godemodebar");
    bool godMode = player && player->godMode;
    if (!gamePaused) {
        if (button) button->gotoAndPlay("pause");
        gamePaused = true;
        if (godMode && godBar) godBar->stop();
    } else {
        if (button) button->gotoAndPlay("play");
        gamePaused = false;
        if (godMode && godBar) godBar->play();
    }
}

void Controller::hideInst() {
    if (rt::Clip* hint = clip("inst_mc")) hint->setVisible(false);
}

void Controller::showHint(int frame) {
    if (rt::Clip* hint = clip("inst_mc")) {
        hint->gotoAndStop(frame);
        hint->setVisible(true);
    }
    hintDelay_.cancel();  // a newer hint gets its full 3000 ms
    hintDelay_ = runtime().scheduler().callLater(*this, kHintMs, [this] { hideInst(); });
}

void Controller::createFollowersSlots() { followerSlotArray = rules::FollowerSlots{}; }

void Controller::fillSlotsArray() { slotsArray.fill(schoolWidth); }

void Controller::unlockNextLevel() { rules::unlockLevel(SOData->data(), currentLevel + 1); }

// Gives null when the path finds nothing, so callers test the result before using it.
rt::Clip* Controller::clip(std::string_view path) const {
    rt::DisplayObject* found = game_.find(path);
    return found ? found->asClip() : nullptr;
}

rt::Clip* Controller::laneClip(rules::Lane lane) const {
    switch (lane) {
        case rules::Lane::First:
            return clip("lane1");
        case rules::Lane::Second:
            return clip("lane2");
        case rules::Lane::Third:
            return clip("lane3");
    }
    // The switch has no default, which lets a compiler warn when a lane is added without a case; a
    // value outside the three lanes ends here.
    return nullptr;
}

double Controller::schoolX() const { return school() ? school()->x() : 0; }
// Nothing resizes the hallway during a level, so its width is measured once, at the level's start.
double Controller::schoolW() const {
    if (schoolWidth > 0) return schoolWidth;
    return school() ? school()->width() : rules::kHallwayWidth;
}

// removeChild hands back ownership, and keeping it in offLane_ keeps the object alive, so refs to
// it and a caller still working with it stay valid. A character with no parent is left as it is.
void Controller::takeOff(rt::DisplayObject& character) {
    if (rt::Container* lane = character.parent())
        if (auto owned = lane->removeChild(character)) offLane_.push_back(std::move(owned));
}

// The list is built afresh on each call and empty refs are left out, so callers need no null test.
// The pointers own nothing and are meant for immediate use.
std::vector<Walker*> Controller::scrollingWalkers() const {
    std::vector<Walker*> out;
    auto add = [&](const rt::Ref<Walker>& w) {
        if (Walker* p = w.get()) out.push_back(p);
    };
    add(promQueen);
    // The same table value makes startLevel create the group, so on other levels the special boy
    // is not looked at.
    if (levelCount(levelFamousFour) == 1) add(specialBoy);
    for (const auto* list : {&geeksArray, &hotGuysArray, &cheerLeadersArray, &famousFourArray, &teachersArray})
        for (const auto& w : *list) add(w);
    return out;
}

void Controller::sendServiceEvent(std::string_view type) {
    rt::Event e(type);
    stage_.dispatchEvent(e);
}

int Controller::coin() { return movie().random().below(2); }
double Controller::draw() { return movie().random().next(); }

}  // namespace perky_pemma
