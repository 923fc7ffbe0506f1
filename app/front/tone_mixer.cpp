/*
 * Plays each channel of the runtime's mixer as a synthesised tone. voicesOf() copies the channels
 * into plain values, setVoices() matches them by key with the tones already sounding, and mix()
 * advances every tone sample by sample. Nothing here locks, so setVoices() and mix() must not run
 * at the same time on one object.
 */
#include "app/front/tone_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "runtime/sound/mixer.h"

namespace app::front {

namespace {

constexpr double kAttackSeconds = 0.02;
constexpr double kReleaseSeconds = 0.15;
constexpr double kVoiceGain = 0.2;      // a few voices together stay clear of clipping
constexpr double kSwaySeconds = 0.8;    // slow swell, so a held tone reads as a loop
constexpr double kScale[] = {261.63, 293.66, 329.63, 392.00, 440.00, 523.25, 587.33, 659.25, 783.99, 880.00};

}  // namespace

std::vector<ToneMixer::Voice> ToneMixer::voicesOf(const rt::Mixer& mixer) {
    std::vector<Voice> out;
    std::map<std::string, int> seen;
    for (const rt::Mixer::Playing& p : mixer.playing()) {
        std::string base = p.movie + '/' + p.link;
        // Numbers equal movie and link pairs in playing order. Two of them become #0 and #1; when
        // either ends, the other is #0 and the tone of #1 fades.
        int n = seen[base]++;
        out.push_back({base + '#' + std::to_string(n), pitchOf(p.link),
                       std::clamp(p.volume * mixer.globalVolume(), 0.0, 1.0)});
    }
    return out;
}

double ToneMixer::pitchOf(std::string_view linkName) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and compilers
    for (char c : linkName) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return kScale[h % std::size(kScale)];
}

void ToneMixer::setVoices(const std::vector<Voice>& voices) {
    // Everything is marked as ending, then voices still present are unmarked. One that returns
    // during its fade continues from its current level.
    for (Tone& t : tones_) t.ending = true;
    for (const Voice& v : voices) {
        auto it = std::find_if(tones_.begin(), tones_.end(), [&](const Tone& t) { return t.voice.key == v.key; });
        if (it == tones_.end()) {
            tones_.push_back({v});
        } else {
            it->voice = v;
            it->ending = false;
        }
    }
}

void ToneMixer::mix(float* out, int frames) {
    const double dt = 1.0 / rate_;
    const double rise = dt / kAttackSeconds, fall = dt / kReleaseSeconds;
    for (int i = 0; i < frames; ++i) {
        double sum = 0;
        for (Tone& t : tones_) {
            double target = t.ending ? 0.0 : t.voice.volume;
            // Levels move in straight lines and stop exactly at the target, so volume changes
            // glide too: 0 to 0.5 takes 0.5 * 0.02 s, or 10 ms.
            t.level = t.level < target ? std::min(target, t.level + rise) : std::max(target, t.level - fall);
            double sway = 0.75 + 0.25 * std::cos(2 * M_PI * t.age / kSwaySeconds);
            double wave = (std::sin(2 * M_PI * t.phase) + 0.2 * std::sin(4 * M_PI * t.phase)) / 1.2;
            sum += wave * t.level * sway * kVoiceGain;
            // Phase is counted in cycles and kept below 1, so a changed frequency bends the wave
            // without a jump.
            t.phase = std::fmod(t.phase + t.voice.frequency * dt, 1.0);
            t.age += dt;
        }
        auto s = static_cast<float>(std::tanh(sum));
        out[2 * i] = out[2 * i + 1] = s;
    }
    std::erase_if(tones_, [](const Tone& t) { return t.ending && t.level <= 0; });
}

}  // namespace app::front
