/*
 * Runs one level from intro to pick as a chain of callbacks. The intro's last frame starts the
 * shuffle, a frame listener steps it, the delay clip's last frame opens the guess, and a box click
 * or the clock's last tick adds the next screen. Frames 2 and 3 of the UI clip carry the shuffle
 * and the guess, so children are looked up after the jump to their frame. Shuffle decides the
 * moves and is told through slideComplete(), with the move's number, when a box has finished.
 */
#include "games/glass_smooch/screens/game_screen.h"

#include "games/glass_smooch/rules/game_variables.h"
#include "games/glass_smooch/screens/char_reaction.h"
#include "games/glass_smooch/screens/game_over_screen.h"
#include "games/glass_smooch/screens/screen_calls.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/text_field.h"
#include "runtime/time/random.h"
#include "runtime/time/tweens.h"

namespace glass_smooch {

namespace {

constexpr int kGuessSeconds = 24;
// Indexed by slot, while onBox() turns the first letter back into the slot: "c_mc" is slot 2 both
// ways. The wiring loop runs up to shuffle_.boxes(), which must therefore not exceed these six
// entries.
constexpr const char* kButtons[] = {"a_mc", "b_mc", "c_mc", "d_mc", "e_mc", "f_mc"};

void showText(const rt::Container* in, std::string_view path, const std::string& text) {
    if (auto* field = in ? in->child<rt::TextField>(path) : nullptr) field->setText(text);
}

}  // namespace

GameScreen::GameScreen(rt::Movie& movie)
    : BaseScreen(movie), shuffle_(movie.state<GameVariables>()._currentLevel) {
    setName("GameScreen");
}

GameScreen::~GameScreen() = default;

void GameScreen::initialize() {
    const GameVariables& vars = movie().state<GameVariables>();
    logEvent(*this, "Start Screen");
    sendService(*this, "HIDEYOYO");
    shuffle_ = Shuffle(vars._currentLevel);
    _level = shuffle_.level();
    kit::SoundManager::callBack(movie()).playSound("BgSnd");

    setUI(makeUI(movie(), "LevelUI_" + std::to_string(_level)));
    _levelUI = UI();
    if (rt::Clip* intro = part(UI(), "level_anim")) {
        intro->addFrameScript(intro->totalFrames(), [this] { onIntroEnd(); });
        intro->play();
    }
}

void GameScreen::onIntroEnd() {
    if (rt::Clip* intro = part(UI(), "level_anim")) intro->stop();
    if (!UI()) return;
    // The jump comes before the lookups, because level_mc and its boxes are read from the frame
    // the clip now stands on.
    UI()->gotoAndStop(2);
    levelMc = part(UI(), "level_mc");
    pos.clear();
    for (const std::string& name : shuffle_.boxNames()) pos.emplace_back(part(levelMc.get(), name));
    shuffle_.begin();
    if (rt::Clip* layer = levelMc.get())
        addListener(*layer, rt::events::kEnterFrame, rt::Handler::bind<&GameScreen::onShuffleStep>(*this));
}

void GameScreen::onShuffleStep() {
    switch (shuffle_.step()) {
        case Shuffle::Step::Wait:
            return;
        case Shuffle::Step::Move: {
            rt::Random& random = movie().random();
            // Two statements fix the order of the draws; as arguments of one call their order
            // would be unspecified, and the same random sequence could give different moves.
            double r1 = random.next();
            double r2 = random.next();
            // Read before makeMove(), so both slides report back under one number, the count as it
            // stood before this move.
            unsigned move = shuffle_.moveCount;
            Exchange e = shuffle_.makeMove(r1, r2);
            slide(pos[e.m].get(), e.headingM, move);
            slide(pos[e.n].get(), e.headingN, move);
            kit::SoundManager::callBack(movie()).playSound("SwipeSnd", false);
            return;
        }
        case Shuffle::Step::Done:
            break;
    }
    // Unhooked before the delay clip is examined, so Done is handled once even if that clip is
    // missing or has left frame 1.
    if (rt::Clip* layer = levelMc.get())
        removeListener(*layer, rt::events::kEnterFrame, rt::Handler::bind<&GameScreen::onShuffleStep>(*this));
    rt::Clip* delay = part(UI(), "delay_mc");
    if (!delay || delay->currentFrame() != 1) return;
    shuffle_.finish();
    delay->addFrameScript(delay->totalFrames(), [this] { onDelayEnd(); });
    delay->gotoAndPlay(2);
}

// The box turns to its heading and shows its content sliding that way; the box itself stays put.
void GameScreen::slide(rt::Clip* box, double heading, unsigned move) {
    _box = box;
    if (!box) {
        shuffle_.slideComplete(move);  // a level clip without this box cannot hold the shuffle up
        return;
    }
    box->setRotation(heading);
    box->gotoAndStop(2);
    rt::Clip* content = part(box, "mc");
    if (!content) {
        shuffle_.slideComplete(move);
        return;
    }
    content->gotoAndStop(1);
    rt::Ref<rt::Clip> self(box);
    // Owned by the content clip: a box that has left the stage finishes no slide.
    (void)movie().runtime().tweens().to(
        *content, {.seconds = shuffle_.moveSeconds(),
                   .to = {{rt::Prop::Frame, static_cast<double>(content->totalFrames())}},
                   .ease = rt::Ease::Linear,
                   .onComplete = [this, self, move] {
                       if (rt::Clip* b = self.get()) b->gotoAndStop(1);
                       shuffle_.slideComplete(move);
                   }});
}

void GameScreen::onDelayEnd() {
    if (rt::Clip* delay = part(UI(), "delay_mc")) delay->stop();
    if (!UI()) return;
    UI()->gotoAndStop(3);
    levelMc.reset();
    pos.clear();
    // Ticks once a second, 24 times; the tick that brings the count to 24 is the loss in
    // onGuessTick().
    _guessTimer = std::make_unique<rt::Timer>(*this, 1000, kGuessSeconds);
    addListener(*_guessTimer, rt::events::kTimer, rt::Handler::bind<&GameScreen::onGuessTick>(*this));
    showText(UI(), "hud_mc.levelTime_txt", "0");
    showText(UI(), "hud_mc.levelScore_txt", std::to_string(movie().state<GameVariables>()._levelScore));
    _guessTimer->start();
    for (unsigned slot = 0; slot < shuffle_.boxes(); ++slot)
        wire(*this, UI()->child<rt::DisplayObject>(kButtons[slot]), rt::Handler::bind<&GameScreen::onBox>(*this));
}

void GameScreen::onGuessTick() {
    int count = _guessTimer ? _guessTimer->currentCount() : 0;
    showText(UI(), "hud_mc.levelTime_txt", std::to_string(count));
    if (count < kGuessSeconds) return;
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameOverScreen>(movie()));
}

void GameScreen::onBox(rt::Event& click) {
    auto* button = dynamic_cast<rt::DisplayObject*>(click.currentTarget());
    if (!button || !_guessTimer || button->name().size() != 4) return;
    // The conversion to unsigned makes a first character below 'a' wrap to a huge slot, which the
    // range test rejects along with letters past the last box.
    unsigned slot = static_cast<unsigned>(button->name()[0] - 'a');
    if (slot >= shuffle_.boxes()) return;
    GameVariables& vars = movie().state<GameVariables>();
    vars._showSelectedChar = shuffle_.characterIn(slot);
    // Levels count from 1 and the array from 0. The value is the number of full ticks: a pick
    // after 7.4 seconds stores 7, which GameWinScreen turns into stars.
    vars._levelBonus[_level - 1] = static_cast<unsigned>(_guessTimer->currentCount());
    _guessTimer->stop();
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<CharReaction>(movie()));
}

// The cleared pointer is what onGuessTick() and onBox() test before they touch the clock.
void GameScreen::terminate(rt::Event& removed) {
    BaseScreen::terminate(removed);
    if (_guessTimer) {
        _guessTimer->stop();
        _guessTimer.reset();
    }
}

}  // namespace glass_smooch
