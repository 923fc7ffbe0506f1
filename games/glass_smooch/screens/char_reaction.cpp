/*
 * Plays the picked character's reaction and then moves on. initialize() chooses the frame by the
 * picked id and hangs a script on the last frame of the clip found there; that script runs
 * onReactionEnd(), which hands the win or lose screen to the container.
 */
#include "games/glass_smooch/screens/char_reaction.h"

#include "games/glass_smooch/rules/game_variables.h"
#include "games/glass_smooch/rules/shuffle.h"
#include "games/glass_smooch/screens/game_over_screen.h"
#include "games/glass_smooch/screens/game_win_screen.h"
#include "games/glass_smooch/screens/screen_calls.h"
#include "kit/screens/main_screen.h"

namespace glass_smooch {

CharReaction::CharReaction(rt::Movie& movie) : BaseScreen(movie) { setName("CharReaction"); }

void CharReaction::initialize() {
    setUI(makeUI(movie(), "CharReactionUI"));
    if (!UI()) return;
    // Must come before the lookup of char_mc, since each frame holds a different reaction under
    // that name.
    UI()->gotoAndStop(static_cast<int>(movie().state<GameVariables>()._showSelectedChar));
    if (rt::Clip* reaction = part(UI(), "char_mc")) {
        reaction->addFrameScript(reaction->totalFrames(), [this] { onReactionEnd(); });
        reaction->play();
    }
}

void CharReaction::onReactionEnd() {
    rt::Clip* reaction = part(UI(), "char_mc");
    // Stopped so that it cannot loop round to its last frame and add a second end screen.
    if (reaction) reaction->stop();
    kit::MainScreen* main = container();
    if (Shuffle::wins(movie().state<GameVariables>()._showSelectedChar)) {
        if (rt::Clip* inner = part(reaction, "mc")) inner->stop();
        if (main) main->addScreen(std::make_unique<GameWinScreen>(movie()));
    } else if (main) {
        main->addScreen(std::make_unique<GameOverScreen>(movie()));
    }
}

}  // namespace glass_smooch
