#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "games/smooch_odyssey/rules/play_rules.h"
#include "kit/screens/base_screen.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/timer.h"
#include "runtime/time/tweens.h"

namespace smooch_odyssey {

/// One level of play: bubbles grow at their spots over the level's scene and are tapped before they
/// burst, until the win or lose screen opens. Its rules live in PlayRules; this class binds them to
/// the clips. Its timers, delayed calls and tweens are owned by the screen, so none of them runs once
/// it has left the stage.
class GameScreen : public kit::BaseScreen {
public:
    explicit GameScreen(rt::Movie& movie);
    ~GameScreen() override;

protected:
    void initialize() override;

private:
    void startPlay();
    void onUpdate();
    void onSpawnTick();
    void onSpecialTick();
    void placeBubble(Colour colour);
    void onCoupleTimer();
    void onBubbleTap(rt::Event& press);
    void startPower(const char* bar);
    void endPowers();
    /// The bubble's clip leaves and its burst animation runs where it stood.
    void burst(const PlayRules::Bubble& bubble);
    void updateDisplay();
    void endLevel(PlayRules::End end);

    [[nodiscard]] rt::Clip* bubbleClip(uint64_t id) const;

    std::unique_ptr<PlayRules> rules_;
    rt::Ref<rt::Clip> _levelUI;
    rt::Ref<rt::Container> _bubbleHodler;
    std::vector<std::pair<uint64_t, rt::Ref<rt::Clip>>> bubbleClips_;  // by bubble id, in the rules' order
    std::unique_ptr<rt::Timer> _updateTimer;
    std::unique_ptr<rt::Timer> _pinkBuubleTimer;
    std::unique_ptr<rt::Timer> _powerBubbleTime;
    std::unique_ptr<rt::Timer> _coupleTimer;
    rt::TweenHandle _powerTween;
    rt::TimerHandle start_;
    rt::TweenHandle end_;
    int _updateTime = GameConstants::kUpdateTime;
};

}  // namespace smooch_odyssey
