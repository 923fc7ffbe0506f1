#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Mixer;
}

namespace app::front {

/// Placeholder sound: every playing channel is a soft tone whose pitch comes from its link name,
/// fading in when it starts and out when it ends. Runs on the audio thread alone.
class ToneMixer {
public:
    /// One channel as the UI thread last saw it.
    struct Voice {
        std::string key;  // movie, link and the count of equal ones before it
        double frequency = 440;
        double volume = 1;  // the channel's effective volume
        bool operator==(const Voice&) const = default;
    };

    /// The mixer's playing channels as voices; taken on the UI thread.
    [[nodiscard]] static std::vector<Voice> voicesOf(const rt::Mixer& mixer);
    /// A note of a pentatonic scale, picked by a hash of the name, so one sound always has one pitch.
    [[nodiscard]] static double pitchOf(std::string_view linkName);

    explicit ToneMixer(int sampleRate) : rate_(sampleRate) {}

    /// Voices not given any more fade out; new ones fade in; the rest keep their phase.
    void setVoices(const std::vector<Voice>& voices);
    /// Writes `frames` interleaved stereo samples in -1..1.
    void mix(float* out, int frames);
    /// Tones still audible, fading ones included.
    [[nodiscard]] size_t sounding() const { return tones_.size(); }

private:
    struct Tone {
        Voice voice;
        double level = 0, phase = 0, age = 0;  // age in seconds
        bool ending = false;
    };

    int rate_;
    std::vector<Tone> tones_;
};

}  // namespace app::front
