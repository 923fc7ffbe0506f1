/*
 * Lets the level-select clip ask the hub to connect its game buttons once its frame runs.
 */
#include "hub/level_select.h"

#include "hub/package_class.h"
#include "kit/sound/volume_control_main.h"

namespace hub {

LevelSelect_2::LevelSelect_2(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] {
        stop();
        // Without a hub instance the buttons stay unconnected.
        if (PackageClass* hub = PackageClass::statics(this->movie()).instance.get()) hub->addButtonEvents();
    });
}

void registerKitClips(rt::Library& library) { kit::VolumeControl_Main::define(library); }

}  // namespace hub
