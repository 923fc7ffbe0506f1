/*
 * Builds a toggle clip from two art definitions and wires taps on its child button to the movie's
 * SoundManager. define() registers the button class along with the toggle that places it, and its
 * factory gives each toggle the module's position. From then on the button's current frame, not
 * the manager's flag, decides what a tap does.
 */
#include "kit/sound/volume_control.h"

#include "kit/sound/sound_manager.h"
#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"

namespace kit {

namespace {
// Both art functions take the name from here, so the toggle finds its button: "VolumeControl"
// gives "VolumeControl_button".
std::string buttonClass(std::string_view toggleClass) { return std::string(toggleClass) + "_button"; }
}  // namespace

rt::ClipDef volumeControlButtonArt(std::string_view className) {
    return {
        .className = buttonClass(className),
        .frameCount = 2,
        .placed = {{.name = "on", .frames = {1, 1}, .art = rt::RoundRect{40, 40, 8, 0x7FD18BFF, 0x2E6B38FF, "ON"}},
                   {.name = "off", .frames = {2, 2}, .art = rt::RoundRect{40, 40, 8, 0xC8C8C8FF, 0x5A5A5AFF, "OFF"}}},
        .stopped = true};
}

rt::ClipDef volumeControlArt(std::string_view className) {
    return {
        .className = std::string(className),
        .placed = {{.name = "volumeControl", .className = buttonClass(className), .frames = {1, 1}, .stopped = true}}};
}

void VolumeControl::define(rt::Library& library, rt::Point position) {
    library.add(volumeControlButtonArt(kClassName));
    library.add(volumeControlArt(kClassName),
                [position](rt::Movie& m, const rt::ClipDef& d) -> std::unique_ptr<rt::Clip> {
                    return std::make_unique<VolumeControl>(m, &d, position);
                });
}

VolumeControl::VolumeControl(rt::Movie& movie, const rt::ClipDef* def, rt::Point position, bool muteFirst)
    : rt::Clip(movie, def) {
    if (muteFirst) {
        SoundManager::callBack(movie).muteAllMusic();
        // The frame has to move together with the mute, because onMute() reads the frame: left on
        // frame 1, the first tap would mute again instead of unmuting.
        if (auto* button = child<rt::Clip>("volumeControl")) button->gotoAndStop(2);
    }
    init(position);
}

void VolumeControl::init(rt::Point position) {
    if (auto* button = child<rt::Clip>("volumeControl")) {
        button->buttonMode = true;
        button->addEventListener(rt::events::kClick, rt::Handler::bind<&VolumeControl::onMute>(*this));
    }
    setPosition(position.x, position.y);
}

void VolumeControl::onMute() {
    auto* button = child<rt::Clip>("volumeControl");
    if (!button) return;
    SoundManager& manager = SoundManager::callBack(movie());
    if (button->currentFrame() == 1) {
        manager.muteAllMusic();
        button->gotoAndStop(2);
    } else {
        manager.unMuteAllMusic();
        button->gotoAndStop(1);
    }
}

}  // namespace kit
