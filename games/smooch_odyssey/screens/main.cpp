/*
 * Opens the store and only then adds the first screen, because later screens reach the saved
 * levels and stars through the pointers that openStore() puts into GameVariables.
 */
#include "games/smooch_odyssey/screens/main.h"

#include "games/smooch_odyssey/rules/game_constants.h"
#include "games/smooch_odyssey/rules/game_store.h"
#include "games/smooch_odyssey/rules/game_variables.h"
#include "games/smooch_odyssey/screens/start_screen.h"
#include "runtime/movie/movie.h"

namespace smooch_odyssey {

Main::Main(rt::Movie& movie) : MainScreen(movie, true) { setName("main"); }

void Main::initMain() {
    openStore();
    addScreen(std::make_unique<StartScreen>(movie()));
}

void Main::openStore() {
    rt::LocalStore& store = movie().store(GameConstants::GAME_ID);
    GameVariables& vars = movie().state<GameVariables>();
    vars.sharedObjectData = &store;
    bool firstRun = GameStore::open(store.data());
    // These point into the store's own JSON, so a write through them changes the stored data in
    // place and needs just a flush to be saved.
    vars.levelCompleted = &store.data()["levelCompleted"];
    vars.levelUnlocked = &store.data()["levelUnlocked"];
    vars.stars = &store.data()["stars"];
    if (firstRun) store.flush();
}

}  // namespace smooch_odyssey
