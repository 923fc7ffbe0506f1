/*
 * Runs the game's screens as labelled frames of one clip, with a script for each label. Loading
 * opens the saved progress and goes to the intro; from there the player picks a level, plays it in
 * runGame, and ends on levelUp, win or lose, which lead back to play or to the selection.
 * currentLevel carries the chosen level between the screens. sharedData is set when loading
 * completes, and its later users test it for null. Service requests go out as events on the stage.
 */
#include "games/sweetpair_2/screens/document_class.h"

#include <algorithm>

#include "games/sweetpair_2/rules/progress.h"
#include "games/sweetpair_2/rules/touch.h"
#include "games/sweetpair_2/screens/piece.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/module/loader.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/analytics.h"
#include "runtime/platform/platform.h"
#include "runtime/store/local_store.h"

namespace sweetpair_2 {

namespace {

// Levels count from 0 in the code and from 1 in event names: levelEvent("Start", 0) gives "SW -
// Start (1)".
std::string levelEvent(std::string_view what, int level) {
    return "SW - " + std::string(what) + " (" + std::to_string(level + 1) + ")";
}

constexpr double kEndTimerSeconds = 3;

}  // namespace

DocumentClass::DocumentClass(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    countdownTimer = std::make_unique<rt::Timer>(*this, 1000);
    countdownTimer->addEventListener(rt::events::kTimer, rt::Handler::bind<&DocumentClass::onCountdown>(*this));
    // Holds the first frame until onLoadComplete has opened the store and moves on to the intro.
    addFrameScript(1, [this] { stop(); });
    addFrameScript("intro", [this] { introFrame(); });
    addFrameScript("selection", [this] { selectionFrame(); });
    addFrameScript("instruction", [this] {
        stop();
        sendServiceEvent("HIDEYOYO");
    });
    addFrameScript("runGame", [this] { runGameFrame(); });
    addFrameScript("levelUp", [this] { levelUpFrame(); });
    addFrameScript("lose", [this] { loseFrame(); });
    addFrameScript("win", [this] { winFrame(); });
    if (rt::LoaderInfo* info = movie.loaderInfo())
        info->addEventListener(rt::events::kComplete, rt::Handler::bind<&DocumentClass::onLoadComplete>(*this));
    // Scenarios lay out a board of chosen pieces instead of steering the random draws.
    movie.addFixtureCommand("board", [root = rt::Ref<DocumentClass>(this)](const std::vector<std::string>& args,
                                                                           std::string& error) {
        // The command holds only a reference to this clip, which may be gone by the time it is
        // used.
        DocumentClass* self = root.get();
        if (args.size() != 72) {
            error = "fixture board needs 72 piece types (1 to 9), row by row from the top; got " +
                    std::to_string(args.size());
            return false;
        }
        std::vector<int> types;
        for (const std::string& a : args) {
            if (a.size() != 1 || a[0] < '1' || a[0] > '9') {
                error = "fixture board: \"" + a + "\" is not a piece type from 1 to 9";
                return false;
            }
            types.push_back(a[0] - '0');
        }
        if (!self || !self->fixtureBoard(types)) {
            error = "fixture board: no level is running";
            return false;
        }
        return true;
    });
}

DocumentClass::~DocumentClass() = default;

// The host is kept as a plain pointer and not owned, so it must outlive its use here.
void DocumentClass::setPackageClass(kit::Host* host) { _pkgObj = host; }

void DocumentClass::unlockAchievement(const std::string& key) {
    if (_pkgObj) _pkgObj->unlockAchievement(key);
}

void DocumentClass::onLoadComplete() {
    if (rt::Stage* s = stage()) s->inputMode = rt::InputMode::Gesture;  // stays on the shared stage afterwards
    sharedData = &movie().store("sweetWooer");
    // Repaired before the intro, because selectionFrame reads the unlocked levels from it, and
    // written back only when something changed.
    if (rules::openProgress(sharedData->data())) sharedData->flush();
    gotoAndStop("intro");
}

// Does nothing while the clip is off the stage. The event is a local object that lasts only for
// the dispatch.
void DocumentClass::sendServiceEvent(std::string_view type) {
    if (!stage()) return;
    rt::Event e(type);
    stage()->dispatchEvent(e);
}

void DocumentClass::logEvent(const std::string& name, const std::string& source) {
    auto& analytics = runtime().platform().analytics();
    if (source.empty())
        analytics.logEvent(name);
    else
        analytics.logEvent(name, {{"Source", source}});
}

// A missing child is skipped, so a screen may go without any of these buttons.
void DocumentClass::wire(std::string_view child, const rt::Handler& handler) {
    if (auto* button = childByName(child)) {
        button->buttonMode = true;
        button->addEventListener(rt::events::kClick, handler);
    }
}

// Clears the sounds first, effects included, so the new track does not play over the old one.
void DocumentClass::restartMusic(std::string_view link) {
    auto& sounds = kit::SoundManager::callBack(movie());
    sounds.removeAllSounds();
    sounds.playSound(link, true);
}

void DocumentClass::flushStore() {
    if (sharedData) sharedData->flush();
}

void DocumentClass::introFrame() {
    stop();
    currentLevel = 0;
    restartMusic("WelcomeSound");
    sendServiceEvent("HIDEYOYO");
    wire("contBtn", rt::Handler::bind<&DocumentClass::onIntroContinue>(*this));
}

void DocumentClass::onIntroContinue() {
    if (auto* button = childByName("contBtn"))  // taken once
        button->removeEventListener(rt::events::kClick, rt::Handler::bind<&DocumentClass::onIntroContinue>(*this));
    gotoAndStop("selection");
    sendServiceEvent("SHOWTOPBANNER");
    logEvent("SW - Start Game");
}

// Frame 1 of a tile stands for open and frame 2 for locked. A locked tile gets no click listener
// here, so onSelect makes no check of its own; without a store, all tiles are locked.
void DocumentClass::selectionFrame() {
    stop();
    for (int level = 0; level < rules::kLevelCount; ++level) {
        auto* tile = dynamic_cast<rt::Clip*>(childByName("select_" + std::to_string(level)));
        if (!tile) continue;
        bool open = sharedData && rules::levelOpen(sharedData->data(), level);
        tile->gotoAndStop(open ? 1 : 2);
        tile->buttonMode = open;
        if (open) tile->addEventListener(rt::events::kClick, rt::Handler::bind<&DocumentClass::onSelect>(*this));
    }
    sendServiceEvent("HIDEYOYO");
}

void DocumentClass::onSelect(rt::PointerEvent& e) {
    auto* tile = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
    if (!tile) return;
    const std::string& name = tile->name();
    // The level comes from the tile's name, "select_2" giving 2. This relies on the names
    // selectionFrame looks up, since std::stoi throws when there are no digits.
    currentLevel = std::stoi(name.substr(name.find('_') + 1));
    // The listener comes off all the tiles, not just the chosen one, so a second click cannot
    // start another level.
    for (int level = 0; level < rules::kLevelCount; ++level)
        if (auto* each = childByName("select_" + std::to_string(level)))
            each->removeEventListener(rt::events::kClick, rt::Handler::bind<&DocumentClass::onSelect>(*this));
    gotoAndStop(currentLevel == 0 ? "instruction" : "runGame");
    logEvent(levelEvent("Start", currentLevel), "Level Selection Screen");
}

// A replay and the next level come through here as well as a first choice, so currentLevel must be
// set before the jump to this frame.
void DocumentClass::runGameFrame() {
    stop();
    if (auto* couple = playClip("couple_mc")) couple->gotoAndStop(rules::restingFrame(currentLevel));
    restartMusic("Ingame");
    sendServiceEvent("HIDEYOYO");
    logEvent("Start Screen");
    startsweetpair(currentLevel);
}

void DocumentClass::wireEndButtons() {
    wire("moreGames_btn", rt::Handler::bind<&DocumentClass::onMoreGames>(*this));
    wire("rateUs_btn", rt::Handler::bind<&DocumentClass::onRateUs>(*this));
    wire("ach_btn", rt::Handler::bind<&DocumentClass::onAchievements>(*this));
    sendServiceEvent("CHECKINTERSTITIAL");
    sendServiceEvent("SHOWYOYO");
}

// currentLevel is still the level just won; onNextLevel raises it only on the click. Winning index
// 0 sets levelCompleted[0] and levelUnlocked[1], and the flush comes before the buttons that lead
// on are wired.
void DocumentClass::levelUpFrame() {
    wireEndButtons();
    logEvent(levelEvent("Win", currentLevel));
    logEvent("End Screen");
    stop();
    if (auto* next = dynamic_cast<rt::Clip*>(childByName("nextlevel"))) next->gotoAndStop(currentLevel == 0 ? 1 : 2);
    if (currentLevel == 0) unlockAchievement("ACH_0");
    if (sharedData) rules::recordLevelUp(sharedData->data(), currentLevel);
    flushStore();
    wire("contBtn", rt::Handler::bind<&DocumentClass::onNextLevel>(*this));
    wire("playAgain", rt::Handler::bind<&DocumentClass::onPlayAgain>(*this));
    wire("levelselect", rt::Handler::bind<&DocumentClass::onLevelSelect>(*this));
    restartMusic("WelcomeSound");
}

// A loss changes nothing in the store.
void DocumentClass::loseFrame() {
    stop();
    wireEndButtons();
    logEvent(levelEvent("Lose", currentLevel));
    logEvent("End Screen");
    if (auto* couple = dynamic_cast<rt::Clip*>(find("lose_mc.mc_couple"))) {
        static constexpr int kLoseFrames[] = {2, 1, 3};  // by level index
        couple->gotoAndStop(kLoseFrames[std::clamp(currentLevel, 0, 2)]);
    }
    doGameOver("lose", false, kEndTimerSeconds);
    restartMusic("GameOve");
    wire("playAgain", rt::Handler::bind<&DocumentClass::onPlayAgain>(*this));
    wire("levelselect", rt::Handler::bind<&DocumentClass::onLevelSelect>(*this));
}

void DocumentClass::winFrame() {
    stop();
    wireEndButtons();
    unlockAchievement("ACH_1");
    logEvent(levelEvent("Win", currentLevel));
    logEvent("End Screen");
    restartMusic("WelcomeSound");
    // Marks the level completed and unlocks nothing, as levelWon sends only the last level here.
    if (sharedData) rules::recordWin(sharedData->data(), currentLevel);
    flushStore();
    doGameOver("win", false, kEndTimerSeconds);
    wire("playAgain", rt::Handler::bind<&DocumentClass::onPlayAgain>(*this));
    wire("levelselect", rt::Handler::bind<&DocumentClass::onLevelSelect>(*this));
}

void DocumentClass::onNextLevel() {
    if (auto* button = childByName("contBtn"))  // taken once
        button->removeEventListener(rt::events::kClick, rt::Handler::bind<&DocumentClass::onNextLevel>(*this));
    // Raised before the event and the jump, since both use it: after index 0 the event reads "SW -
    // Start (2)" and runGame builds level index 1.
    ++currentLevel;
    logEvent(levelEvent("Start", currentLevel), "Win Screen");
    gotoAndStop("runGame");
}

void DocumentClass::onPlayAgain() {
    logEvent(levelEvent("Replay", currentLevel));
    gotoAndStop("runGame");
}

void DocumentClass::onLevelSelect() { gotoAndStop("selection"); }
void DocumentClass::onMoreGames() { sendServiceEvent("SHOWMOREGAMES"); }
void DocumentClass::onRateUs() { sendServiceEvent("RATEUS"); }
void DocumentClass::onAchievements() { sendServiceEvent("ACHIEVEMENTS"); }

// Turns seconds into frames for countFrames: 3 seconds at 24 frames a second make 72. The rate of
// 24 is also the fallback without a stage.
void DocumentClass::doGameOver(const std::string& type, bool opt, double t) {
    gameOverType = type;
    gameOverOption = opt;
    double rate = stage() ? stage()->frameRate() : 24;
    timeMaxCounter = static_cast<unsigned>(t * rate);
    addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&DocumentClass::countFrames>(*this));
}

// On reaching the limit it clears the counter for the next end screen, takes itself off and stops
// the sounds, so the end music lasts about three seconds.
void DocumentClass::countFrames() {
    if (++timeCounter < timeMaxCounter) return;
    timeCounter = 0;
    removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&DocumentClass::countFrames>(*this));
    if (rt::Stage* s = stage())
        s->removeEventListener(rt::events::kMouseUp, rt::Handler::bind<&DocumentClass::onStageRelease>(*this));
    // The end-overlay hook: this module shows none.
    kit::SoundManager::callBack(movie()).removeAllSounds();
}

// Null when the child is missing or is not a clip, so callers must test the result.
rt::Clip* DocumentClass::playClip(std::string_view name) const { return dynamic_cast<rt::Clip*>(childByName(name)); }

}  // namespace sweetpair_2
