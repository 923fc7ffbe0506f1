/*
 * Plays tones through an SDL device, passing voices between two threads. submit() leaves a
 * snapshot in pending_ on the UI thread, and SDL's audio thread enters through callback() into
 * fill(), which takes the snapshot and mixes from it. The lock covers only the exchange, so mixing
 * never makes the UI thread wait. If no device opens, device_ stays 0 and submit() returns at
 * once.
 */
#include "app/front/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <iostream>

namespace app::front {

namespace {

void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

// The system sound library prints several lines for each device it fails to find; the window
// says once that it plays silently instead.
void quietSoundLibrary() {
    // The handle is never closed, so the library stays loaded with the handler set when SDL uses
    // it afterwards.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        set(&ignoreSoundLibraryError);
}

}  // namespace

AudioOutput::AudioOutput() {
    quietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "kisshub: no sound output (" << SDL_GetError() << "); playing silently\n";
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOutput::callback;
    want.userdata = this;
    // The mixer must exist before the device starts, because the callback uses it without a check.
    tones_ = std::make_unique<ToneMixer>(want.freq);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, 0);
    else
        std::cerr << "kisshub: no sound output (" << SDL_GetError() << "); playing silently\n";
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // the callback has stopped once this returns
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::submit(std::vector<ToneMixer::Voice> voices) {
    // last_ needs no lock, as only this thread touches it.
    if (!open() || voices == last_) return;
    last_ = voices;
    std::lock_guard<std::mutex> hold(handoff_);
    pending_ = std::move(voices);
    fresh_ = true;
}

void AudioOutput::callback(void* self, uint8_t* stream, int bytes) {
    // A frame is two floats, so 8192 bytes are 1024 frames.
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
    // SDL does not clear the buffer before the callback.
    std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
    tones_->mix(out, frames);
}

}  // namespace app::front
