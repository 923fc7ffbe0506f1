/*
 * Checks how the level select turns the stored unlock list into open and locked tiles, and what a
 * tap on each kind does. Every run writes its store first and then goes to the controller, because
 * the tiles are set from what is on disk when the select opens.
 */
#include "games/Perky_Pemma/screens/level_selection.h"

#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {
namespace {

// The select as a fresh run opens it over a store "smo" a previous run left on disk.
TEST(PerkyLevelSelectionTest, TilesOpenOrLockedFromTheStoredPresets) {
    struct Case {
        const char* stored;  // empty: no store on disk
        const char* tiles;   // per tile: o open (frame 1, takes taps), x locked (frame 2)
    };
    int n = 0;
    // A tile opens only for the number 1: the string "1", the number 2 and true all stay locked,
    // and so do entries past the end of a short list. The first tile is open whatever is stored,
    // so [0,1,1,0,0] still gives oooxx. Gaps are kept, as in oxoxo, and previouslyViewed being
    // false does not close anything.
    for (const Case& k : {Case{"", "oxxxx"},
                          Case{R"({"previouslyViewed":true,"levelUnlocked":[1,0,0,0,0]})", "oxxxx"},
                          Case{R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,0,0]})", "oooxx"},
                          Case{R"({"previouslyViewed":true,"levelUnlocked":[1,1,1,1,1]})", "ooooo"},
                          Case{R"({"previouslyViewed":true,"levelUnlocked":[1,0,1,0,1]})", "oxoxo"},
                          Case{R"({"previouslyViewed":true,"levelUnlocked":[0,1,1,0,0]})", "oooxx"},
                          Case{R"({"previouslyViewed":true,"levelUnlocked":[1,"1",2,true,1]})", "oxxxo"},
                          Case{R"({"previouslyViewed":true,"levelUnlocked":[1,1]})", "ooxxx"},
                          Case{R"({"previouslyViewed":false,"levelUnlocked":[1,1,1,1,1]})", "ooooo"},
                          Case{R"({"previouslyViewed":true})", "oxxxx"}}) {
        // Each case gets its own suffix, so no run finds the store that an earlier case left
        // behind.
        PerkyModule run("-select" + std::to_string(++n));
        if (*k.stored) run.writeStore(k.stored);
        run.toController();
        std::string seen;
        for (int i = 0; i < 5; ++i) {
            rt::Clip& tile = run.child("levelSelection.t_" + std::to_string(i));
            bool open = tile.currentFrame() == 1;
            // The flag is true only for frame 1, so this line also catches a tile standing on some
            // third frame, which would otherwise pass as locked.
            EXPECT_EQ(tile.currentFrame(), open ? 1 : 2) << k.stored << " t_" << i;
            // Look and behaviour have to agree: a locked tile shows no button cursor and has no
            // click listener at all.
            EXPECT_EQ(tile.buttonMode, open) << k.stored << " t_" << i;
            EXPECT_EQ(tile.hasEventListener(rt::events::kClick), open) << k.stored << " t_" << i;
            seen += open ? 'o' : 'x';
        }
        EXPECT_EQ(seen, k.tiles) << k.stored;
    }
}

TEST(PerkyLevelSelectionTest, ALockedTileStartsNothingAndAnOpenOneStartsItsLevel) {
    PerkyModule run("-select-tap");
    run.writeStore(R"({"previouslyViewed":true,"levelUnlocked":[1,0,1,0,0]})");
    run.toController();
    // Tiles count from 0 and levels from 1, so t_1 stands for level 2, which is locked here, and
    // t_2 for level 3.
    run.tap(run.centreOf("levelSelection.t_1"));
    EXPECT_NE(run.game().childByName("levelSelection"), nullptr) << "a locked tile leaves the select open";
    EXPECT_FALSE(run.traced("analytics", "PK - Start (2)"));
    run.tap(run.centreOf("levelSelection.t_2"));
    EXPECT_EQ(run.game().childByName("levelSelection"), nullptr);
    // The open tile starts its level even though the one before it is locked.
    EXPECT_EQ(run.c().currentLevel, 3);
    EXPECT_TRUE(run.traced("analytics", "\"PK - Start (3)\" params={\"Source\":\"Level Selection Screen\"}"));
}

}  // namespace
}  // namespace perky_pemma::test
