/*
 * Follows a screen from its arrival on the stage to its removal, using probe screens that log when
 * they initialize and terminate. Initialization depends on reaching the stage, and the container
 * on the direct parent being a Main. Removal has to end the sounds, listeners, delayed calls and
 * tweens that were begun while the screen was up.
 */
#include "kit/screens/base_screen.h"

#include "kit/sound/sound_manager.h"
#include "runtime/time/tweens.h"
#include "tests/kit/kit_fixture.h"
#include "tests/kit/screens/screen_probes.h"

namespace kit::test {
namespace {

using BaseScreenTest = KitFixture;

TEST_F(BaseScreenTest, ArrivalWaitsForTheStageAndRunsTheScreensOwnInitializeOnce) {
    // The holder is not on the stage yet, so the screen has a parent but must not initialize.
    auto holder = std::make_unique<rt::Clip>(movie);
    auto& screen = holder->add(std::make_unique<ProbeScreen>(movie, log, "s"));
    EXPECT_EQ(joined(), "") << "nothing is built off the stage";
    rt::Clip& placed = stage().add(std::move(holder));
    EXPECT_EQ(joined(), "s.init");
    EXPECT_EQ(screen.container(), nullptr) << "its parent is no Main";
    auto& elsewhere = stage().add(std::make_unique<rt::Clip>(movie));
    // Moving the holder terminates the screen, and joining the stage again does not initialize it
    // a second time.
    elsewhere.addChild(placed);  // moved: it leaves the stage and joins it again
    EXPECT_EQ(joined(), "s.init s.terminate") << "a screen is shown once";
}

TEST_F(BaseScreenTest, OnlyAScreenDirectlyUnderMainHasItAsContainer) {
    ProbeScreen* nested = nullptr;
    auto& main = stage().add(std::make_unique<Main>(
        movie, log,
        [&](Main& m) {
            auto& panel = m.add(std::make_unique<rt::Clip>(movie));
            // This screen's parent is a plain clip inside the Main, so it gets no container
            // although a Main is further up.
            nested = &panel.add(std::make_unique<ProbeScreen>(movie, log, "nested"));
            m.addScreen(std::make_unique<ProbeScreen>(movie, log, "direct"));
        },
        true));
    ASSERT_NE(nested, nullptr);
    // A Main is its own container.
    EXPECT_EQ(main.container(), &main);
    EXPECT_EQ(static_cast<ProbeScreen*>(main.currentScreen())->container(), &main);
    EXPECT_EQ(nested->container(), nullptr);
}

TEST_F(BaseScreenTest, LeavingTheStageStopsTheMoviesSoundsAndEndsWhatTheScreenRegisteredOrOwns) {
    auto& main = stage().add(std::make_unique<Main>(movie, log, nullptr, true));
    rt::Clip* art = nullptr;
    main.addScreen(std::make_unique<ProbeScreen>(movie, log, "a", [&](ProbeScreen& s) {
        SoundManager::callBack(movie).playSound("Music");
        SoundManager::callBack(movie).playSound("Chime");
        // Owned by the Main, which stays: only the registry can take it off.
        s.addListener(stage(), "SHOWYOYO", rt::Handler::fn(main, "yoyo", [&](rt::Event&) { log.push_back("yoyo"); }));
        [[maybe_unused]] auto later = runtime.scheduler().callLater(s, 1000, [&] { log.push_back("later"); });
        s.setUI(std::make_unique<rt::Clip>(movie));
        art = s.UI();
        [[maybe_unused]] auto fade =
            runtime.tweens().to(*art, {.seconds = 1, .to = {{rt::Prop::Alpha, 0}}, .owner = &s});
    }));
    rt::Ref<rt::Clip> artRef(art);
    // At 100 ms the call due at 1000 ms and the one-second fade are both still pending when the
    // next screen replaces this one.
    runtime.advance(100);
    main.addScreen(std::make_unique<ProbeScreen>(movie, log, "b"));
    EXPECT_TRUE(runtime.mixer().playing().empty());
    EXPECT_TRUE(SoundManager::callBack(movie).inGameSound().empty());
    rt::Event yoyo("SHOWYOYO");
    stage().dispatchEvent(yoyo);
    // This runs well past both end times, so a call that had survived its screen would add "later"
    // to the log.
    runtime.advance(2000);
    EXPECT_EQ(joined(), "main.initMain a.init a.terminate b.init");
    EXPECT_FALSE(artRef) << "the old screen and its clip are gone";
}

}  // namespace
}  // namespace kit::test
