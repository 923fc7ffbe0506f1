/*
 * Builds the level tiles from the stored records and turns a click on an open one into a running
 * level. The stars and locks are read once, while the screen is set up. onTile() gets the level
 * from the tile's name and writes it to GameVariables, where the new GameScreen finds it.
 */
#include "games/glass_smooch/screens/selection_screen.h"

#include "games/glass_smooch/rules/game_variables.h"
#include "games/glass_smooch/rules/star_data.h"
#include "games/glass_smooch/screens/game_screen.h"
#include "games/glass_smooch/screens/screen_calls.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/store/local_store.h"

namespace glass_smooch {

SelectionScreen::SelectionScreen(rt::Movie& movie) : BaseScreen(movie) { setName("SelectionScreen"); }

void SelectionScreen::initialize() {
    setUI(makeUI(movie(), "SelectionScreenUI"));
    const rt::LocalStore* store = movie().state<GameVariables>().starData;
    // A null JSON value stands in when there is no store, so the tiles are still filled from
    // whatever record() gives for it.
    const nlohmann::json none;
    for (unsigned level = 1; level <= StarData::kLevels; ++level) {
        rt::Clip* tile = part(UI(), "t_" + std::to_string(level));
        if (!tile) continue;
        StarData::Record record = StarData::record(store ? store->data() : none, level);
        tile->gotoAndStop(static_cast<int>(level));  // the tile's own level picture
        if (rt::Clip* stars = part(tile, "stars_mc")) stars->gotoAndStop(record.stars + 1);
        if (auto* lock = tile->child<rt::DisplayObject>("lock_mc")) lock->setVisible(record.lock);
        if (record.lock) {
            // The first switch covers the tile itself, the second its contents; a locked tile also
            // gets no click listener.
            tile->setMouseEnabled(false);
            tile->setMouseChildren(false);
        } else {
            wire(*this, tile, rt::Handler::bind<&SelectionScreen::onTile>(*this));
        }
    }
    kit::SoundManager::callBack(movie()).playSound("BgSnd");
    sendService(*this, "SHOWTOPBANNER");
    sendService(*this, "HIDEYOYO");
}

void SelectionScreen::onTile(rt::Event& click) {
    auto* tile = dynamic_cast<rt::DisplayObject*>(click.currentTarget());
    // A tile named "t_3" gives 3. A target of another type gives -1, and the range test stops it
    // before the cast to unsigned could turn it into a huge level.
    int level = tile ? numberAfterUnderscore(tile->name()) : -1;
    if (level < 1 || level > static_cast<int>(StarData::kLevels)) return;
    GameVariables& vars = movie().state<GameVariables>();
    vars._currentLevel = static_cast<unsigned>(level);
    logEvent(*this, "GS - Start " + levelNumber(vars._currentLevel), {{"Source", "Level Selection Screen"}});
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameScreen>(movie()));
}

}  // namespace glass_smooch
