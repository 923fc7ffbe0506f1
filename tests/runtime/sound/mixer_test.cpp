/*
 * Plays sounds through the runtime's mixer and moves the clock by hand to see when they end. A
 * channel belongs to the movie that started it, which matters when one movie's sounds are stopped,
 * and it leaves the playing list once it completes or is stopped.
 */
#include "runtime/sound/mixer.h"

#include "tests/runtime/fixture.h"

namespace rt::test {
namespace {

struct MixerTest : RuntimeFixture {
    // The length is in clock units, so one pass from the start lasts 1000.
    SoundDef song{"Song", 1000};
    Mixer& mixer() { return runtime.mixer(); }
};

TEST_F(MixerTest, ChannelCompletesOnTheClockFromItsStartPosition) {
    SoundChannel* c = mixer().play(movie, song, 400, 0.5);
    ASSERT_NE(c, nullptr);
    // The channel goes away when it ends, so the later checks use this reference, which then turns
    // empty, instead of the raw pointer.
    Ref<SoundChannel> ref(c);
    c->addEventListener(events::kSoundComplete, Handler::fn(movie, "done", [&](Event&) {
        log.push_back("done@" + std::to_string(static_cast<int>(runtime.now())));
    }));
    runtime.advance(250);
    EXPECT_DOUBLE_EQ(ref->position(), 650);
    // The clock moves on to 650, but the sound is due at 1000 - 400 = 600, and the listener sees
    // that time rather than the end of the step.
    runtime.advance(400);
    EXPECT_EQ(joined(), "done@600");
    EXPECT_FALSE(ref) << "an ended channel is gone";
    EXPECT_TRUE(mixer().playing().empty());
}

TEST_F(MixerTest, AStartTracesWhetherItLoops) {
    (void)mixer().play(movie, song, 0, 1);
    (void)mixer().play(movie, song, 250.5, 0.5, 0, true);
    (void)mixer().play(movie, song, 0, 1, 2);
    // Either the loop flag or a loop count of 2 is traced as loop=true.
    EXPECT_EQ(runtime.trace().channelLines("sound"),
              (std::vector<std::string>{R"(start movie="test" link="Song" from=0 volume=1 loop=false)",
                                        R"(start movie="test" link="Song" from=250.5 volume=0.5 loop=true)",
                                        R"(start movie="test" link="Song" from=0 volume=1 loop=true)"}));
}

TEST_F(MixerTest, GlobalVolumeAppliesLiveAndStopsListAndFailures) {
    SoundChannel* a = mixer().play(movie, song, 0, 0.8);
    Movie& other = runtime.createMovie("other");
    mixer().play(other, song, 0, 1, 3);
    // Channels already playing follow the change at once: 0.8 * 0.5 = 0.4.
    mixer().setGlobalVolume(0.5);
    EXPECT_DOUBLE_EQ(a->effectiveVolume(), 0.4);
    ASSERT_EQ(mixer().playing().size(), 2u);
    EXPECT_EQ(mixer().playing()[1].movie, "other");
    mixer().stopAll(movie);
    ASSERT_EQ(mixer().playing().size(), 1u);
    EXPECT_EQ(mixer().playing()[0].movie, "other");
    // Three loops come on top of the first pass, so the sound lasts 4 * 1000 and is still playing
    // at 3000.
    runtime.advance(3000);
    EXPECT_EQ(mixer().playing().size(), 1u) << "three more loops: still playing";
    runtime.advance(1000);
    EXPECT_TRUE(mixer().playing().empty());
    // The failure is used up by one play: the next returns null and the one after works again.
    mixer().failNextPlay();
    EXPECT_EQ(mixer().play(movie, song), nullptr);
    EXPECT_NE(mixer().play(movie, song), nullptr);
    EXPECT_TRUE(runtime.trace().contains("sound", "stop movie=\"test\" link=\"Song\""));
}

TEST_F(MixerTest, StoppedChannelNeverCompletes) {
    SoundChannel* c = mixer().play(movie, song);
    c->addEventListener(events::kSoundComplete, Handler::fn(movie, "done", [&](Event&) { log.push_back("done"); }));
    runtime.advance(500);
    c->stop();
    // The clock passes 1000, where the sound would have ended, so a completion left behind by stop
    // would show up in the log.
    runtime.advance(1000);
    EXPECT_EQ(joined(), "");
}

}  // namespace
}  // namespace rt::test
