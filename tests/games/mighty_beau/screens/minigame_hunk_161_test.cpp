/*
 * Plays the hunk game inside a running level, where eight items drift toward a couple and tapping
 * them all wins. Each check opens the game at its second frame, fetches the items by name and then
 * mixes taps with stepped frames. Win and loss are read from the root's frame label and the
 * analytics trace. The scripted random source must be in place before the game opens, since the
 * start positions are drawn from it.
 */
#include "games/mighty_beau/screens/minigame_hunk_161.h"

#include <cmath>

#include "runtime/display/text_field.h"
#include "tests/games/mighty_beau/mighty_fixture.h"

namespace mighty_beau::test {
namespace {

// Brings a level to the open hunk game without playing the runner up to it. The runner is paused
// before the jump to frame 2, as it is when the end scene reaches this point.
struct Hunk : MightyFixture {
    minigame_hunk_161& start(int n) {
        unlockAll();
        quietLevel(n);
        random({0.0});
        enter([&] {
            runner().pauseGame = true;
            hunk().gotoAndStop(2);
        });
        return hunk();
    }
    // Index i holds the item named i + 1, so all[7] is "item8".
    std::vector<HunkItem*> items() {
        std::vector<HunkItem*> out;
        for (int i = 1; i <= 8; ++i) out.push_back(hunk().child<HunkItem>("item" + std::to_string(i)));
        return out;
    }
};

TEST_F(Hunk, EightTapsWinTheLevel) {
    minigame_hunk_161& h = start(2);
    EXPECT_EQ(h.arrPos.size(), 8u);
    frames(2);
    std::vector<HunkItem*> all = items();
    // Seven taps leave the label at lblgame, which shows that the level waits for the last item.
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(all[i]->childByName("clickme_mc"), nullptr);  // hints only in level 1
        enter([&] { tap(*all[i]); });
        EXPECT_EQ(all[i]->currentFrame(), 2);
        EXPECT_EQ(root().currentFrameLabel(), "lblgame");
    }
    // No frame is stepped between the move and the tap, so the tap settles the level before the
    // item can arrive.
    enter([&] {
        all[7]->setPosition(h.find("mygame_mc")->x() + 60, h.find("mygame_mc")->y() - 150);  // about to arrive
        tap(*all[7]);
    });
    EXPECT_EQ(root().currentFrameLabel(), "levelcomplete");
    EXPECT_TRUE(runtime.trace().contains("analytics", "MBU - Win (2)"));
}

TEST_F(Hunk, AnArrivalLosesHoweverManyWereTapped) {
    minigame_hunk_161& h = start(3);
    rt::DisplayObject& couple = *h.find("mygame_mc");
    // Bounds are taken in the game's own coordinates, the same space as the items' x and y, so the
    // two can be compared directly.
    rt::Rect box = couple.bounds(&h);
    EXPECT_TRUE(box.contains({couple.x(), couple.y()}));  // the items' target lies inside the couple
    EXPECT_EQ(h.find("timer_txt") != nullptr, true);
    std::vector<HunkItem*> all = items();
    for (HunkItem* item : all) EXPECT_FALSE(box.contains({item->x(), item->y()}));  // none starts inside
    for (size_t i = 0; i < 7; ++i) enter([&] { tap(*all[i]); });
    rt::Point tapped{all[0]->x(), all[0]->y()};
    // The trailing underscore keeps the counter from hiding frames(), which the loop calls. The
    // limit of 400 turns a missing loss into a failed check instead of an endless loop.
    int frames_ = 0;
    while (root().currentFrameLabel() == "lblgame" && frames_ < 400) {
        frames(1);
        ++frames_;
    }
    EXPECT_EQ(root().currentFrameLabel(), "hunkLose");
    EXPECT_TRUE(runtime.trace().contains("analytics", "MBU - Lose (3)"));
    EXPECT_EQ(root().child<rt::Clip>("hunkMC")->currentFrame(), 3);
    (void)tapped;
}

TEST_F(Hunk, ATappedItemStaysAndCanNoLongerLose) {
    minigame_hunk_161& h = start(2);
    std::vector<HunkItem*> all = items();
    enter([&] { tap(*all[0]); });
    rt::Point at{all[0]->x(), all[0]->y()};
    frames(30);
    EXPECT_EQ(all[0]->x(), at.x);
    EXPECT_EQ(all[0]->y(), at.y);
    EXPECT_EQ(h.itemFound, 1);
    // A tap takes the item off itemList, leaving 7 of 8, while the item itself stays on screen.
    EXPECT_EQ(h.itemList.size(), 7u);
    rt::Rect box = h.find("mygame_mc")->bounds(&h);
    // Puts the tapped item in the middle of the couple, where an untapped one would lose the level
    // on the next frame.
    enter([&] { all[0]->setPosition(box.x + box.width / 2, box.y + box.height / 2); });
    frames(1);
    EXPECT_EQ(root().currentFrameLabel(), "lblgame");
}

TEST_F(Hunk, LevelOneItemsCarryAHintUntilTapped) {
    startModule();
    quietLevel(1);
    random({0.0});
    enter([&] { hunk().gotoAndStop(2); });
    std::vector<HunkItem*> all = items();
    for (HunkItem* item : all) EXPECT_NE(item->childByName("clickme_mc"), nullptr);
    enter([&] { tap(*all[3]); });
    EXPECT_EQ(all[3]->childByName("clickme_mc"), nullptr);
    // Nothing steps frames or time after the game opens, so 20 is the starting text. A missing
    // field yields an empty string and fails the comparison.
    EXPECT_EQ(hunk().find("timer_txt") ? dynamic_cast<rt::TextField*>(hunk().find("timer_txt"))->text() : "", "20");
}

TEST_F(Hunk, StartPositionsAreShuffledAndTheSpeedIsThree) {
    minigame_hunk_161& h = start(4);
    // 0.0 each time takes the first remaining position: the placed order.
    std::vector<HunkItem*> all = items();
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(h.arrPos[i].x, all[i]->x());
        // The direction differs with the start position, so the length of the velocity is checked
        // rather than its parts.
        EXPECT_NEAR(std::hypot(all[i]->vx, all[i]->vy), 3, 1e-9);
    }
    // A second module gives an independent shuffle to compare with the first, both in level 4.
    MightyModule other("shuffle");
    other.unlockAll();
    other.quietLevel(4);
    other.random({0.99});
    other.enter([&] { other.hunk().gotoAndStop(2); });
    // 0.99 each time takes the last remaining position: the reversed order.
    EXPECT_EQ(other.hunk().arrPos.front(), h.arrPos.back());
    EXPECT_EQ(other.hunk().arrPos.back(), h.arrPos.front());
}

}  // namespace
}  // namespace mighty_beau::test
