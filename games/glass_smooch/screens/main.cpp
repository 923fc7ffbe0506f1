#include "games/glass_smooch/screens/main.h"

#include "games/glass_smooch/rules/game_variables.h"
#include "games/glass_smooch/rules/star_data.h"
#include "games/glass_smooch/screens/start_screen.h"
#include "runtime/movie/movie.h"

namespace glass_smooch {

Main::Main(rt::Movie& movie) : OverlayMainScreen(movie, false) { setName("main"); }

void Main::initMain() {
    // This movie's own "starData": the sneak-kiss module's store of that name lives in its movie.
    rt::LocalStore& store = movie().store(GameVariables::STAR_DATA);
    movie().state<GameVariables>().starData = &store;
    StarData::repair(store.data());
    StarData::setLose(store.data(), false);
    store.flush();  // on every start
    addScreen(std::make_unique<StartScreen>(movie()));
}

}  // namespace glass_smooch
