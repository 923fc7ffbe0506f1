/*
 * Checks how a Main prepares the stage and swaps its screens, and how the variant with an overlay
 * does so. The probe screens write their steps to one shared log, and the order of its entries is
 * what most of these tests compare. In a change the old screen is terminated before the new one
 * initializes, which is also what keeps the sounds of the two apart.
 */
#include "kit/screens/main_screen.h"

#include "kit/screens/overlay_main_screen.h"
#include "kit/sound/sound_manager.h"
#include "tests/kit/kit_fixture.h"
#include "tests/kit/screens/screen_probes.h"

namespace kit::test {
namespace {

using MainScreenTest = KitFixture;

// Sound starts and stops in order: "start Music from=0", "stop Music at=5000".
std::vector<std::string> soundStory(rt::Runtime& runtime) {
    // Keeps the kind, the link and the fields before the volume, and skips sound lines that have
    // no link.
    std::vector<std::string> out;
    for (std::string line : runtime.trace().channelLines("sound")) {
        std::string kind = line.substr(0, line.find(' '));
        auto link = line.find("link=\"");
        if (link == std::string::npos) continue;
        auto close = line.find('"', link + 6);
        std::string rest = line.substr(close + 1);
        // If " volume" is absent, find returns npos and the rest of the line is kept whole.
        out.push_back(kind + " " + line.substr(link + 6, close - link - 6) + rest.substr(0, rest.find(" volume")));
    }
    return out;
}

TEST(MainScreen, SetsTheStageUpOnArrivalThenRunsInitMain) {
    for (bool showAll : {true, false}) {
        std::vector<std::string> log;
        rt::Runtime runtime({.dataDir = freshDataDir()});
        rt::Movie& movie = runtime.createMovie("module");
        rt::Stage& stage = runtime.stage();
        stage.add(std::make_unique<Main>(
            movie, log,
            [&](Main&) {
                // The settings are logged from inside initMain, so the test fails if the stage is
                // set up only after that call.
                log.push_back(std::string("focusRect=") + (stage.stageFocusRect ? "on" : "off") +
                              " tab=" + (stage.tabChildren ? "on" : "off") +
                              " showAll=" + (stage.scaleMode() == rt::ScaleMode::ShowAll ? "yes" : "no"));
            },
            showAll));
        EXPECT_EQ(log, (std::vector<std::string>{
                           "main.initMain", std::string("focusRect=off tab=off showAll=") + (showAll ? "yes" : "no")}));
    }
}

TEST_F(MainScreenTest, AScreenChangeStopsTheOldSoundsBeforeASharedMusicStartsAgainFromZero) {
    auto music = [&](ProbeScreen&) { SoundManager::callBack(movie).playSound("Music"); };
    auto& main = stage().add(std::make_unique<Main>(movie, log, nullptr, true));
    main.addScreen(std::make_unique<ProbeScreen>(movie, log, "a", music));
    EXPECT_EQ(joined(), "main.initMain a.init") << "no current screen: nothing is terminated";
    // The music lasts 30000 ms, so at 5000 it is still playing and the change has to stop it.
    runtime.advance(5000);
    main.addScreen(std::make_unique<ProbeScreen>(movie, log, "b", music));
    // The stop must stand between the two starts. With the order reversed, stopping the old
    // screen's sounds could also end the music that the new screen has just begun.
    EXPECT_EQ(soundStory(runtime),
              (std::vector<std::string>{"start Music from=0", "stop Music at=5000", "start Music from=0"}));
    EXPECT_EQ(SoundManager::callBack(movie).inGameSound().size(), 1u);
}

TEST_F(MainScreenTest, AddScreenFromAHandlerOfTheCurrentScreenLetsNothingOfItRunAfterwards) {
    auto& main = stage().add(std::make_unique<Main>(movie, log, nullptr, true));
    main.addScreen(std::make_unique<ProbeScreen>(movie, log, "a", [&](ProbeScreen& a) {
        auto& button = a.add(std::make_unique<rt::Clip>(movie));
        button.setArt(rt::RectArt{100, 100});
        // The handler replaces the very screen it belongs to, so that screen must stay alive until
        // the handler returns; it still uses a after the change.
        auto next = [&a, this](rt::Event&) {
            a.container()->addScreen(std::make_unique<ProbeScreen>(movie, log, "b"));
            a.note("after");  // the old screen is still there to finish its handler
            // Made by a screen already taken down: the registry must refuse it.
            a.addListener(stage(), "SHOWYOYO", rt::Handler::fn(a, "late", [&a](rt::Event&) { a.note("late"); }));
        };
        a.addListener(button, rt::events::kClick, rt::Handler::fn(a, "next", next));
        // This listener sits on the same button and is next in line for the same click, but must
        // not run because the first one has taken the screen down.
        a.addListener(button, rt::events::kClick, rt::Handler::fn(a, "second", [&a](rt::Event&) { a.note("second"); }));
        [[maybe_unused]] auto later = runtime.scheduler().callLater(a, 500, [&a] { a.note("later"); });
    }));
    rt::Ref<BaseScreen> old(main.currentScreen());
    tap(runtime, {50, 50});
    // 1000 ms is past the call set for 500 ms, which must have been dropped with its screen.
    runtime.advance(1000);
    rt::Event yoyo("SHOWYOYO");
    stage().dispatchEvent(yoyo);
    // "second", "later" and "late" must all be missing, while "after" stands behind b.init because
    // the new screen initializes within the addScreen call.
    EXPECT_EQ(joined(), "main.initMain a.init a.terminate b.init a.after");
    EXPECT_FALSE(old);
    ASSERT_NE(main.currentScreen(), nullptr);
    EXPECT_EQ(main.numChildren(), 1);
}

TEST_F(MainScreenTest, UnloadingTheModuleStopsItsSoundsAndDropsItsListeners) {
    rt::Movie& hub = runtime.createMovie("hub");
    // The container belongs to the hub's movie and the Main inside it to the game's, as with a
    // loaded module.
    auto& gameContainer = stage().add(std::make_unique<rt::Clip>(hub));
    gameContainer.add(std::make_unique<Main>(
        movie, log,
        [&](Main& m) {
            m.addScreen(std::make_unique<ProbeScreen>(movie, log, "play", [&](ProbeScreen& s) {
                SoundManager::callBack(movie).playSound("Music");
                SoundManager::callBack(movie).playSound("Chime");
                // The handler's owner is the hub's container, which stays, so the listener has to
                // go because the screen that registered it goes.
                s.addListener(stage(), "SHOWTOPBANNER",
                              rt::Handler::fn(gameContainer, "banner", [&](rt::Event&) { log.push_back("banner"); }));
            }));
        },
        true));
    runtime.advance(100);
    // The log is cleared so that only the teardown is compared.
    log.clear();
    // Taking the module off the stage must silence its sounds on its own; the movie is unloaded
    // only afterwards.
    gameContainer.destroyChild(*gameContainer.childAt(0));  // the hub takes the module off the stage
    EXPECT_TRUE(runtime.mixer().playing().empty());
    runtime.unloadMovie(movie);
    rt::Event banner("SHOWTOPBANNER");
    stage().dispatchEvent(banner);
    EXPECT_EQ(joined(), "main.terminate play.terminate");
}

TEST_F(MainScreenTest, OverlayVariantTakesTheCurrentScreenOffBeforeTheOverlay) {
    auto& main = stage().add(std::make_unique<OverlayMain>(movie, log, nullptr, false));
    auto screen = [&](const char* tag) { return std::make_unique<ProbeScreen>(movie, log, tag); };
    // This screen stands on the stage outside the Main, so the removeScreen call on it below must
    // do nothing, and no stranger.terminate is expected.
    auto& stranger = stage().add(screen("stranger"));
    main.addScreen(screen("a"));
    main.addOverlayScreen(screen("o1"));
    main.addOverlayScreen(screen("o2"));
    // With both a screen and an overlay up, the current screen is terminated first, then the
    // overlay, and only then does b initialize.
    main.addScreen(screen("b"));
    EXPECT_EQ(main.overlay(), nullptr);
    main.addOverlayScreen(screen("o3"));
    main.removeScreen(stranger);
    main.removeScreen(*main.overlay());
    // A second overlay replaces the first, so o1 ends before o2 begins while a stays underneath.
    // Removing o3 leaves b as the current screen.
    EXPECT_EQ(joined(),
              "main.initMain stranger.init a.init o1.init o1.terminate o2.init a.terminate o2.terminate b.init "
              "o3.init o3.terminate");
    EXPECT_EQ(main.overlay(), nullptr);
    ASSERT_NE(main.currentScreen(), nullptr);
    // Removing the current screen puts nothing in its place, so the Main ends up with no children.
    main.removeScreen(*main.currentScreen());
    EXPECT_EQ(main.currentScreen(), nullptr);
    EXPECT_EQ(main.numChildren(), 0);
}

}  // namespace
}  // namespace kit::test
