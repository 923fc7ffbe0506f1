/*
 * Plays one library sound through a mixer channel and remembers where it stopped. Every start goes
 * through start(), which records whether a channel was given; at the end of a run the sound either
 * loops or asks its manager to remove it.
 */
#include "kit/sound/custom_sound.h"

#include "kit/sound/sound_manager.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

namespace kit {

CustomSound::CustomSound(SoundManager& manager, rt::SoundDef soundObj)
    : rt::Object(manager.movie()),
      manager_(manager),
      soundObj_(std::move(soundObj)),
      soundVolume_(manager.soundVolume()),
      onComplete_(rt::Handler::bind<&CustomSound::onCompleteSound>(*this)) {}

void CustomSound::playSound() {
    soundVolume_ = manager_.muteStatus() ? 0 : 1;
    // Stopping first stores the current position in lastPos_, so a sound that is already playing
    // carries on from there on a new channel.
    stopSound();
    start(lastPos_);
}

void CustomSound::start(double fromMs) {
    rt::SoundChannel* channel = runtime().mixer().play(movie(), soundObj_, fromMs, soundVolume_, 0, loop_);
    refused_ = channel == nullptr;
    soundChannel_ = channel;
    if (channel) channel->addEventListener(rt::events::kSoundComplete, onComplete_);
}

void CustomSound::stopSound() {
    if (refused_) return;
    if (rt::SoundChannel* channel = soundChannel_.get()) {
        // The cast drops the fraction, so 1234.7 ms is kept as 1234.
        lastPos_ = static_cast<int32_t>(channel->position());
        channel->removeEventListener(rt::events::kSoundComplete, onComplete_);
        channel->stop();
    }
    soundChannel_.reset();
}

void CustomSound::onCompleteSound(rt::Event&) {
    if (refused_) return;
    if (rt::SoundChannel* ended = soundChannel_.get()) {
        ended->removeEventListener(rt::events::kSoundComplete, onComplete_);
        ended->stop();
    }
    soundChannel_.reset();
    if (loop_) {
        // A loop restarts from 0 and not from lastPos_, which may hold the point of an earlier
        // stop.
        start(0);
        return;
    }
    // The channel reference is already cleared here, which is how the manager tells an ended sound
    // from one still playing.
    manager_.removeFromArray(*this);
}

void CustomSound::muteMusic() {
    if (refused_) return;
    soundVolume_ = 0;
    playSound();
}

void CustomSound::unMuteMusic() {
    if (refused_) return;
    soundVolume_ = 1;
    playSound();
}

}  // namespace kit
