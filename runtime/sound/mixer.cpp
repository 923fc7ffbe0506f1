/*
 * Plays sounds as bookkeeping on the virtual clock: each channel works out its position from the
 * time that has passed and schedules its own end. The mixer owns the channels and traces starts,
 * stops and completions. A channel ends through stop() or through the scheduled complete(), and
 * both hand it to Mixer::finished(), which takes it off the list and leaves its destruction for
 * later.
 */
#include "runtime/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/movie/library.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

namespace rt {

namespace {
std::string num(double v) { return rt::Trace::number(v); }
}  // namespace

// The length is at least 1 ms, so position() never divides by zero. start_ is clamped against
// length_, which works because length_ is declared, and so initialized, first.
SoundChannel::SoundChannel(Movie& movie, Mixer& mixer, const SoundDef& sound, double startMs, double volume, int loops)
    : EventTarget(movie), mixer_(mixer), link_(sound.name), length_(std::max(sound.lengthMs, 1.0)),
      start_(std::clamp(startMs, 0.0, length_)), volume_(volume), loops_(std::max(loops, 0)),
      startedAt_(movie.runtime().now()) {
    // The first pass runs from the start position, later ones in full: length 1000, start 200 and
    // 2 loops give 800 + 2000 = 2800 ms.
    double playFor = (length_ - start_) + length_ * loops_;
    end_ = movie.runtime().scheduler().callLater(movie, playFor, [this] { complete(); });
}

double SoundChannel::position() const {
    double now = stoppedAt_ >= 0 ? stoppedAt_ : runtime().now();
    double played = start_ + (now - startedAt_);
    if (played <= length_) return played;
    // Later loops wrap around: 2300 ms played of a 1000 ms sound is position 300.
    return std::fmod(played, length_);
}

double SoundChannel::effectiveVolume() const { return volume_ * mixer_.globalVolume(); }

void SoundChannel::stop() {
    // complete() sets stoppedAt_ too, so a listener calling stop() during the completion event
    // changes nothing and the ending is traced once.
    if (stoppedAt_ >= 0) return;
    stoppedAt_ = runtime().now();
    end_.cancel();
    mixer_.finished(*this, false);
}

void SoundChannel::complete() {
    stoppedAt_ = runtime().now();
    // A listener may cause this channel to go away; the Ref then reads null and the members are
    // left alone.
    Ref<SoundChannel> self(this);
    Event e(events::kSoundComplete);
    dispatchEvent(e);
    if (self) mixer_.finished(*this, true);
}

Mixer::~Mixer() = default;

SoundChannel* Mixer::play(Movie& movie, const SoundDef& sound, double startMs, double volume, int loops, bool loop) {
    if (failNext_) {
        failNext_ = false;
        runtime_.trace().write("sound", "no-channel movie=" + Trace::quote(movie.name()) + " link=" + Trace::quote(sound.name));
        return nullptr;
    }
    channels_.push_back(std::make_unique<SoundChannel>(movie, *this, sound, startMs, volume, loops));
    SoundChannel& c = *channels_.back();
    runtime_.trace().write("sound", "start movie=" + Trace::quote(movie.name()) + " link=" + Trace::quote(sound.name) +
                                        " from=" + num(c.startPosition()) + " volume=" + num(volume) +
                                        " loop=" + Trace::flag(loop || loops > 0));
    return &c;
}

void Mixer::finished(SoundChannel& channel, bool completed) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.get() == &channel; });
    if (it == channels_.end()) return;
    runtime_.trace().write("sound", std::string(completed ? "complete" : "stop") + " movie=" +
                                        Trace::quote(channel.movie().name()) + " link=" + Trace::quote(channel.linkName()) +
                                        " at=" + num(channel.position()));
    std::unique_ptr<SoundChannel> own = std::move(*it);
    channels_.erase(it);
    // stop() or complete() is still running on this channel, so it must outlive the current call.
    runtime_.destroyLater(std::move(own));
}

void Mixer::setGlobalVolume(double v) {
    v = std::clamp(v, 0.0, 1.0);
    if (v == global_) return;
    global_ = v;
    runtime_.trace().write("sound", "global-volume " + num(v));
}

void Mixer::stopAll(const Movie& movie) {
    // stop() erases from channels_ by way of finished(), so the channels are collected first;
    // looping over channels_ itself would use broken iterators.
    std::vector<Ref<SoundChannel>> of;
    for (auto& c : channels_)
        if (&c->movie() == &movie) of.emplace_back(c.get());
    for (auto& r : of)
        if (SoundChannel* c = r.get()) c->stop();
}

void Mixer::stopAll() {
    std::vector<Ref<SoundChannel>> all;
    for (auto& c : channels_) all.emplace_back(c.get());
    for (auto& r : all)
        if (SoundChannel* c = r.get()) c->stop();
}

std::vector<Mixer::Playing> Mixer::playing() const {
    std::vector<Playing> out;
    for (const auto& c : channels_)
        out.push_back({c->movie().name(), c->linkName(), c->startPosition(), c->volume(), c->id(), c->position(),
                       c->effectiveVolume(), c->lengthMs()});
    return out;
}

}  // namespace rt
