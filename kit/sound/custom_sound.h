#pragma once
#include <cstdint>
#include <string>

#include "runtime/core/object.h"
#include "runtime/events/handler.h"
#include "runtime/movie/library.h"
#include "runtime/sound/mixer.h"

namespace kit {

class SoundManager;

/// Base of every library sound: starts, resumes, loops, stops, mutes and unmutes itself, and tells its
/// manager when a one-shot run has ended. Made and owned by its movie's SoundManager.
class CustomSound : public rt::Object {
public:
    CustomSound(SoundManager& manager, rt::SoundDef soundObj);

    [[nodiscard]] const rt::SoundDef& soundObj() const { return soundObj_; }
    [[nodiscard]] const std::string& linkName() const { return soundObj_.name; }
    /// Where the sound last stopped, in whole ms; the next start resumes there.
    [[nodiscard]] int32_t lastPos() const { return lastPos_; }
    [[nodiscard]] bool loop() const { return loop_; }
    /// The channel of the current run; null while idle, after a stop or end, or when none was given.
    [[nodiscard]] rt::SoundChannel* soundChannel() const { return soundChannel_.get(); }
    /// The runtime gave no channel for the last start: mute, unmute and stop skip the sound.
    [[nodiscard]] bool refused() const { return refused_; }

    /// Restarts at lastPos with the shared volume, which it first sets from the manager's mute flag.
    void playSound();
    void setLoopStatus(bool loop) { loop_ = loop; }
    void stopSound();
    void muteMusic();
    void unMuteMusic();

private:
    void onCompleteSound(rt::Event& complete);
    void start(double fromMs);

    SoundManager& manager_;
    rt::SoundDef soundObj_;
    double& soundVolume_;  // the manager's shared volume
    int32_t lastPos_ = 0;
    bool loop_ = false;
    rt::Ref<rt::SoundChannel> soundChannel_;
    bool refused_ = false;
    rt::Handler onComplete_;  // made while registered, so removal still matches after this sound is dropped
};

using CustomSound_Main = CustomSound;  // the hub's name for it
using NL_CustomSound = CustomSound;    // the geek-dodge module's name for it

}  // namespace kit
