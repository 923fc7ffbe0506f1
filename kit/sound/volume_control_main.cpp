/*
 * Turns taps on the hub's button into a global mixer volume and copies the choice into the movie's
 * sound setting and its store. The shown frame is the working state: init() takes it from the
 * setting and onMute() flips it. Without a setting the button still mutes, but the choice is not
 * kept.
 */
#include "kit/sound/volume_control_main.h"

#include "kit/sound/sound_setting.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/sound/mixer.h"
#include "runtime/store/local_store.h"

namespace kit {

rt::ClipDef volumeControlMainArt() {
    return {
        .className = std::string(VolumeControl_Main::kClassName),
        .frameCount = 2,
        .placed = {{.name = "on", .frames = {1, 1}, .art = rt::RoundRect{56, 56, 12, 0x7FD18BFF, 0x2E6B38FF, "ON"}},
                   {.name = "off", .frames = {2, 2}, .art = rt::RoundRect{56, 56, 12, 0xC8C8C8FF, 0x5A5A5AFF, "OFF"}}}};
}

void VolumeControl_Main::define(rt::Library& library) { library.bind<VolumeControl_Main>(volumeControlMainArt()); }

VolumeControl_Main::VolumeControl_Main(rt::Movie& movie, const rt::ClipDef* def) : rt::Clip(movie, def) {
    // These scripts hold the playhead on whichever frame is shown; running on would change the
    // face and, with it, the meaning of the next tap.
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { stop(); });
    init();
}

void VolumeControl_Main::init() {
    buttonMode = true;
    const SoundSetting* setting = SoundSetting::of(movie());
    if (!setting)
        runtime().trace().write("kit", "misuse mute-button-without-setting movie=" + rt::Trace::quote(movie().name()));
    // The || binds tighter than the ?:, so a missing setting or sound on gives frame 1, and sound
    // off gives frame 2.
    gotoAndStop(!setting || setting->muteStatus() ? 1 : 2);
    addEventListener(rt::events::kClick, rt::Handler::bind<&VolumeControl_Main::onMute>(*this));
    addEventListener(rt::events::kMouseDown, rt::Handler::bind<&VolumeControl_Main::stopPropogation>(*this));
}

void VolumeControl_Main::onMute() {
    bool soundOn = currentFrame() != 1;  // frame 1 shows sound on, so a tap there turns it off
    runtime().mixer().setGlobalVolume(soundOn ? 1 : 0);
    gotoAndStop(soundOn ? 1 : 2);
    SoundSetting* setting = SoundSetting::of(movie());
    if (!setting) return;
    setting->setMuteStatus(soundOn);
    setting->sharedObjectData().data()["soundEnabled"] = soundOn;
    setting->flushSharedObjectData();
}

void VolumeControl_Main::stopPropogation(rt::Event& press) { press.stopImmediatePropagation(); }

}  // namespace kit
