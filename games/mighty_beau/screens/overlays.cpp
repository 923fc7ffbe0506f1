/*
 * Provides the level select and the two end overlays, which report the player's choice to the root
 * clip that holds them. The level select opens its tiles from the stored progress when it reaches
 * the stage. An end overlay has to be added to the root before init() is called, since it finds
 * the root through its parent. The root may destroy an overlay while handling its button, so
 * logging and service events are sent before the root is called.
 */
#include "games/mighty_beau/screens/overlays.h"

#include <string>

#include "games/mighty_beau/rules/level_table.h"
#include "games/mighty_beau/rules/progress.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "games/mighty_beau/screens/service_calls.h"
#include "runtime/movie/movie.h"

namespace mighty_beau {

namespace {
// Builds the tile names, such as level_3, from which onLevel() later reads the number back.
std::string levelName(int level) { return "level_" + std::to_string(level); }
}  // namespace

NL_QVXLevelSelect::NL_QVXLevelSelect(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addEventListener(rt::events::kAddedToStage, rt::Handler::bind<&NL_QVXLevelSelect::onAddedToStage>(*this));
}

// Removes its own listener first, so adding the overlay again does not wire the tiles twice.
void NL_QVXLevelSelect::onAddedToStage() {
    removeEventListener(rt::events::kAddedToStage, rt::Handler::bind<&NL_QVXLevelSelect::onAddedToStage>(*this));
    rt::LocalStore* store = NL_DocumentClass::statics(movie()).sharedObjectData;
    for (int i = 1; i <= rules::kLevels; ++i) {
        auto* tile = child<rt::Clip>(levelName(i));
        if (!tile) continue;
        // Without a store each level counts as locked: the lock shows and the tile takes no input.
        bool open = store && rules::levelOpen(store->data(), i);
        if (auto* lock = tile->childByName("lock_MC")) lock->setVisible(!open);
        // The parts inside a tile take no mouse input, so the tile reacts as a whole.
        tile->setMouseChildren(false);
        tile->setMouseEnabled(open);
        tile->buttonMode = open;
        if (open) tile->addEventListener(rt::events::kClick, rt::Handler::bind<&NL_QVXLevelSelect::onLevel>(*this));
    }
}

// Reads the level from the tile's name: in level_3 the text after the underscore is 3. std::stoi
// throws when there is no number there, so the tiles must keep this naming pattern. The root call
// stays last because it destroys this overlay.
void NL_QVXLevelSelect::onLevel(rt::Event& tap) {
    auto* tile = dynamic_cast<rt::DisplayObject*>(tap.currentTarget());
    if (!tile) return;
    const std::string& name = tile->name();
    int n = std::stoi(name.substr(name.find('_') + 1));
    logEvent(*this, levelEvent("Start", n), {{"Source", "Level Selection Screen"}});
    if (auto* root = dynamic_cast<NL_DocumentClass*>(parent())) root->levelSelectBtnHandler(n);
}

EndOverlay::EndOverlay(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] { stop(); });
    stop();
}

// Null until the overlay is a child of the root; the callers test for that and skip the root step.
NL_DocumentClass* EndOverlay::root() const { return dynamic_cast<NL_DocumentClass*>(parent()); }

// A button the art lacks is skipped, so both overlays can share this wiring.
void EndOverlay::wire(std::string_view button, rt::Handler handler) {
    if (auto* b = childByName(button)) {
        b->buttonMode = true;
        b->addEventListener(rt::events::kClick, std::move(handler));
    }
}

void EndOverlay::wireHubButtons() {
    wire("moreGames_btn", rt::Handler::bind<&EndOverlay::onMoreGames>(*this));
    wire("rateUs_btn", rt::Handler::bind<&EndOverlay::onRateUs>(*this));
    wire("ach_btn", rt::Handler::bind<&EndOverlay::onAchievements>(*this));
}

// Logs and hides the YOYO item before calling the root, because qvxGameOver() removes the overlay
// this code runs in.
void EndOverlay::replay() {
    logEvent(*this, levelEvent("Replay", level_));
    sendServiceEvent(*this, "HIDEYOYO");
    if (NL_DocumentClass* r = root()) r->qvxGameOver(false);
}

void EndOverlay::toLevelSelect() {
    sendServiceEvent(*this, "HIDEYOYO");
    if (NL_DocumentClass* r = root()) r->qvxLevelSelect();
}

void EndOverlay::onMoreGames() { sendServiceEvent(*this, "SHOWMOREGAMES"); }
void EndOverlay::onRateUs() { sendServiceEvent(*this, "RATEUS"); }
void EndOverlay::onAchievements() { sendServiceEvent(*this, "ACHIEVEMENTS"); }

NL_QVXLevelWin::NL_QVXLevelWin(rt::Movie& movie, const rt::ClipDef* def) : EndOverlay(movie, def) {}

void NL_QVXLevelWin::init(int lvl) {
    level_ = lvl;
    logEvent(*this, levelEvent("Win", lvl));
    logEvent(*this, "End Screen");
    rules::NL_GameObj& record = NL_DocumentClass::statics(movie()).gameObj;
    // Flags count from 0 and levels from 1, so index lvl belongs to the next level: winning level
    // 1 sets index 1, which is level 2. The last level has no successor and sets nothing.
    if (lvl + 1 <= rules::kLevels && lvl >= 1 && !record._levelCompleted[lvl]) record._levelCompleted[lvl] = true;
    // Follows the change to the record, so the new unlock is part of what gets saved.
    if (NL_DocumentClass* r = root()) r->flushSharedObjectData();
    wire("btn_playAgain", rt::Handler::bind<&NL_QVXLevelWin::onPlayAgain>(*this));
    if (lvl == 1) NL_DocumentClass::unlockAchievement(movie(), "ACH_20");
    // The last level moves to frame 2 and gets no next-level button. The level-select and hub
    // buttons are wired after this move, so they are looked up on the frame that stays on screen.
    if (lvl == rules::kLevels) {
        gotoAndStop(2);
        NL_DocumentClass::unlockAchievement(movie(), "ACH_17");
    } else {
        wire("btn_nextLevel", rt::Handler::bind<&NL_QVXLevelWin::onNextLevel>(*this));
    }
    sendServiceEvent(*this, "CHECKINTERSTITIAL");
    sendServiceEvent(*this, "SHOWYOYO");
    wire("btn_levelSelect", rt::Handler::bind<&NL_QVXLevelWin::onLevelSelect>(*this));
    wireHubButtons();
}

void NL_QVXLevelWin::onNextLevel() {
    sendServiceEvent(*this, "HIDEYOYO");
    if (NL_DocumentClass* r = root()) r->qvxSkipLevel();
}

NL_QVXGameOver::NL_QVXGameOver(rt::Movie& movie, const rt::ClipDef* def) : EndOverlay(movie, def) {}

// Keeps the level for replay(), which names it in its log event.
void NL_QVXGameOver::init(int lvl) {
    level_ = lvl;
    logEvent(*this, "End Screen");
    logEvent(*this, levelEvent("Lose", lvl));
    wire("btn_tryAgain", rt::Handler::bind<&NL_QVXGameOver::onTryAgain>(*this));
    wire("btn_levelSelect", rt::Handler::bind<&NL_QVXGameOver::onLevelSelect>(*this));
    sendServiceEvent(*this, "CHECKINTERSTITIAL");
    sendServiceEvent(*this, "SHOWYOYO");
    wireHubButtons();
}

}  // namespace mighty_beau
