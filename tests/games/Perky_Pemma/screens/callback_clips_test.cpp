/*
 * Checks what clips do on their own frames in a running level: a walker's reaction hands back to
 * its walk, the energy bar leaves frame one, and a clip finds its controller. The tests drive this
 * by changing a clip inside enter and then letting frames play.
 */
#include "games/Perky_Pemma/screens/callback_clips.h"

#include "tests/games/Perky_Pemma/screens/play_fixture.h"

namespace perky_pemma::test {
namespace {

struct PerkyCallbackClipsTest : PlayFixture {
    Controller& ctl = play(4);
};

TEST_F(PerkyCallbackClipsTest, AWalkersReactionReturnsItToItsWalkExactlyAtItsLastFrame) {
    struct Case {
        const char* what;
        std::function<Walker&(Controller&)> pick;
        const char* reaction;
        const char* walk;
        int frame;
    };
    for (const Case& k : {Case{"geek", [](Controller& c) -> Walker& { return *c.geeksArray.at(0); }, "expright",
                               "runright", 24},
                          Case{"geek", [](Controller& c) -> Walker& { return *c.geeksArray.at(0); }, "expleft",
                               "runleft", 24},
                          Case{"teacher", [](Controller& c) -> Walker& { return *c.teachersArray.at(0); },
                               "expleft", "runleft", 10}}) {
        Walker& w = k.pick(ctl);
        enter([&] { w.gotoAndStop(k.reaction); });
        // The reaction begins on frame 1, so frame - 2 steps end one short of the last: for the
        // geek 22 steps reach frame 23, and one more reaches 24, where the walk must be back.
        frames(k.frame - 2);
        EXPECT_EQ(w.currentLabel(), k.reaction) << k.what;
        frames(1);
        EXPECT_EQ(w.currentLabel(), k.walk) << k.what << " at frame " << k.frame;
    }
}

TEST_F(PerkyCallbackClipsTest, TheEnergyBarNeverShowsFrameOne) {
    for (int from : {70, 2, 100}) {
        setEnergy(from);
        // If the value set above has ended the level, it is started again, so that frame 1 is
        // tried while a level runs.
        if (!ctl.levelRunning) play(4);
        setEnergy(1);
        EXPECT_EQ(energy().currentFrame(), 46) << from;
    }
    EXPECT_EQ(energy().frameOf("full"), 100);
}

TEST_F(PerkyCallbackClipsTest, TheClipsFindTheControllerThroughTheGameClip) {
    EXPECT_EQ(controllerOf(energy()), &ctl);
    EXPECT_EQ(controllerOf(heroine()), &ctl);
    // This clip is made from the movie but not placed under the game clip, and the lookup answers
    // null instead of failing.
    rt::Clip loose(*movie, "HUTGUYMETER_100");
    EXPECT_EQ(controllerOf(loose), nullptr) << "a clip outside the game clip reports to nobody";
}

}  // namespace
}  // namespace perky_pemma::test
