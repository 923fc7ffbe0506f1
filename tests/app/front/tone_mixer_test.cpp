/*
 * Renders tones into memory and judges them by loudness, peaks and zero crossings instead of by
 * stored waveforms. A ToneMixer keeps its voices from one run() to the next: setVoices() hands it
 * the whole set wanted from now on, and run() pulls the following frames. The fixture test covers
 * the other end, where voicesOf() turns the channels playing in the runtime's mixer into such a
 * set.
 */
#include "app/front/tone_mixer.h"

#include <cmath>
#include <set>
#include <vector>

#include "runtime/movie/library.h"
#include "runtime/sound/mixer.h"
#include "tests/runtime/fixture.h"

namespace app::front {
namespace {

constexpr int kRate = 8000;

// Left channel of `frames` frames; the tones are mono, so right equals left.
std::vector<float> run(ToneMixer& m, int frames) {
    // Samples are interleaved, left then right, so a frame takes two floats.
    std::vector<float> stereo(static_cast<size_t>(frames) * 2);
    m.mix(stereo.data(), frames);
    std::vector<float> left(frames);
    for (int i = 0; i < frames; ++i) {
        left[i] = stereo[2 * i];
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
    }
    return left;
}

double rms(const std::vector<float>& s, size_t from = 0) {
    double sum = 0;
    for (size_t i = from; i < s.size(); ++i) sum += double(s[i]) * s[i];
    // from must be below the size, since the sum is divided by the number of samples left.
    return std::sqrt(sum / double(s.size() - from));
}

double peak(const std::vector<float>& s, size_t from, size_t to) {
    double p = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::abs(double(s[i])));
    return p;
}

TEST(ToneMixer, SilentWithoutVoices) {
    ToneMixer m(kRate);
    EXPECT_EQ(peak(run(m, 500), 0, 500), 0.0);
}

TEST(ToneMixer, ToneFadesInAtItsPitchAndFollowsTheVolume) {
    ToneMixer loud(kRate), soft(kRate);
    loud.setVoices({{"a", 440, 1.0}});
    soft.setVoices({{"a", 440, 0.5}});
    auto l = run(loud, kRate), s = run(soft, kRate);
    // Eight frames at 8000 a second are the first millisecond. The loudness below is taken from
    // the second half, well after the fade-in.
    EXPECT_LT(peak(l, 0, 8), 0.02);  // no click at the start
    EXPECT_GT(rms(l, kRate / 2), 0.05);
    EXPECT_NEAR(rms(s, kRate / 2) / rms(l, kRate / 2), 0.5, 0.03);
    int crossings = 0;
    for (size_t i = 1; i < l.size(); ++i) crossings += (l[i - 1] < 0) != (l[i] < 0);
    // A tone crosses zero twice in each period, so one second at 440 Hz gives about 880 sign
    // changes.
    EXPECT_NEAR(crossings, 2 * 440, 6);
}

TEST(ToneMixer, AGivenAgainVoiceKeepsGoingAndADroppedOneFadesOut) {
    ToneMixer once(kRate), twice(kRate);
    once.setVoices({{"a", 330, 0.8}});
    twice.setVoices({{"a", 330, 0.8}});
    auto whole = run(once, 2000);
    auto first = run(twice, 1000);
    twice.setVoices({{"a", 330, 0.8}});  // the next frame's snapshot, unchanged
    auto second = run(twice, 1000);
    first.insert(first.end(), second.begin(), second.end());
    // Exact equality, sample by sample, shows that giving the same voice again restarts neither
    // its wave nor its fade, and that splitting the run in two makes no difference.
    EXPECT_EQ(first, whole);

    once.setVoices({});
    auto tail = run(once, kRate / 2);
    // 80 frames are 10 ms, in which the dropped voice must still be heard. From 2000 frames, a
    // quarter of a second, it must be exactly silent and no longer counted as sounding.
    EXPECT_GT(peak(tail, 0, 80), 0.5 * peak(whole, 1000, 2000));  // fades, does not cut
    EXPECT_EQ(peak(tail, kRate / 4, tail.size()), 0.0);
    EXPECT_EQ(once.sounding(), 0u);
}

struct VoicesTest : rt::test::RuntimeFixture {};

TEST_F(VoicesTest, EveryPlayingChannelIsAVoiceAtItsEffectiveVolume) {
    rt::Mixer& mixer = runtime.mixer();
    rt::SoundDef loop{"Loop", 2000}, pop{"Pop", 300};
    (void)mixer.play(movie, loop, 0, 0.8);
    (void)mixer.play(movie, loop, 0, 0.4);
    (void)mixer.play(movie, pop, 0, 1.0);
    mixer.setGlobalVolume(0.5);
    auto voices = ToneMixer::voicesOf(mixer);
    ASSERT_EQ(voices.size(), 3u);
    // The number tells apart channels that play the same sound, and it starts again at 0 for
    // another sound.
    EXPECT_EQ(voices[0].key, "test/Loop#0");
    EXPECT_EQ(voices[1].key, "test/Loop#1");
    EXPECT_EQ(voices[2].key, "test/Pop#0");
    // A channel's own volume times the global one: 0.8 x 0.5 = 0.4.
    EXPECT_DOUBLE_EQ(voices[0].volume, 0.4);
    EXPECT_DOUBLE_EQ(voices[1].volume, 0.2);
    EXPECT_DOUBLE_EQ(voices[2].volume, 0.5);
    EXPECT_EQ(voices[0].frequency, voices[1].frequency);
    EXPECT_EQ(voices[0].frequency, ToneMixer::pitchOf("Loop"));
    // 500 is past Pop's 300 but short of Loop's 2000, so both Loop channels remain.
    runtime.advance(500);  // Pop has ended
    EXPECT_EQ(ToneMixer::voicesOf(mixer).size(), 2u);
}

TEST(ToneMixer, PitchesSpreadOverTheScale) {
    std::set<double> pitches;
    for (const char* name : {"Click", "Win", "Lose", "Music", "Kiss", "Pop", "Swoosh", "Tick"}) {
        double f = ToneMixer::pitchOf(name);
        EXPECT_GE(f, 200);
        EXPECT_LE(f, 1000);
        pitches.insert(f);
    }
    // Some names may share a pitch, but the eight must give at least four different ones.
    EXPECT_GE(pitches.size(), 4u);
}

}  // namespace
}  // namespace app::front
