/*
 * Shows the title, then shares the star store through GameVariables for the later screens.
 */
#include "games/BistroBuss/screens/main.h"

#include "games/BistroBuss/rules/game_constants.h"
#include "games/BistroBuss/rules/game_variables.h"
#include "games/BistroBuss/rules/star_data.h"
#include "games/BistroBuss/screens/start_screen.h"
#include "runtime/movie/movie.h"

namespace bistrobuss {

Main::Main(rt::Movie& movie) : MainScreen(movie, true) { setName("main"); }

void Main::initMain() {
    addScreen(std::make_unique<StartScreen>(movie()));
    rt::LocalStore& store = movie().store(GameConstants::STAR_DATA);
    movie().state<GameVariables>().starData = &store;
    // Repair comes before the flush, so the mended records are what gets written.
    StarData::repair(store.data());
    store.flush();  // on every start
}

}  // namespace bistrobuss
