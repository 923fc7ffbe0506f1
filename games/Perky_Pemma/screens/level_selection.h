#pragma once
#include <string_view>

#include "games/Perky_Pemma/screens/controller.h"
#include "runtime/timeline/clip.h"

namespace perky_pemma {

/// The level select laid over the game: one tile t_0 to t_4 per level, playable ones (frame 1)
/// take a tap that starts their level, locked ones (frame 2) take none. Its backdrop takes every
/// press so nothing below it can be pressed through; it removes itself once a level was chosen.
class LevelSelection : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "LevelSelection";
    static constexpr std::string_view kInstanceName = "levelSelection";

    LevelSelection(rt::Movie& movie, const rt::ClipDef* def, Controller& controller);

private:
    void onAddedToStage();
    void onTile(rt::Event& tap);

    rt::Ref<Controller> controller_;
};

}  // namespace perky_pemma
