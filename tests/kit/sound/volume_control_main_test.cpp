/*
 * Taps the hub's mute button and then reads the places where its choice must show: its own frame,
 * the mixer's global volume, the sound setting and the value on disk. The button is made from the
 * hub's library, and in each test the setting is installed on the hub before the button is made.
 * Music from the fixture's own movie plays the part of a module that the button must silence too.
 */
#include "kit/sound/volume_control_main.h"

#include "kit/sound/sound_manager.h"
#include "tests/kit/kit_fixture.h"
#include "tests/kit/sound/fake_sound_setting.h"

namespace kit::test {
namespace {

struct MuteButtonTest : KitFixture {
    rt::Movie& hub = runtime.createMovie("hub");

    FakeSoundSetting& installSetting(bool soundOn) {
        auto& made = SoundSetting::install(hub, std::make_unique<FakeSoundSetting>(hub, soundOn));
        // The cast holds only as long as install returns the object just handed to it.
        return static_cast<FakeSoundSetting&>(made);
    }
    rt::Clip& button(rt::Container& parent, rt::Point at) {
        VolumeControl_Main::define(hub.library());
        auto& made = parent.add(hub.library().make(VolumeControl_Main::kClassName));
        made.setPosition(at.x, at.y);
        return made;
    }
    nlohmann::json soundEnabledOnDisk() {
        // Reads what is on disk rather than the store in memory, so a missing flush would be
        // noticed. An absent key gives JSON null, which equals neither true nor false.
        return hub.store("LevelData").onDisk().value("soundEnabled", nlohmann::json());
    }
};

TEST_F(MuteButtonTest, EachTapTogglesTheWholeAppAndWritesTheChoiceToDisk) {
    FakeSoundSetting& setting = installSetting(true);
    rt::Clip& mute = button(stage(), {100, 100});
    SoundManager::callBack(movie).playSound("Music");  // a module's music
    // The same channel is followed through all the taps, so the checks show the global volume
    // acting on a running sound and not on a restarted one.
    rt::Ref<rt::SoundChannel> music(SoundManager::callBack(movie).inGameSound()[0]->soundChannel());
    EXPECT_EQ(mute.currentFrame(), 1);

    struct Step {
        int frame;
        double volume;
        bool soundOn;
    };
    for (Step step : {Step{2, 0, false}, Step{1, 1, true}, Step{2, 0, false}}) {
        tap(runtime, {120, 120});
        EXPECT_EQ(mute.currentFrame(), step.frame);
        EXPECT_EQ(runtime.mixer().globalVolume(), step.volume);
        EXPECT_EQ(music->effectiveVolume(), step.volume) << "a running sound follows at once";
        // Mind the two senses: on the setting, muteStatus is true when sound is on; on
        // SoundManager it is true when muted.
        EXPECT_EQ(setting.muteStatus(), step.soundOn);
        EXPECT_EQ(soundEnabledOnDisk(), step.soundOn) << "flushed at once";
    }
    EXPECT_FALSE(SoundManager::callBack(movie).muteStatus()) << "a movie's own mute is another switch";
}

TEST_F(MuteButtonTest, MadeOnAStoredOffSettingItShowsOffAndATapTurnsSoundBackOn) {
    installSetting(false);
    runtime.mixer().setGlobalVolume(0);  // as the hub's start-up does for a stored off
    rt::Clip& mute = button(stage(), {0, 0});
    EXPECT_EQ(mute.currentFrame(), 2);
    tap(runtime, {10, 10});
    EXPECT_EQ(mute.currentFrame(), 1);
    EXPECT_EQ(runtime.mixer().globalVolume(), 1);
    EXPECT_EQ(soundEnabledOnDisk(), true);
}

TEST_F(MuteButtonTest, APressOnItReachesNeitherItsContainerNorTheStage) {
    installSetting(true);
    auto& panel = stage().add(std::make_unique<rt::Clip>(hub));
    panel.setArt(rt::RectArt{400, 200});
    button(panel, {0, 0});
    panel.addEventListener(rt::events::kMouseDown,
                           rt::Handler::fn(panel, "panel", [&](rt::Event&) { log.push_back("panel"); }));
    stage().addEventListener(rt::events::kMouseDown,
                             rt::Handler::fn(hub, "stage", [&](rt::Event&) { log.push_back("stage"); }));
    tap(runtime, {10, 10});
    EXPECT_EQ(joined(), "");
    EXPECT_EQ(runtime.mixer().globalVolume(), 0) << "the tap itself still works";
    // This point is on the 400 by 200 panel but off the button, which shows that both listeners do
    // hear presses.
    tap(runtime, {300, 100});
    EXPECT_EQ(joined(), "panel stage");
}

}  // namespace
}  // namespace kit::test
