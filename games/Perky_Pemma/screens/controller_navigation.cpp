/*
 * Moves the game between level selection, tutorial and running level. The entry points first check
 * that no level runs and no tutorial is open, and refuse silently otherwise. After that they
 * settle currentLevel and branch on it: the early levels open the tutorial, later ones go directly
 * to initLevel.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/level_end.h"
#include "games/Perky_Pemma/screens/level_selection.h"
#include "games/Perky_Pemma/screens/mc_game_1.h"
#include "games/Perky_Pemma/screens/tutorial.h"
#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace perky_pemma {

namespace {
// Levels 1 to 3 open the tutorial first; level 4 is the first to start directly.
constexpr int kLastTutorialLevel = 3;
}  // namespace

// Open screens are found by instance name among the game's children, so no separate flag has to be
// kept in step with them.
bool Controller::navigationBlocked() const {
    return levelRunning || game_.childByName(LevelSelection::kInstanceName) ||
           game_.childByName(Tutorial::kInstanceName);
}

void Controller::showLevelSelection() {
    if (navigationBlocked()) return;
    auto select =
        std::make_unique<LevelSelection>(movie(), movie().library().clipDef(LevelSelection::kClassName), *this);
    // navigationBlocked finds the screen by this name; without it a second one could be opened on
    // top.
    select->setName(std::string(LevelSelection::kInstanceName));
    game_.add(std::move(select));
}

void Controller::onLevelSelect(int level) {
    // Called by the open level select, so only a running level or an open tutorial refuse it.
    if (levelRunning || game_.childByName(Tutorial::kInstanceName) || level < 1 || level > totalLevels) return;
    // Stored before the branch because showTutorial takes no level argument.
    currentLevel = level;
    if (level <= kLastTutorialLevel)
        showTutorial();
    else
        initLevel(level);
}

void Controller::showTutorial() {
    if (levelRunning || game_.childByName(Tutorial::kInstanceName)) return;
    auto tutorial = std::make_unique<Tutorial>(movie(), movie().library().clipDef(Tutorial::kClassName), *this);
    tutorial->setName(std::string(Tutorial::kInstanceName));
    game_.add(std::move(tutorial));
}

void Controller::playNextLevel() {
    if (navigationBlocked() || currentLevel >= totalLevels) return;
    // From level 2 this gives 3 and opens the tutorial; from level 3 it gives 4 and starts the
    // level at once. The guard above keeps it from passing totalLevels.
    ++currentLevel;
    runtime().platform().analytics().logEvent(rules::levelEvent("Start", currentLevel), {{"Source", "Win Screen"}});
    if (currentLevel <= kLastTutorialLevel)
        showTutorial();
    else
        initLevel(currentLevel);
}

void Controller::restartLevel() {
    if (navigationBlocked()) return;
    runtime().platform().analytics().logEvent(rules::levelEvent("Replay", currentLevel));
    if (currentLevel <= kLastTutorialLevel)
        showTutorial();
    else
        initLevel(currentLevel);
}

}  // namespace perky_pemma
