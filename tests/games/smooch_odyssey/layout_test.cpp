#include <variant>

#include <gtest/gtest.h>

#include "tests/games/smooch_odyssey/smooch_fixture.h"

namespace smooch_odyssey::test {
namespace {

// What the hub keeps for itself over a hosted game: the top banner, its mute button, its home button
// and the promotion sticker.
const rt::Rect kHubAreas[] = {{290, 0, 444, 80}, {952, 12, 60, 60}, {12, 704, 110, 52}, {850, 545, 174, 155}};

struct LayoutTest : SmoochFixture {
    // Every text and every labelled face (buttons, titles) of the shown screen that lies on a hub area.
    void walk(const rt::DisplayObject& o, std::vector<std::string>& faults) {
        if (!o.visible()) return;
        if (o.name() == "bubbles") return;  // the bubbles stand at the game's fixed spots
        bool words = false;
        if (auto* t = dynamic_cast<const rt::TextField*>(&o)) words = !t->text().empty();
        if (auto* face = std::get_if<rt::RoundRect>(&o.art())) words = words || !face->label.empty();
        if (words)
            for (const rt::Rect& area : kHubAreas)
                if (o.bounds().intersects(area)) faults.push_back(o.path());
        if (auto* c = dynamic_cast<const rt::Container*>(&o))
            for (const auto& child : c->children()) walk(*child, faults);
    }
    void expectClear() {
        std::vector<std::string> faults;
        walk(*find(screen()), faults);
        EXPECT_TRUE(faults.empty()) << screen() << ": " << testing::PrintToString(faults);
    }
};

TEST_F(LayoutTest, NoScreenPutsAControlOrTextUnderTheHubsOwnAreas) {
    writeStore(R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1],"levelCompleted":[0,0,0,0,0],"stars":[0,0,0,0,0]})");
    start(true);
    run("random 0.9\nwait 5000\nreach 1 yes\ntap root.tap_click\ntap root.levelSelect.firstScreen.game4_btn\nwait 1");
    expectClear();
    tap("StartScreen.ui.playBtn");
    expectClear();
    tap("SelectionScreen.ui.level_0");
    expectClear();
    tap("InstructionScreen.ui.start_btn");
    for (int level = 0; level < 5; ++level) {
        playStart = runtime().now() + 2000;
        at(100);
        expectClear();
        popUntil(120000);
        ASSERT_EQ(screen(), "GameWinScreen");
        expectClear();
        if (level < 4) tap("GameWinScreen.ui.btns.next_btn");
    }
    tap("GameWinScreen.ui.btns.playAgain_btn");
    playStart = runtime().now() + 2000;
    at(12000);
    ASSERT_EQ(screen(), "GameOverScreen");
    expectClear();
}

}  // namespace
}  // namespace smooch_odyssey::test
