/*
 * Puts one level on stage and turns timer ticks, clicks and clip frame scripts into calls on
 * PlayRules, whose answers it draws. The level passes through fixed phases: the menu waits for a
 * dish, the couple is served, then kissing starts together with the clocks. Frames 1, 2 and 3 of
 * couple_mc stand for these phases, and several methods test them. The score picks the frame of
 * the kiss clip and of the progress bar, and a win or a loss adds the next screen.
 */
#include "games/BistroBuss/screens/game_screen.h"

#include "games/BistroBuss/rules/game_variables.h"
#include "games/BistroBuss/screens/game_over_screen.h"
#include "games/BistroBuss/screens/game_win_screen.h"
#include "games/BistroBuss/screens/screen_calls.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/text_field.h"

namespace bistrobuss {

namespace {

constexpr int kShineFrame = 20;
// The marker's opacity while the button is held; otherwise onGameTick() sets it to 0.
constexpr double kMarkerAlpha = 0.4;

void play(const rt::Container* in, std::string_view path) {
    if (rt::Clip* c = part(in, path)) c->play();
}

}  // namespace

GameScreen::GameScreen(rt::Movie& movie) : BaseScreen(movie) { setName("GameScreen"); }

GameScreen::~GameScreen() = default;

void GameScreen::initialize() {
    const GameVariables& vars = movie().state<GameVariables>();
    logEvent(*this, "Start Screen");
    kit::SoundManager::callBack(movie()).playSound("BgSound");
    sendService(*this, "HIDEYOYO");

    // The rules clamp the level, so the code below takes the index from them and not from the
    // shared variables.
    rules_ = std::make_unique<PlayRules>(vars.currentLevel);
    unsigned level = rules_->level();
    setUI(makeUI(movie(), "GameScreenUI"));
    if (rt::Clip* holder = part(UI(), "holder_mc")) {
        if (auto made = movie().library().make("LevelUI_" + std::to_string(level))) {
            made->setName("level");
            // The holder takes ownership of the level clip; level_ only points to it.
            level_ = &holder->add(std::move(made));
        }
    }
    rt::Clip* hint = part(levelClip(), "inst_mc");
    // At level index 0 the hint stays hidden until a dish is picked, and the first press of the
    // kiss button hides it again.
    if (level == 0 && hint) hint->setVisible(false);

    if (rt::Clip* kiss = part(UI(), "kiss_btn")) {
        // Off until startKissing(), in step with the rules, which ignore presses until then.
        kiss->setMouseEnabled(false);
        kiss->buttonMode = true;
    }
    for (int w = 1; w <= rules_->obstacleCount(); ++w) show(watcherClip(w), 1);
    for (int k = 1; k <= GameConstants::kLivesPerLevel; ++k)
        if (rt::Clip* heart = part(UI(), "heart_" + std::to_string(k))) {
            heart->stop();
            // The script holds a checked reference to the heart and not a bare pointer, so it does
            // nothing once the heart is gone.
            rt::Ref<rt::Clip> self(heart);
            heart->addFrameScript(heart->totalFrames(), [self] {  // a broken heart stays broken
                if (rt::Clip* h = self.get()) h->stop();
            });
        }
    show(part(UI(), "pBarMc"), 1);
    _shineFlag = true;
    if (rt::Clip* marker = part(levelClip(), "redheart")) marker->setMouseEnabled(false);

    // Watchers that wait hidden until a dish is picked.
    if (level == 1 || level == 2)
        for (int w = 2; w <= rules_->obstacleCount(); ++w)
            if (rt::Clip* who = watcherClip(w)) who->setVisible(false);
    // Level index 3 has two watchers, so a loop over obstacleCount() would miss its third figure,
    // which only walks.
    if (level == 3)
        if (rt::Clip* who = watcherClip(3)) who->setVisible(false);

    // One tick per second, as many as the level has seconds. The timer is only set up here;
    // startKissing() starts it, so choosing a dish costs no time.
    _gameTimer = std::make_unique<rt::Timer>(*this, 1000, GameConstants::LEVEL_TIME[level]);
    addListener(*_gameTimer, rt::events::kTimer, rt::Handler::bind<&GameScreen::onGameTick>(*this));
    addListener(*_gameTimer, rt::events::kTimerComplete, rt::Handler::bind<&GameScreen::onGameComplete>(*this));
    _obstacleTimer = std::make_unique<rt::Timer>(*this, 1000, 0);
    addListener(*_obstacleTimer, rt::events::kTimer, rt::Handler::bind<&GameScreen::onObstacleTick>(*this));

    rt::Clip* menu = part(levelClip(), "menu_mc");
    if (!menu) return;
    // The menu holds on its display frame until a pick, and only a pick lets its last frame serve.
    if (int display = menu->frameOf("display")) menu->addFrameScript(display, [this] { onMenuDisplay(); });
    menu->addFrameScript(menu->totalFrames(), [this] { onMenuEnd(); });
    menu->setVisible(true);
    menu->play();
    for (int j = 1; j <= PlayRules::_showItems[level]; ++j)
        wire(*this, part(menu, "item_" + std::to_string(j)), rt::Handler::bind<&GameScreen::onDish>(*this));
}

rt::Clip* GameScreen::watcherClip(int watcher) const { return part(levelClip(), "enemy_" + std::to_string(watcher)); }

// Gives the kiss clip only in frame 3 of the couple, since frame 2 has a child of the same name,
// the serving clip. Callers must expect null.
rt::Clip* GameScreen::kissClip() const {
    rt::Clip* couple = part(levelClip(), "couple_mc");
    return couple && couple->currentFrame() == 3 ? part(couple, "mc") : nullptr;
}

void GameScreen::onDish(rt::Event& click) {
    auto* dish = dynamic_cast<rt::DisplayObject*>(click.currentTarget());
    int item = dish ? numberAfterUnderscore(dish->name()) : -1;
    // _itemId stays 0 until the first valid pick; after that, further clicks change nothing.
    if (_itemId != 0 || item < 1) return;
    unsigned level = rules_->level();
    rt::Clip* menu = part(levelClip(), "menu_mc");
    if (menu) {
        menu->setVisible(false);
        for (int j = 1; j <= PlayRules::_showItems[level]; ++j)
            if (rt::Clip* other = part(menu, "item_" + std::to_string(j)))
                removeListener(*other, rt::events::kClick, rt::Handler::bind<&GameScreen::onDish>(*this));
    }
    if (rt::Clip* hint = part(levelClip(), "inst_mc"); hint && level == 0) hint->setVisible(true);
    // Set before the menu plays on, because onMenuDisplay() would stop it and onMenuEnd() would
    // ignore its end while _itemId is 0. The hidden menu still runs to its last frame, and that
    // starts the serving.
    _itemId = item;
    if (menu) menu->play();
    // Goes up to 4 whatever the watcher count, so that the walking third figure of level index 3
    // appears too.
    for (int w = 2; w <= 4; ++w)
        if (rt::Clip* who = watcherClip(w)) who->setVisible(true);
    startWalkers();
}

void GameScreen::onMenuDisplay() {
    if (_itemId != 0) return;
    if (rt::Clip* menu = part(levelClip(), "menu_mc")) menu->stop();
}

void GameScreen::onMenuEnd() {
    rt::Clip* menu = part(levelClip(), "menu_mc");
    if (menu) menu->stop();
    if (_itemId == 0) return;
    if (menu) menu->setVisible(false);
    rt::Clip* couple = part(levelClip(), "couple_mc");
    if (!couple) return;
    // Serving starts only from frame 1, so a repeated menu end neither restarts it nor adds a
    // second script.
    if (couple->currentFrame() == 1) {
        // Every watcher of the level leaves its before-serving frame, the fourth one of level 2 too.
        for (int w = 1; w <= 4; ++w) show(watcherClip(w), 2);
        // The frame change comes first: the serving clip looked up next belongs to frame 2.
        couple->gotoAndStop(2);
        if (rt::Clip* serving = part(couple, "mc"))
            serving->addFrameScript(serving->totalFrames(), [this] { startKissing(); });
    }
    showDish(part(couple, "mc"));
}

void GameScreen::showDish(rt::Clip* holder) {
    for (int j = 1; j <= PlayRules::_showItems[rules_->level()]; ++j)
        if (rt::Clip* food = part(holder, "food_" + std::to_string(j))) food->setVisible(j == _itemId);
}

void GameScreen::startKissing() {
    rt::Clip* couple = part(levelClip(), "couple_mc");
    // Frame 3 means that kissing has begun; a second call would start the clock and add the
    // listeners again.
    if (!couple || couple->currentFrame() == 3 || rules_->over()) return;
    couple->gotoAndStop(3);
    rt::Clip* kiss = kissClip();
    showDish(kiss);
    if (kiss) kiss->gotoAndStop(1);
    rt::Clip* button = part(UI(), "kiss_btn");
    if (button) button->setMouseEnabled(true);
    if (auto* time = UI() ? UI()->child<rt::TextField>("time_txt") : nullptr)
        time->setText(std::to_string(rules_->levelTime()));  // the level time from the first second on
    _gameTimer->start();
    // Enables the button in the rules; the mouse setting above only lets the clip receive the
    // press.
    rules_->startKissing();
    startCycle();
    if (button) {
        Groups kissGroup{std::string(kKissGroup)};
        addListener(*button, rt::events::kMouseDown, rt::Handler::bind<&GameScreen::onKissPress>(*this), kissGroup);
        addListener(*button, rt::events::kMouseUp, rt::Handler::bind<&GameScreen::onKissRelease>(*this), kissGroup);
        addListener(*button, rt::events::kReleaseOutside, rt::Handler::bind<&GameScreen::onKissRelease>(*this), kissGroup);
        // Listens on the stage, since the move that shows the finger has left the button happens
        // outside it.
        if (rt::Stage* s = stage())
            addListener(*s, rt::events::kMouseMove, rt::Handler::bind<&GameScreen::onPointerMove>(*this), kissGroup);
    }
    if (rt::Clip* lemon = part(levelClip(), "lemon"); lemon && rules_->level() == 2)
        addListener(*lemon, rt::events::kMouseDown, rt::Handler::bind<&GameScreen::onLemon>(*this));
}

void GameScreen::onKissPress() {
    if (rules_->level() == 0)
        if (rt::Clip* hint = part(levelClip(), "inst_mc")) hint->setVisible(false);
    // Caught comes back only if the watcher is already looking. A plain kiss draws nothing yet;
    // the next game tick scores and draws it.
    if (rules_->press() == PlayRules::Press::Caught) onCaught();
}

void GameScreen::onKissRelease() { rules_->release(); }

// The finger leaving the button ends the kiss as a release does.
void GameScreen::onPointerMove(rt::Event& move) {
    auto* pointer = dynamic_cast<rt::PointerEvent*>(&move);
    rt::Clip* button = part(UI(), "kiss_btn");
    // Tested only while the button is held. Sliding back onto it does not resume the kiss; that
    // takes a new press.
    if (pointer && rules_->flag() && button && !button->hitTestPoint(pointer->stage)) rules_->release();
}

void GameScreen::onGameTick() {
    PlayRules::Tick tick = rules_->gameTick();
    if (auto* time = UI() ? UI()->child<rt::TextField>("time_txt") : nullptr)
        time->setText(std::to_string(rules_->levelTime()));
    if (rt::Clip* marker = part(levelClip(), "redheart")) marker->setAlpha(rules_->flag() ? kMarkerAlpha : 0);
    if (tick.kissed) {
        drawKiss();
        // Each scored second at level index 2 allows one more lemon press.
        if (rules_->level() == 2) _canAdd = true;
    }
    // Comes last, so the final point is drawn before the win screen is added.
    if (tick.won) showWin();
}

// The last tick has passed; after a win on that tick this listener is already gone.
void GameScreen::onGameComplete() {
    // timeUp() answers false when the level is already over, so a finished level does not also
    // show a loss.
    if (rules_->timeUp()) showLose();
}

void GameScreen::drawKiss() {
    rt::Clip* kiss = kissClip();
    if (!kiss) return;
    int score = rules_->currentScore(), target = rules_->targetScore();
    // With a target of 40 and a clip of 80 frames, a score of 10 gives frame 20.
    int f = PlayRules::progressFrame(score, kiss->totalFrames(), target);
    kiss->gotoAndStop(f);
    if (rt::Clip* bar = part(UI(), "pBarMc")) bar->gotoAndStop(PlayRules::progressFrame(score, bar->totalFrames(), target));
    // Children are looked up after each frame change; one that this frame does not hold is skipped.
    if (kiss->currentFrame() < kiss->totalFrames()) {
        // Each level nests its figures differently. Clips set to f keep step with the kiss clip,
        // while the heads play on their own. On the kiss clip's last frame all of this is skipped.
        switch (rules_->level()) {
            case 0:
                play(kiss, "manHead");
                play(kiss, "womanHead");
                break;
            case 1:
                show(part(kiss, "NewYork"), f);
                play(kiss, "NewYork.womanHead");
                play(kiss, "NewYork.manHead");
                break;
            case 2:
                show(part(kiss, "IndiaMan"), f);
                show(part(kiss, "IndiaWoman"), f);
                play(kiss, "IndiaMan.manHead");
                play(kiss, "IndiaWoman.womanHead");
                break;
            default:
                play(kiss, "manHead");
                play(kiss, "womanHead");
                show(part(kiss, "mian_mc"), f);
                break;
        }
        show(part(kiss, "food_" + std::to_string(_itemId)), f);
    }
    // Tests for at least this frame because the score can jump over it: with 70 frames and a
    // target of 30, score 8 gives frame 18 and score 9 gives frame 21. The flag lets it happen
    // once per level.
    if (_shineFlag && kiss->currentFrame() >= kShineFrame) {
        _shineFlag = false;
        const rt::Container* props = rules_->level() == 3 ? kiss : levelClip();
        play(props, "fixingShine");
        if (rt::Clip* bottle = part(props, "wineBottle"))
            addListener(*bottle, rt::events::kMouseDown, rt::Handler::bind<&GameScreen::onWineBottle>(*this));
    }
}

void GameScreen::onWineBottle() {
    // Must choose the same parent as drawKiss() did when it added the listener, or the bottle is
    // not found for its removal.
    const rt::Container* props = rules_->level() == 3 ? kissClip() : levelClip();
    if (rt::Clip* bottle = part(props, "wineBottle"))  // one press only
        removeListener(*bottle, rt::events::kMouseDown, rt::Handler::bind<&GameScreen::onWineBottle>(*this));
    rt::Clip* hand = part(kissClip(), "fixingHand");
    if (!hand) return;
    if (rules_->level() == 2) {
        // At level index 2 the hand holds two actions: frame 2 for the bottle and frame 3 for the
        // lemon, each with its own mc to play. Elsewhere the hand clip itself plays.
        hand->gotoAndStop(2);
        play(hand, "mc");
    } else {
        hand->play();
    }
}

void GameScreen::onLemon() {
    // Set by a scored second and cleared here, so quick repeated presses move the hand once until
    // the next point.
    if (!_canAdd) return;
    _canAdd = false;
    if (rt::Clip* hand = part(kissClip(), "fixingHand")) {
        hand->gotoAndStop(3);
        play(hand, "mc");
    }
}

void GameScreen::showWin() {
    GameVariables& vars = movie().state<GameVariables>();
    // Stored before the win screen is created. The lives passed to it range from 1 to 3, because
    // the button stays off after the last life is lost and no further point can be scored.
    vars.levelScore = rules_->levelScore();
    if (kit::MainScreen* main = container())
        main->addScreen(std::make_unique<GameWinScreen>(movie(), static_cast<unsigned>(rules_->numLives())));
}

void GameScreen::showLose() {
    GameVariables& vars = movie().state<GameVariables>();
    // The rules set a level score only when the last life is lost, so running out of time leaves
    // the shared value as it was.
    if (rules_->loseCause() == GameConstants::LOSE_CAUSE_BUSTED) vars.levelScore = rules_->levelScore();
    vars.loseCause = std::string(rules_->loseCause());
    if (kit::MainScreen* main = container()) main->addScreen(std::make_unique<GameOverScreen>(movie()));
}

}  // namespace bistrobuss
