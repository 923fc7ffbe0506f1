/*
 * Builds the level select from the stored records and opens the level whose tile is pressed.
 * initialize sets each tile's frame and stars and wires the open ones; onTile reads the level back
 * from the tile's name, stores it in currentLevel and adds the next screen.
 */
#include "games/BistroBuss/screens/selection_screen.h"

#include "games/BistroBuss/rules/game_constants.h"
#include "games/BistroBuss/rules/game_variables.h"
#include "games/BistroBuss/rules/star_data.h"
#include "games/BistroBuss/screens/game_screen.h"
#include "games/BistroBuss/screens/instruction_screen.h"
#include "games/BistroBuss/screens/screen_calls.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/store/local_store.h"

namespace bistrobuss {

SelectionScreen::SelectionScreen(rt::Movie& movie) : BaseScreen(movie) { setName("SelectionScreen"); }

void SelectionScreen::initialize() {
    setUI(makeUI(movie(), "SelectionScreenUI"));
    const rt::LocalStore* store = movie().state<GameVariables>().starData;
    // Stands in for the data when no store is set, so StarData::record still gets a value to read.
    const nlohmann::json none;
    for (unsigned level = 0; level < GameConstants::MAX_LEVELS; ++level) {
        rt::Clip* tile = part(UI(), "t_" + std::to_string(level));
        if (!tile) continue;
        StarData::Record record = StarData::record(store ? store->data() : none, level);
        tile->gotoAndStop(record.lock ? 2 : 1);
        // Frame 1 means no stars, so a record of two stars shows frame 3.
        if (rt::Clip* stars = part(tile, "stars_mc")) stars->gotoAndStop(record.stars + 1);  // after the frame change
        if (record.lock) {
            tile->setMouseEnabled(false);
            tile->setMouseChildren(false);
        } else {
            wire(*this, tile, rt::Handler::bind<&SelectionScreen::onTile>(*this));
        }
    }
    sendService(*this, "SHOWTOPBANNER");
    sendService(*this, "HIDEYOYO");
    kit::SoundManager::callBack(movie()).playSound("BgSound");
}

void SelectionScreen::onTile(rt::Event& click) {
    auto* tile = dynamic_cast<rt::DisplayObject*>(click.currentTarget());
    // The tile name carries the index: "t_2" gives level 2. A target that is no display object
    // gives -1 and is dropped below, before currentLevel changes.
    int level = tile ? numberAfterUnderscore(tile->name()) : -1;
    if (level < 0 || level >= static_cast<int>(GameConstants::MAX_LEVELS)) return;
    GameVariables& vars = movie().state<GameVariables>();
    vars.currentLevel = static_cast<unsigned>(level);
    logEvent(*this, "BZ - Start " + levelNumber(vars.currentLevel), {{"Source", "Level Selection Screen"}});
    kit::MainScreen* main = container();
    if (!main) return;
    if (level == 0) main->addScreen(std::make_unique<InstructionScreen>(movie()));
    else main->addScreen(std::make_unique<GameScreen>(movie()));
}

}  // namespace bistrobuss
