#pragma once
#include <memory>
#include <vector>

#include "games/glass_smooch/rules/shuffle.h"
#include "kit/screens/base_screen.h"
#include "runtime/time/timer.h"

namespace glass_smooch {

/// One play of a level: the intro, the shuffle of the boxes by neighbour swaps, then the pick
/// against the guess clock. Its rules live in Shuffle; this class binds them to the level clip.
/// Listeners go through the screen's registry and tweens are owned by the boxes' clips, so nothing
/// of a play runs once the screen has left.
class GameScreen : public kit::BaseScreen {
public:
    explicit GameScreen(rt::Movie& movie);
    ~GameScreen() override;

    [[nodiscard]] const Shuffle& shuffle() const { return shuffle_; }

protected:
    void initialize() override;
    void terminate(rt::Event& removed) override;

private:
    void onIntroEnd();
    void onShuffleStep();
    void slide(rt::Clip* box, double heading, unsigned move);
    void onDelayEnd();
    void onGuessTick();
    void onBox(rt::Event& click);

    Shuffle shuffle_;
    unsigned _level = 1;
    std::vector<rt::Ref<rt::Clip>> pos;  // the box clip in each slot
    rt::Ref<rt::Clip> _box;              // the box being set up
    rt::Ref<rt::Clip> _levelUI;          // the level's library clip
    rt::Ref<rt::Clip> levelMc;           // its shuffle layer
    std::unique_ptr<rt::Timer> _guessTimer;
};

}  // namespace glass_smooch
