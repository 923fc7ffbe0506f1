#include "app/front/audio_output.h"

#include <SDL.h>

#include <cstring>

namespace app::front {

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOutput::callback;
    want.userdata = this;
    tones_ = std::make_unique<ToneMixer>(want.freq);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // the callback has stopped once this returns
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::submit(std::vector<ToneMixer::Voice> voices) {
    if (!open() || voices == last_) return;
    last_ = voices;
    std::lock_guard<std::mutex> hold(handoff_);
    pending_ = std::move(voices);
    fresh_ = true;
}

void AudioOutput::callback(void* self, uint8_t* stream, int bytes) {
    static_cast<AudioOutput*>(self)->fill(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioOutput::fill(float* out, int frames) {
    std::vector<ToneMixer::Voice> taken;
    bool got = false;
    {
        std::lock_guard<std::mutex> hold(handoff_);
        if (fresh_) {
            taken.swap(pending_);
            fresh_ = false;
            got = true;
        }
    }
    if (got) tones_->setVoices(taken);
    std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
    tones_->mix(out, frames);
}

}  // namespace app::front
