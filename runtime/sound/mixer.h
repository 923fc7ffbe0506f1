#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/event_target.h"
#include "runtime/time/scheduler.h"

namespace rt {

struct SoundDef;
class Mixer;

/// One playing sound. Its position follows the clock; at its end it dispatches "soundComplete".
/// The mixer owns it; keep a Ref, which is null once the channel has ended.
class SoundChannel : public EventTarget {
public:
    SoundChannel(Movie& movie, Mixer& mixer, const SoundDef& sound, double startMs, double volume, int loops);

    [[nodiscard]] const std::string& linkName() const { return link_; }
    [[nodiscard]] double position() const;  // ms into the sound
    [[nodiscard]] double startPosition() const { return start_; }
    [[nodiscard]] double volume() const { return volume_; }
    void setVolume(double v) { volume_ = v; }
    /// Channel volume times the mixer's global volume.
    [[nodiscard]] double effectiveVolume() const;
    [[nodiscard]] double lengthMs() const { return length_; }
    void stop();

private:
    friend class Mixer;
    void complete();

    Mixer& mixer_;
    std::string link_;
    double length_, start_, volume_;
    int loops_;
    double startedAt_;
    double stoppedAt_ = -1;
    TimerHandle end_;
};

/// The app's sound mixer (headless part): channels per movie, the global volume, completion on the clock.
class Mixer {
public:
    struct Playing {
        std::string movie, link;
        double start, volume;
        ObjectId channel;         // tells a restarted sound from one playing on
        double position = 0;      // ms into the sound
        double effectiveVolume = 0;
        double length = 0;
    };

    explicit Mixer(Runtime& runtime) : runtime_(runtime) {}
    ~Mixer();

    /// Plays from a position with a volume; null when no channel is available. `loop` tells the
    /// trace that the caller starts the sound again each time it completes.
    SoundChannel* play(Movie& movie, const SoundDef& sound, double startMs = 0, double volume = 1, int loops = 0,
                       bool loop = false);
    /// For tests: the next play returns null.
    void failNextPlay() { failNext_ = true; }

    [[nodiscard]] double globalVolume() const { return global_; }
    void setGlobalVolume(double v);
    void stopAll(const Movie& movie);
    void stopAll();
    [[nodiscard]] std::vector<Playing> playing() const;
    [[nodiscard]] Runtime& runtime() const { return runtime_; }

private:
    friend class SoundChannel;
    void finished(SoundChannel& channel, bool completed);

    Runtime& runtime_;
    std::vector<std::unique_ptr<SoundChannel>> channels_;
    double global_ = 1;
    bool failNext_ = false;
};

}  // namespace rt
