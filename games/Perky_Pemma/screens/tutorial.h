#pragma once
#include <string_view>

#include "games/Perky_Pemma/screens/controller.h"
#include "runtime/timeline/clip.h"

namespace perky_pemma {

/// The tutorial laid over the game before levels 1 to 3: its pages are frames 1 to 6, each level
/// shows its own range; skip or start flirting starts the level and removes the tutorial. Its
/// backdrop takes every press so nothing below it can be pressed through.
class Tutorial : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "Tutorial";
    static constexpr std::string_view kInstanceName = "tutorial";

    Tutorial(rt::Movie& movie, const rt::ClipDef* def, Controller& controller);

    int _startFrame = 1;  // NOLINT: design name
    int _endFrame = 1;    // NOLINT: design name

private:
    void onAddedToStage();
    void onNext();
    void onBack();
    void onClose();
    void setButtons();

    rt::Ref<Controller> controller_;
};

}  // namespace perky_pemma
