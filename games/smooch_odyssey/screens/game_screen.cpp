/*
 * Plays one level on screen: PlayRules holds the state, and this class feeds it time, random draws
 * and taps and shows what it answers. After a start delay, timers spawn bubbles and call
 * onUpdate(), which grows them, refreshes the lives and the score bar and notices the end.
 * bubbleClips_ ties a rule bubble's id to its clip, and burst() takes the entry out whether the
 * bubble grew full, was tapped or was cleared. endLevel() then stops the timers and opens the win
 * or lose screen.
 */
#include "games/smooch_odyssey/screens/game_screen.h"

#include <algorithm>
#include <cmath>

#include "games/smooch_odyssey/rules/game_variables.h"
#include "games/smooch_odyssey/screens/game_over_screen.h"
#include "games/smooch_odyssey/screens/game_win_screen.h"
#include "games/smooch_odyssey/screens/screen_calls.h"
#include "kit/screens/main_screen.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/text_field.h"
#include "runtime/time/random.h"

namespace smooch_odyssey {

namespace {
using C = GameConstants;
}  // namespace

GameScreen::GameScreen(rt::Movie& movie) : BaseScreen(movie) { setName("GameScreen"); }

GameScreen::~GameScreen() = default;

void GameScreen::initialize() {
    sendService(*this, "HIDEYOYO");
    logEvent(*this, "Start Screen");

    rules_ = std::make_unique<PlayRules>(movie().state<GameVariables>().currentLevel);
    unsigned level = rules_->level();
    if (auto scene = movie().library().make("LevelUI_" + std::to_string(level))) {
        scene->setName("levelUI");
        // The scene takes no mouse input, so presses are left to the bubbles.
        scene->setMouseEnabled(false);
        scene->setMouseChildren(false);
        _levelUI = &add(std::move(scene));
    }
    auto layer = std::make_unique<rt::Container>(movie());
    layer->setName("bubbles");
    _bubbleHodler = &add(std::move(layer));

    kit::SoundManager::callBack(movie()).playSound("Level" + std::to_string(level));
    setUI(makeUI(movie(), "GameScreenUI"));
    updateDisplay();

    rules_->endPowers();
    _updateTime = C::kUpdateTime;
    // The timers do not exist until this delay is over, so nothing spawns or grows for the first 2
    // s.
    start_ = runtime().scheduler().callLater(*this, C::kStartDelayMs, [this] { startPlay(); });
}

void GameScreen::startPlay() {
    unsigned level = rules_->level();
    _updateTimer = std::make_unique<rt::Timer>(*this, C::kUpdatePeriodMs);
    _pinkBuubleTimer = std::make_unique<rt::Timer>(*this, std::round(C::BUBBLE_TIME[level] * 1000));
    addListener(*_updateTimer, rt::events::kTimer, rt::Handler::bind<&GameScreen::onUpdate>(*this));
    addListener(*_pinkBuubleTimer, rt::events::kTimer, rt::Handler::bind<&GameScreen::onSpawnTick>(*this));
    _updateTimer->start();
    _pinkBuubleTimer->start();

    const auto& pattern = C::SPECIAL_BUBBlE_PATTERN[level];
    // The pattern's length is the tick count: index 0 asks for two special bubbles, 20 s and 40 s
    // into play.
    _powerBubbleTime = std::make_unique<rt::Timer>(*this, std::round(C::SPECIAL_BUBBlE_TIME[level] * 1000),
                                                   static_cast<int>(pattern.size()));
    addListener(*_powerBubbleTime, rt::events::kTimer, rt::Handler::bind<&GameScreen::onSpecialTick>(*this));
    _powerBubbleTime->start();

    // Without this the first update would count steps from clock 0; at 10,000 ms that is 250
    // steps, enough to burst a new bubble at once. It must be the same clock that onUpdate()
    // reads.
    rules_->startPlay(static_cast<int64_t>(std::floor(movie().now())));

    _coupleTimer = std::make_unique<rt::Timer>(*this, C::kCoupleIdleMs, 1);
    addListener(*_coupleTimer, rt::events::kTimer, rt::Handler::bind<&GameScreen::onCoupleTimer>(*this));

    placeBubble(Colour::Pink);
}

void GameScreen::onSpawnTick() {
    if (!rules_->canSpawn()) return;
    placeBubble(rules_->spawnColour(movie().random().next()));
}

// canSpawn() is not asked, so a special bubble may take the count over the level's maximum.
void GameScreen::onSpecialTick() {
    const auto& pattern = C::SPECIAL_BUBBlE_PATTERN[rules_->level()];
    // The count is taken to be 1 at the first tick, so the second tick at level index 1 picks
    // entry 1, red. The k >= 1 test keeps k - 1 from wrapping.
    auto k = static_cast<size_t>(_powerBubbleTime ? _powerBubbleTime->currentCount() : 0);
    if (k >= 1 && k <= pattern.size()) placeBubble(pattern[k - 1]);
}

void GameScreen::placeBubble(Colour colour) {
    // Tested before the draw below, so no random number is used up for a spot when none is
    // allowed.
    if (!rules_ || !_bubbleHodler || rules_->allowedSpots().empty()) return;
    std::optional<PlayRules::Bubble> placed = rules_->place(colour, movie().random().next());
    if (!placed) return;
    auto clip = movie().library().make("Bubble");
    if (!clip) return;
    clip->setName("bubble_" + std::to_string(placed->id));
    clip->gotoAndStop(label(colour));
    clip->setWidth(placed->size);
    clip->setHeight(placed->size);
    const Spot& spot = C::POSITIONS[static_cast<size_t>(placed->spot)];
    clip->setPosition(spot.x, spot.y);
    clip->buttonMode = true;
    rt::Clip& shown = _bubbleHodler->add(std::move(clip));
    bubbleClips_.emplace_back(placed->id, &shown);
    addListener(shown, rt::events::kMouseDown, rt::Handler::bind<&GameScreen::onBubbleTap>(*this));
}

rt::Clip* GameScreen::bubbleClip(uint64_t id) const {
    for (const auto& [bubble, clip] : bubbleClips_)
        if (bubble == id) return clip.get();
    return nullptr;
}

void GameScreen::onUpdate() {
    PlayRules::Update update = rules_->update(static_cast<int64_t>(std::floor(movie().now())));
    // These have already left rules_->bubbles(), so the resizing loop below does not meet them.
    for (const PlayRules::Bubble& b : update.burst) burst(b);
    for (const PlayRules::Bubble& b : rules_->bubbles())
        if (rt::Clip* clip = bubbleClip(b.id)) {
            clip->setWidth(b.size);
            clip->setHeight(b.size);
        }
    updateDisplay();
    if (update.end == PlayRules::End::Won) movie().state<GameVariables>().currentLevelStars = rules_->stars();
    // An ended PlayRules answers End::None from then on, so endLevel() is reached once.
    if (update.end != PlayRules::End::None) endLevel(update.end);
}

void GameScreen::onBubbleTap(rt::Event& press) {
    auto* target = dynamic_cast<rt::DisplayObject*>(press.currentTarget());
    auto it = std::find_if(bubbleClips_.begin(), bubbleClips_.end(),
                           [&](const auto& entry) { return entry.second.get() == target; });
    if (!target || it == bubbleClips_.end()) return;
    // The rules decide first: after the end, or for a bubble already gone, they answer nothing and
    // the clip stays as it is.
    std::optional<PlayRules::Bubble> tapped = rules_->tap(it->first);
    if (!tapped) return;
    switch (tapped->colour) {
        case Colour::Pink:
            show(part(_levelUI.get(), "couple_mc"), 2);
            if (_coupleTimer) {
                // Reset before start, so each pink tap gives the couple a full 1.5 s again.
                _coupleTimer->reset();
                _coupleTimer->start();
            }
            break;
        case Colour::Red: startPower("power_red"); break;
        case Colour::Purple: startPower("power_purple"); break;
        default: break;
    }
    burst(*tapped);
}

void GameScreen::onCoupleTimer() { show(part(_levelUI.get(), "couple_mc"), 1); }

// tap() has already switched the effect on; the bar's 8 s run only times it, and its completion
// calls endPowers().
void GameScreen::startPower(const char* bar) {
    rt::Clip* clip = part(UI(), bar);
    if (!clip) return;
    _powerTween = runtime().tweens().to(*clip, {.seconds = C::kPowerSeconds,
                                                .to = {{rt::Prop::Frame, static_cast<double>(clip->totalFrames())}},
                                                .ease = rt::Ease::Linear,
                                                .onComplete = [this] { endPowers(); },
                                                .owner = this});
}

// Both bars and both effects go back together, as one tween handle serves either power. endLevel()
// calls this too, perhaps with the tween still running, hence the cancel.
void GameScreen::endPowers() {
    _powerTween.cancel();
    show(part(UI(), "power_red"), 1);
    show(part(UI(), "power_purple"), 1);
    rules_->endPowers();
}

void GameScreen::burst(const PlayRules::Bubble& bubble) {
    auto it = std::find_if(bubbleClips_.begin(), bubbleClips_.end(),
                           [&](const auto& entry) { return entry.first == bubble.id; });
    if (it == bubbleClips_.end()) return;
    rt::Clip* clip = it->second.get();
    // The entry goes before the clip is destroyed, so no lookup can find a dead clip.
    bubbleClips_.erase(it);
    if (!clip || !_bubbleHodler) return;
    removeListener(*clip, rt::events::kMouseDown, rt::Handler::bind<&GameScreen::onBubbleTap>(*this));
    // Read before the clip is destroyed, as the Burst clip takes its place.
    double x = clip->x(), y = clip->y();
    _bubbleHodler->destroyChild(*clip);

    auto pop = movie().library().make("Burst");
    if (!pop) return;
    pop->setName("burst_" + std::to_string(bubble.id));
    pop->gotoAndStop(label(bubble.colour));
    pop->setPosition(x, y);
    pop->setMouseEnabled(false);
    pop->setMouseChildren(false);
    rt::Clip& shown = _bubbleHodler->add(std::move(pop));
    // The callback holds a Ref and tests it, since the clip may be gone before the 0.5 s are over.
    rt::Ref<rt::Clip> self(shown);
    (void)runtime().tweens().to(shown, {.seconds = C::kBurstSeconds,
                                        .to = {{rt::Prop::Frame, static_cast<double>(shown.totalFrames())}},
                                        .ease = rt::Ease::Linear,
                                        .onComplete = [self] {
                                            if (rt::Clip* done = self.get()) done->destroy();
                                        },
                                        .owner = this});
}

void GameScreen::updateDisplay() {
    if (auto* lives = UI() ? UI()->child<rt::TextField>("txt_life") : nullptr)
        lives->setText(std::to_string(rules_->numLives()));
    if (rt::Clip* bar = part(UI(), "_timerBar"))
        bar->gotoAndStop(PlayRules::scoreFrame(rules_->currentScore(), rules_->targetScore(), bar->totalFrames()));
}

void GameScreen::endLevel(PlayRules::End end) {
    endPowers();
    std::pair<rt::Timer*, rt::Handler> timers[] = {
        {_pinkBuubleTimer.get(), rt::Handler::bind<&GameScreen::onSpawnTick>(*this)},
        {_updateTimer.get(), rt::Handler::bind<&GameScreen::onUpdate>(*this)},
        {_powerBubbleTime.get(), rt::Handler::bind<&GameScreen::onSpecialTick>(*this)},
        {_coupleTimer.get(), rt::Handler::bind<&GameScreen::onCoupleTimer>(*this)},
    };
    for (auto& [timer, handler] : timers)
        if (timer) {
            removeListener(*timer, rt::events::kTimer, handler);
            timer->stop();
        }
    // Emptying the list this way costs no life and adds no score; the clips just burst.
    for (const PlayRules::Bubble& b : rules_->clear()) burst(b);
    bool won = end == PlayRules::End::Won;
    // The 2 s wait outlasts the 0.5 s bursts. The container is looked up when the wait is over,
    // and without one no screen is added.
    end_ = runtime().tweens().delayedCall(*this, C::kEndSeconds, [this, won] {
        kit::MainScreen* main = container();
        if (!main) return;
        if (won) main->addScreen(std::make_unique<GameWinScreen>(movie()));
        else main->addScreen(std::make_unique<GameOverScreen>(movie()));
    });
}

}  // namespace smooch_odyssey
