// The game clip's flow: entry, init, the level select and the two end screens.
#include <string>

#include "games/heart_tangle/rules/progress.h"
#include "games/heart_tangle/screens/game_mc_31.h"
#include "games/heart_tangle/screens/main_timeline.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/analytics.h"
#include "runtime/platform/platform.h"

namespace heart_tangle {

namespace {

constexpr const char* kStore = "heartTangle";

kit::SoundManager& sounds(rt::Movie& movie) { return kit::SoundManager::callBack(movie); }

// The head brings the opening bracket: "HT - Win (" with 2 gives "HT - Win (2)".
std::string numbered(std::string_view head, int n) { return std::string(head) + std::to_string(n) + ")"; }

}  // namespace

// Control runs from frame 1 through "init" to "game", then to a level frame and on to one of the
// end screens. The labels here must match the strings passed to gotoAndStop, including those
// goToLevel builds.
game_mc_31::game_mc_31(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] { enterGame(); });
    addFrameScript("init", [this] { enterInit(); });
    addFrameScript("game", [this] { enterSelect(); });
    addFrameScript("level1", [this] { enterLevel1(); });
    addFrameScript("level2", [this] { enterLevel2(); });
    addFrameScript("level3", [this] { enterLevel3(); });
    addFrameScript("lvlover", [this] { enterLose(); });
    addFrameScript("lvlcomplete", [this] { enterWin(); });
}

game_mc_31::~game_mc_31() = default;

rt::Clip* game_mc_31::part(std::string_view path) const { return child<rt::Clip>(path); }

void game_mc_31::enterGame() {
    stop();
    // Borrowed from the movie, not owned. It stays null until this frame has run, and the select
    // screen then shows the levels as locked.
    sharedData = &movie().store(kStore);
    if (rules::openProgress(sharedData->data())) sharedData->flush();
    sounds(movie()).removeAllSounds();
    gotoAndStop("init");
}

// Reached from enterGame. onSelect jumps straight to "game", so going back to the level select
// does not pass through these resets.
void game_mc_31::enterInit() {
    level = 1;
    life = 1;
    Press = false;
    timerArr = rules::kTimeLimits;
    time.assign(rules::kAlertCount, 0);
    kissCnt = timerCnt = val = 0;
    obs = 1;
    levelOver = bonusActivity = false;
    fisrtObstacle = firstBonus = true;
    planeFrm = 1;
    bonusId = 1;
    gotoAndStop("game");
}

void game_mc_31::enterSelect() {
    stop();
    sendService("SHOWTOPBANNER");
    for (int n = 1; n <= rules::kLevelCount; ++n) {
        rt::Clip* button = part("btn_" + std::to_string(n));
        if (!button) continue;
        // An open level gets frame 1 and a click listener; a locked one gets frame 2 and no
        // listener, so clicking it starts nothing.
        if (sharedData && rules::levelOpen(sharedData->data(), n)) {
            button->gotoAndStop(1);
            button->buttonMode = true;
            button->addEventListener(rt::events::kClick, rt::Handler::bind<&game_mc_31::onLevelButton>(*this));
        } else {
            button->gotoAndStop(2);
        }
    }
    sendService("HIDEYOYO");
}

void game_mc_31::onLevelButton(rt::Event& e) {
    auto* button = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
    if (!button) return;
    const std::string& name = button->name();
    // The button name must end in an underscore and a number, since std::stoi throws on anything
    // else: "btn_3" gives level 3.
    level = std::stoi(name.substr(name.rfind('_') + 1));
    // Listeners come off the whole row, not just the clicked button. This has to happen before
    // goToLevel, because part finds only clips on the current frame.
    for (int n = 1; n <= rules::kLevelCount; ++n)
        if (rt::Clip* b = part("btn_" + std::to_string(n)))
            b->removeEventListener(rt::events::kClick, rt::Handler::bind<&game_mc_31::onLevelButton>(*this));
    logEvent(numbered("HT - Start (", level), "Level Selection Screen");
    goToLevel(level);
}

void game_mc_31::goToLevel(int n) { gotoAndStop("level" + std::to_string(n)); }

// After a loss, level still names the level that was played, so the log and onReplay use it
// unchanged. Sounds are cleared before introSound starts, or it would be removed too.
void game_mc_31::enterLose() {
    stop();
    sounds(movie()).removeAllSounds();
    logEvent("End Screen");
    sounds(movie()).playSound("introSound");
    if (life >= 4)
        if (rt::Clip* banner = part("loose_mc")) banner->gotoAndStop(2);
    logEvent(numbered("HT - Lose (", level));
    if (auto* b = childByName("play_btn"))
        b->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::onReplay>(*this));
    if (auto* b = childByName("select_btn"))
        b->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::onSelect>(*this));
    sendService("CHECKINTERSTITIAL");
    sendService("SHOWYOYO");
    // On this screen the hub buttons are children of the game clip itself; on the win screen they
    // sit inside text_mc.
    wireHubButtons(*this);
}

void game_mc_31::enterWin() {
    stop();
    sounds(movie()).removeAllSounds();
    sounds(movie()).playSound("introSound");
    logEvent("End Screen");
    // By the time this screen shows, level must already have moved past the level just won: after
    // winning level 2 it is 3, so won is 2. After level 3 it is 4.
    int won = level - 1;
    bool opened = sharedData && rules::recordWin(sharedData->data(), won);
    logEvent(numbered("HT - Win (", won));
    // A win of the last level leaves its completion mark unflushed; it is written with the store.
    if (opened) sharedData->flush();
    rt::Clip* text = part("text_mc");
    if (text) {
        // The frame change comes before the button lookups below, as the children found depend on
        // the frame shown. Frames 1 to 3 match the level won.
        text->gotoAndStop(won);
        if (won == 1 || won == 2)
            if (auto* next = text->childByName("nextLevel_btn"))
                next->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::onNextLevel>(*this));
    }
    // Needs a level 1 win with life still at 1, the value enterInit gives it.
    if (won == 1 && life == 1) unlockAchievement("ACH_4");
    if (won == 3) unlockAchievement("ACH_5");
    if (text) {
        if (auto* b = text->childByName("play_btn"))
            b->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::onWinReplay>(*this));
        if (auto* b = text->childByName("select_btn"))
            b->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::onSelect>(*this));
    }
    sendService("CHECKINTERSTITIAL");
    sendService("SHOWYOYO");
    if (text) wireHubButtons(*text);
}

// Shared by both end screens, with the container that holds the buttons passed in. A button absent
// from that container is skipped.
void game_mc_31::wireHubButtons(rt::Container& screen) {
    if (auto* b = screen.childByName("moreGames_btn"))
        b->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::onMoreGames>(*this));
    if (auto* b = screen.childByName("rateUS_btn"))
        b->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::onRateUs>(*this));
    if (auto* b = screen.childByName("ach_btn"))
        b->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_31::onAchievements>(*this));
}

void game_mc_31::onReplay() {
    sounds(movie()).removeAllSounds();
    logEvent(numbered("HT - Replay (", level));
    goToLevel(level);
}

void game_mc_31::onSelect() {
    sounds(movie()).removeAllSounds();
    gotoAndStop("game");
}

// level already names the next level here: after winning level 1 it is 2, so it is logged and
// started as it stands.
void game_mc_31::onNextLevel() {
    sounds(movie()).removeAllSounds();
    logEvent(numbered("HT - Start (", level), "Win Screen");
    goToLevel(level);
}

void game_mc_31::onWinReplay() {
    sounds(movie()).removeAllSounds();
    // Undoes the step past the won level before logging and jumping. After winning level 2, level
    // goes from 3 back to 2; without this the next level would start instead, and after level 3
    // the jump would ask for "level4".
    --level;
    logEvent(numbered("HT - Replay (", level));
    goToLevel(level);
}

void game_mc_31::onMoreGames() { sendService("SHOWMOREGAMES"); }
void game_mc_31::onRateUs() { sendService("RATEUS"); }
void game_mc_31::onAchievements() { sendService("ACHIEVEMENTS"); }

// Requests go out as events dispatched on the stage, so whatever listens there handles them. While
// the clip is off the stage, the request is dropped silently. The event is a local object that
// lives only for the dispatch.
void game_mc_31::sendService(std::string_view type) {
    if (rt::Stage* s = stage()) {
        rt::Event e(type);
        s->dispatchEvent(e);
    }
}

void game_mc_31::logEvent(std::string_view name, const std::string& source) {
    rt::Analytics::Params params;
    // Without a source the parameter is left out entirely rather than sent empty.
    if (!source.empty()) params["Source"] = source;
    runtime().platform().analytics().logEvent(name, params);
}

void game_mc_31::unlockAchievement(const std::string& key) {
    // Only the direct parent is checked; under any other kind of parent the unlock does nothing.
    if (auto* root = dynamic_cast<MainTimeline*>(parent())) root->unlockAchievement(key);
}

}  // namespace heart_tangle
