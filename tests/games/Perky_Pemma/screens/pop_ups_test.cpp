/*
 * Checks the timing of the caught and mini-game pop-ups and their effect on the banner. Each
 * pop-up closes 3000 ms after it opened, and the banner comes back only with the closing of the
 * one opened last. The tests open pop-ups at known times after the level start and compare the
 * recorded stage events with exact time stamps.
 */
#include "tests/games/Perky_Pemma/screens/level_end_fixture.h"

namespace perky_pemma::test {
namespace {

struct PerkyPopUpsTest : LevelEndFixture {
    // Time of the level start in ms; until and at count from it, so the tests can write times such
    // as 3000 whatever the start took.
    long t0 = 0;
    void SetUp() override {
        // Listening begins before the level does, so a banner event sent during the start would
        // show up in the exact lists below.
        listen({"HIDEBANNER", "SHOWTOPBANNER"});
        level(1);
        t0 = static_cast<long>(runtime.now());
    }
    // Waits only for what is left: at 1000 ms plus a few frames, until(2999) covers just the
    // remainder.
    void until(long ms) { wait(static_cast<double>(t0 + ms) - runtime.now()); }
    // Builds the same "time type" text the fixture records, so lists can be compared directly.
    std::string at(long ms, const char* type) { return std::to_string(t0 + ms) + " " + type; }
};

TEST_F(PerkyPopUpsTest, ASecondBumpOnlyChangesTheTextAndTheCloseStaysAtThreeSeconds) {
    enter([&] { c().showCaughtPopUp("geek"); });
    EXPECT_EQ(game().hideBy, "geek");
    EXPECT_FALSE(c().gamePaused) << "nothing is paused";
    wait(1000);
    enter([&] { c().showCaughtPopUp("teacher"); });
    EXPECT_EQ(child("mc_popup_caught.mc_text").currentLabel(), "teacher");
    frames(3);
    EXPECT_EQ(child("mc_popup_caught").currentFrame(), 2) << "it does not play on to its closing frame";
    // One millisecond before the close, to pin it to the first call. Had the second call restarted
    // the timer, the pop-up would stay open until about 4000.
    until(2999);
    EXPECT_EQ(child("mc_popup_caught").currentFrame(), 2);
    until(3000);
    EXPECT_EQ(child("mc_popup_caught").currentFrame(), 1);
    // A single HIDEBANNER for two calls: the second finds the pop-up open and sends nothing.
    EXPECT_EQ(services, (std::vector<std::string>{at(0, "HIDEBANNER"), at(3000, "SHOWTOPBANNER")}));
}

TEST_F(PerkyPopUpsTest, TheCaughtTextIsOnTheEmptyFrameTooAndItsScriptBlanksIt) {
    // Gives "(none)" when the text clip is absent, so a missing clip fails the comparison with a
    // readable value.
    auto text = [&] {
        auto* t = dynamic_cast<rt::Clip*>(game().find("mc_popup_caught.mc_text"));
        return t ? t->currentLabel() : std::string("(none)");
    };
    EXPECT_EQ(child("mc_popup_caught").currentFrame(), 1);
    EXPECT_EQ(text(), "blank");
    enter([&] { c().showCaughtPopUp("teacher"); });
    EXPECT_EQ(text(), "teacher");
    wait(3000);
    EXPECT_EQ(child("mc_popup_caught").currentFrame(), 1);
    EXPECT_EQ(text(), "blank") << "frame 1's script found it";
    // Opening again after a full close shows that blanking the text leaves the clip usable.
    enter([&] { c().showCaughtPopUp("geek"); });
    EXPECT_EQ(text(), "geek");
}

TEST_F(PerkyPopUpsTest, TheBannerReturnsWhenTheLaterPopUpCloses) {
    enter([&] { c().showCaughtPopUp("geek"); });
    wait(1000);
    enter([&] { c().showMiniGamePopUp(); });
    EXPECT_FALSE(c().gamePaused) << "the pop-up resumes play once the controller has opened it";
    EXPECT_FALSE(c().pausedForMiniGame);
    EXPECT_FALSE(child("mc_popup_minigame.btn_ok").visible());
    EXPECT_EQ(child("mc_popup_minigame.mc_text").currentLabel(), "cheer");
    wait(3000);
    EXPECT_EQ(child("mc_popup_minigame").currentLabel(), "blank");
    // The caught pop-up is due at 3000 and the mini-game one at 1000 + 3000 = 4000. No event at
    // 3000 means the earlier closing left the banner hidden under the later pop-up.
    EXPECT_EQ(services, (std::vector<std::string>{at(0, "HIDEBANNER"), at(1000, "HIDEBANNER"),
                                                  at(4000, "SHOWTOPBANNER")}))
        << "the caught pop-up's closing sends nothing";
}

TEST_F(PerkyPopUpsTest, InTheOtherOrderTheCaughtPopUpBringsTheBannerBack) {
    enter([&] { c().showMiniGamePopUp(); });
    wait(1000);
    enter([&] { c().showCaughtPopUp("teacher"); });
    wait(3000);
    // The same times as in the test before with the kinds swapped, so the rule depends on which
    // opened last and not on its kind.
    EXPECT_EQ(services, (std::vector<std::string>{at(0, "HIDEBANNER"), at(1000, "HIDEBANNER"),
                                                  at(4000, "SHOWTOPBANNER")}));
}

TEST_F(PerkyPopUpsTest, APopUpClosingAfterTheLevelEndedStillBringsTheBannerBack) {
    enter([&] {
        c().showCaughtPopUp("geek");
        // Ends the level in the same step that opened the pop-up, so its closing falls well after
        // the end.
        c().endLevelByEnergy();
    });
    wait(3000);
    // Only the last event is compared, which leaves room for others sent by the level's end.
    EXPECT_EQ(services.back(), at(3000, "SHOWTOPBANNER"));
}

}  // namespace
}  // namespace perky_pemma::test
