/*
 * Checks the toggles that mute a single movie, as against the hub's button, which changes the
 * volume of the whole mixer. A toggle acts on the SoundManager of the movie whose library made it,
 * and that manager restarts its sounds at volume 0 or 1 from where they were. The start lines in
 * the trace therefore show how many sounds were touched and at what position.
 */
#include "kit/sound/volume_control.h"

#include "kit/sound/nl_volume_control.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/volume_control_main.h"
#include "tests/kit/kit_fixture.h"
#include "tests/kit/sound/fake_sound_setting.h"

namespace kit::test {
namespace {

using ModuleToggleTest = KitFixture;

TEST(ModuleToggle, ATapAtTheTogglesPlaceMutesAndUnmutesOnlyItsOwnMovie) {
    for (rt::Point at : {VolumeControl::kLaneRunningPosition, VolumeControl::kMatchThreePosition}) {
        rt::Runtime run{{.dataDir = freshDataDir()}};
        rt::Movie& module = soundMovie(run, "module");
        rt::Movie& other = soundMovie(run, "other");
        VolumeControl::define(module.library(), at);
        run.stage().add(module.library().make(VolumeControl::kClassName));
        SoundManager::callBack(module).playSound("Music");
        SoundManager::callBack(other).playSound("Music");
        run.advance(1000);

        // The clip was added without setting a position, so it must already stand at the point
        // given to define; 20 px in from there lands on it.
        tap(run, {at.x + 20, at.y + 20});
        EXPECT_EQ(soundLines(run, "start"),
                  (std::vector<std::string>{"Music from=0 volume=1 loop=true", "Music from=0 volume=1 loop=true",
                                            "Music from=1000 volume=0 loop=true"}))
            << "only the module's music restarts, silent, where it was";
        run.advance(500);
        tap(run, {at.x + 20, at.y + 20});
        // 1000 + 500 = 1500: the position ran on while the music was silent.
        EXPECT_EQ(soundLines(run, "start").back(), "Music from=1500 volume=1 loop=true");
        EXPECT_FALSE(SoundManager::callBack(other).muteStatus());
    }
}

TEST_F(ModuleToggleTest, GeekDodgeToggleMutesAsItIsMadeAndTheHubButtonDoesNotUnmuteIt) {
    SoundManager& sounds = SoundManager::callBack(movie);
    sounds.playSound("Music");
    runtime.advance(1000);
    NL_VolumeControl::define(movie.library());
    // Making the toggle is enough to mute. It is not put on the stage, so the taps below can reach
    // only the hub's button.
    auto toggle = movie.library().make(NL_VolumeControl::kClassName);
    EXPECT_TRUE(sounds.muteStatus());
    EXPECT_EQ(toggle->child<rt::Clip>("volumeControl")->currentFrame(), 2);
    EXPECT_EQ(soundLines(runtime, "start").back(), "Music from=1000 volume=0 loop=true");

    rt::Movie& hub = runtime.createMovie("hub");
    SoundSetting::install(hub, std::make_unique<FakeSoundSetting>(hub, true));
    VolumeControl_Main::define(hub.library());
    stage().add(hub.library().make(VolumeControl_Main::kClassName));
    tap(runtime, {10, 10});
    tap(runtime, {10, 10});
    EXPECT_EQ(runtime.mixer().globalVolume(), 1);
    EXPECT_TRUE(sounds.muteStatus());
    // Two taps brought the global volume back to 1, but the channel's own volume is still 0 and
    // keeps it silent.
    EXPECT_EQ(sounds.inGameSound()[0]->soundChannel()->effectiveVolume(), 0);
}

}  // namespace
}  // namespace kit::test
