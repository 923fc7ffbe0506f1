/*
 * Runs the module's root through its life on the stage: input mode, host achievements, the title's
 * play button and the game-over overlays. The root holds the game as its first child, and each
 * loss appends an overlay above it on the following frame, so the tests step frames between a call
 * and its effect. Events and sounds are read back from the stage, the mixer and the trace.
 * Listeners and library changes are put in place before startModule, since the start itself
 * already triggers some of what is checked.
 */
#include "games/Perky_Pemma/screens/document_class.h"

#include "games/Perky_Pemma/screens/qvx_game_over.h"
#include "kit/sound/sound_manager.h"
#include "runtime/sound/mixer.h"
#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {
namespace {

// Keeps keys in order of arrival with repeats, so a test can tell a key sent twice from one sent
// once.
struct RecordingHost : kit::Host {
    std::vector<std::string> keys;
    void unlockAchievement(const std::string& key) override { keys.push_back(key); }
};

using PerkyDocumentClassTest = PerkyFixture;

TEST_F(PerkyDocumentClassTest, OnTheStageItTurnsOnGestureInputForGood) {
    EXPECT_EQ(runtime.stage().inputMode, rt::InputMode::TouchPoint);
    startModule();
    EXPECT_EQ(runtime.stage().inputMode, rt::InputMode::Gesture);
    // Taking the root off the stage must not restore TouchPoint.
    enter([&] { root().parent()->removeChild(root()); });
    EXPECT_EQ(runtime.stage().inputMode, rt::InputMode::Gesture) << "the setting stays on the shared stage";
}

TEST_F(PerkyDocumentClassTest, AchievementKeysReachTheHostOnlyOnceOneIsSet) {
    startModule();
    RecordingHost host;
    DocumentClass::unlockAchievement(*movie, "ACH_14");
    root().setPackageClass(&host);
    DocumentClass::unlockAchievement(*movie, "ACH_16");
    DocumentClass::unlockAchievement(*movie, "ACH_16");
    // ACH_14 is neither queued nor delivered later, and the repeated ACH_16 is passed on both
    // times: no filtering happens on the way to the host.
    EXPECT_EQ(host.keys, (std::vector<std::string>{"ACH_16", "ACH_16"})) << "the key sent without a host is dropped";
}

TEST_F(PerkyDocumentClassTest, EachLossLaysOneMoreOverlayOnTopOneFrameLaterAndStopsTheSounds) {
    startModule();
    enter([&] { kit::SoundManager::callBack(*movie).playSound("LoseSound"); });
    enter([&] { root().doGameOver("gameOver", 1200, 2, 3, true); });
    EXPECT_EQ(root().numChildren(), 1) << "nothing before the next frame";
    // The sound must still be playing here, otherwise the empty mixer after the next frame would
    // prove nothing.
    EXPECT_FALSE(runtime.mixer().playing().empty());
    frames(1);
    ASSERT_EQ(root().numChildren(), 2);
    auto* first = dynamic_cast<QVXGameOver*>(root().childAt(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x(), 325);
    EXPECT_EQ(first->y(), 265);
    EXPECT_TRUE(runtime.mixer().playing().empty()) << "the lose music ends on that frame";
    EXPECT_EQ(root().gameStatus, "gameOver");
    EXPECT_TRUE(root().skipOption);
    // Three further frames show that the deferred step runs once and does not add an overlay on
    // every frame.
    frames(3);
    EXPECT_EQ(root().numChildren(), 2) << "one overlay per call";

    enter([&] { root().doGameOver("gameOver", 0, 5, 3, false); });
    frames(1);
    ASSERT_EQ(root().numChildren(), 3);
    EXPECT_EQ(root().childAt(2), root().customGameOver.get()) << "the second lies above the first";
    EXPECT_NE(root().childAt(1), root().childAt(2));
    EXPECT_FALSE(root().skipOption);
    EXPECT_EQ(root().timeCounter, 0u);

    enter([&] { root().doGameOver("other"); });
    // Two frames go one past the point where an overlay would have been laid, so the unchanged
    // count is not just a matter of looking too early.
    frames(2);
    EXPECT_EQ(root().numChildren(), 3) << "only the kind gameOver lays an overlay";
}

TEST_F(PerkyDocumentClassTest, TheOverlaysTakeNoPressesSoTheGameBelowStillDoes) {
    toController();
    enter([&] { root().doGameOver("gameOver"); });
    frames(1);
    enter([&] { root().doGameOver("gameOver"); });
    frames(1);
    rt::Point tile = centreOf("levelSelection.t_0");
    // The overlays lie above the tile, yet the hit test has to pass through both. It must also
    // name the tile itself and not a child drawn inside it, since the tap that follows relies on
    // that.
    EXPECT_EQ(runtime.stage().hitTarget(tile)->name(), "t_0") << "under two overlays: the tile, not its face";
    tap(tile);
    EXPECT_EQ(game().childByName("levelSelection"), nullptr);
    tap(centreOf("tutorial.btn_skiptut"));
    EXPECT_TRUE(c().levelRunning);
}

TEST_F(PerkyDocumentClassTest, ThePlayButtonWorksOnceEvenWhereItOutlivesTheTitle) {
    // The definition is copied, changed and bound again under the same class, so the rest of the
    // clip stays as it was. Without this the button would leave with the title's frames and a
    // second tap could not reach it.
    adjustLibrary = [](rt::Library& library) {  // a game clip whose play button stays on every frame
        rt::ClipDef def = *library.clipDef(mc_game_1::kClassName);
        for (auto& placed : def.placed)
            if (placed.name == "btn_challenge") placed.frames = {1, 7};
        library.bind<mc_game_1>(std::move(def));
    };
    startModule();
    frames(3);
    rt::Point play = centreOf("btn_challenge");
    tap(play);
    ASSERT_NE(game().childByName("btn_challenge"), nullptr);
    EXPECT_EQ(game().currentFrame(), 6);
    // This tap lands on frame 6 and the next one on frame 7. Neither may log another start or move
    // the game clip back.
    tap(play);
    frames(1);
    tap(play);
    EXPECT_EQ(count("analytics", "name=\"PK - Start Game\""), 1u) << "the button works once";
    EXPECT_EQ(game().currentFrame(), 7);
}

TEST_F(PerkyDocumentClassTest, TheTitlePlaysIntroAndItsButtonLeadsOnceToTheControllerAndTheLevelSelect) {
    int hideYoYo = 0, showBanner = 0;
    // Registered before the module starts, because HIDEYOYO is expected to have been sent by the
    // time startModule returns.
    enter([&] {
        runtime.stage().addEventListener(
            "HIDEYOYO", rt::Handler::fn(runtime.systemMovie(), "hide", [&](rt::Event&) { ++hideYoYo; }));
        runtime.stage().addEventListener(
            "SHOWTOPBANNER", rt::Handler::fn(runtime.systemMovie(), "top", [&](rt::Event&) { ++showBanner; }));
    });
    startModule();
    EXPECT_TRUE(traced("sound", "start movie=\"Perky_Pemma\" link=\"Intro\""));
    EXPECT_EQ(hideYoYo, 1);
    frames(3);
    EXPECT_EQ(game().currentFrame(), 2) << "the title waits";
    rt::Point play = centreOf("btn_challenge");
    tap(play);
    EXPECT_EQ(game().gameMode, "level");
    EXPECT_EQ(count("analytics", "name=\"PK - Start Game\""), 1u);
    EXPECT_EQ(showBanner, 1);
    // The tap jumps to frame 6 and the clip plays on by itself; the controller and the level
    // select are there one frame later, on frame 7.
    EXPECT_EQ(game().currentFrame(), 6);
    EXPECT_TRUE(traced("sound", "stop movie=\"Perky_Pemma\" link=\"Intro\""));
    EXPECT_EQ(game().childByName("btn_challenge"), nullptr) << "the title's button left with its frames";
    frames(1);
    EXPECT_EQ(game().currentFrame(), 7);
    ASSERT_NE(game().classObject(), nullptr);
    EXPECT_EQ(game().hideBy, "");
    EXPECT_NE(game().childByName("levelSelection"), nullptr);
    // Extra frames prove that the clip has stopped on 7 and does not run on or loop back to the
    // title.
    frames(5);
    EXPECT_EQ(game().currentFrame(), 7) << "it stays on frame 7";
}

}  // namespace
}  // namespace perky_pemma::test
