#pragma once
#include <string_view>
#include <vector>

#include "runtime/geom/geom.h"
#include "runtime/time/scheduler.h"
#include "runtime/timeline/clip.h"

namespace mighty_beau {

/// A flying item of the hunk mini-game: frame 1 flying, frame 2 tapped.
class HunkItem : public rt::Clip {
public:
    HunkItem(rt::Movie& movie, const rt::ClipDef* def);
    double vx = 0, vy = 0;
    bool flying = false;  // listening for presses and frames
};

/// The hunk mini-game that ends every level: eight items fly at the couple; tapping all eight wins,
/// one arrival loses. Frame 1 idle, frame 2 the game.
class minigame_hunk_161 : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "minigame_hunk_161";

    minigame_hunk_161(rt::Movie& movie, const rt::ClipDef* def);

    int totItem = 0;
    int itemFound = 0;
    std::vector<rt::Ref<HunkItem>> itemList;        // not yet tapped
    std::vector<rt::Ref<HunkItem>> arrCurrObjects;  // all eight
    std::vector<rt::Point> arrPos;                  // the shuffled start positions

private:
    void startGame();
    void onFrame();
    void onItem(rt::Event& press);
    void clearArray();
    void end(std::string_view rootLabel);
    int runnerLevel() const;

    rt::TimerHandle info_;
};

}  // namespace mighty_beau
