/*
 * Draws one tile per level from the stored progress and turns a click on an open tile into the
 * start of that level. initialize() reads the JSON that GameVariables points to and wires the open
 * tiles alone; onLevel() recovers the index from the clicked tile's name, stores it as the current
 * level and adds the next screen. The "level_N" names therefore tie the two methods together.
 */
#include "games/smooch_odyssey/screens/selection_screen.h"

#include "games/smooch_odyssey/rules/game_constants.h"
#include "games/smooch_odyssey/rules/game_store.h"
#include "games/smooch_odyssey/rules/game_variables.h"
#include "games/smooch_odyssey/screens/game_screen.h"
#include "games/smooch_odyssey/screens/instruction_screen.h"
#include "games/smooch_odyssey/screens/screen_calls.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/text_field.h"

namespace smooch_odyssey {

namespace {
constexpr double kLockedAlpha = 0.6;
}

SelectionScreen::SelectionScreen(rt::Movie& movie) : BaseScreen(movie) { setName("SelectionScreen"); }

void SelectionScreen::initialize() {
    setUI(makeUI(movie(), "SelectionScreenUI"));
    kit::SoundManager::callBack(movie()).playSound("IntroSound");
    const GameVariables& vars = movie().state<GameVariables>();
    // Stands in as a null JSON value while the store's pointers are unset, so the loop needs no
    // branches of its own for that case.
    const nlohmann::json none;
    const nlohmann::json& unlocked = vars.levelUnlocked ? *vars.levelUnlocked : none;
    const nlohmann::json& stars = vars.stars ? *vars.stars : none;
    for (unsigned i = 0; i < GameConstants::MAX_LEVELS; ++i) {
        rt::Clip* level = part(UI(), "level_" + std::to_string(i));
        if (!level) continue;
        bool open = GameStore::unlocked(unlocked, i);
        if (!open) level->gotoAndStop(2);  // first, so that the parts below are this frame's
        // Frame 1 is no stars, so a level with two stars shows frame 3.
        if (rt::Clip* starsClip = part(level, "starsClip"))
            starsClip->gotoAndStop(static_cast<int>(GameStore::starsOf(stars, i)) + 1);
        rt::Clip* picture = part(level, "_levelpng");
        if (picture) picture->gotoAndStop(static_cast<int>(i) + 1);
        if (open) {
            wire(*this, level, rt::Handler::bind<&SelectionScreen::onLevel>(*this));
        } else {
            // A locked tile keeps its picture, dimmed, and neither it nor its children react to
            // the mouse.
            if (picture) picture->setAlpha(kLockedAlpha);
            level->setMouseEnabled(false);
            level->setMouseChildren(false);
        }
    }
    if (auto* total = UI() ? UI()->child<rt::TextField>("star_txt") : nullptr) total->setText(GameStore::starText(stars));
    sendService(*this, "SHOWTOPBANNER");
    sendService(*this, "HIDEYOYO");
}

void SelectionScreen::onLevel(rt::Event& click) {
    // The current target is the tile that the handler was wired to, even when the click landed on
    // a clip inside it. "level_3" gives index 3; anything outside the level range is dropped
    // before the shared state is touched.
    auto* level = dynamic_cast<rt::DisplayObject*>(click.currentTarget());
    int index = level ? numberAfterUnderscore(level->name()) : -1;
    if (index < 0 || index >= static_cast<int>(GameConstants::MAX_LEVELS)) return;
    GameVariables& vars = movie().state<GameVariables>();
    vars.currentLevel = static_cast<unsigned>(index);
    logEvent(*this, levelEvent("Start", vars.currentLevel), {{"Source", "Level Selection Screen"}});
    kit::MainScreen* main = container();
    if (!main) return;
    // The first level goes by way of the instructions, whose start button then opens play; the
    // others start at once.
    if (index == 0) main->addScreen(std::make_unique<InstructionScreen>(movie()));
    else main->addScreen(std::make_unique<GameScreen>(movie()));
}

}  // namespace smooch_odyssey
