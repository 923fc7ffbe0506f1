#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "app/front/tone_mixer.h"

namespace app::front {

/// The SDL audio device playing the placeholder tones. The UI thread hands over a snapshot of the
/// voices each frame; the audio callback mixes from it. Without a device it stays silent.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    [[nodiscard]] bool open() const { return device_ != 0; }
    /// UI thread; an unchanged snapshot is not handed over again.
    void submit(std::vector<ToneMixer::Voice> voices);

private:
    static void callback(void* self, uint8_t* stream, int bytes);
    void fill(float* out, int frames);

    uint32_t device_ = 0;
    bool subsystem_ = false;
    std::unique_ptr<ToneMixer> tones_;  // the audio thread's once the device runs
    std::vector<ToneMixer::Voice> last_;  // UI thread
    std::mutex handoff_;                  // guards pending_ and fresh_ only
    std::vector<ToneMixer::Voice> pending_;
    bool fresh_ = false;
};

}  // namespace app::front
