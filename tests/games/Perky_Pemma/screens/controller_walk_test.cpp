/*
 * Checks how the walkers turn at their bounds and by chance, when they stand still, and how they
 * fade out and are replaced. Positions are written relative to the hallway's left edge H and width
 * W; a test puts a walker somewhere, runs frames and reads its x, direction and label. Setting
 * canVanish starts a fade of twenty unpaused frames. When a queen or cheerleader is gone, a
 * canCreate flag asks for another, which a later step makes as long as the level's count allows
 * it.
 */
#include "games/Perky_Pemma/screens/controller.h"

#include "games/Perky_Pemma/rules/hallway.h"
#include "games/Perky_Pemma/rules/walk_rules.h"
#include "tests/games/Perky_Pemma/perky_fixture.h"

namespace perky_pemma::test {
namespace {

using rules::Lane;
using rules::Towards;
using rules::WalkerType;

// Level 4 (every kind) with the heroine held, so the hallway stands at H = -2560 and walkers take
// their own steps; a fixed draw of 0.5 never turns anyone at random.
struct PerkyWalkTest : PerkyFixture {
    // These hold only while she cannot scroll the hallway. A test that moves mc_school itself can
    // no longer use H for positions.
    static constexpr double H = -2560, W = 6144;
    Controller* ctl = nullptr;

    void SetUp() override {
        unlockAll();
        // The level start draws coorFlag, so this value must be in place before level(4) and may
        // be replaced only afterwards.
        random({0.0});  // coorFlag 0
        ctl = &level(4);
        random({0.5});
        enter([&] { heroine().canMove = false; });
    }
    // Sets position, direction, step and label together, because they must agree: speed carries
    // the sign of the direction, and the label selects the matching walk picture.
    void place(Walker& w, double x, Towards towards) {
        enter([&] {
            w.setX(x);
            w.moveTowards = towards;
            w.speed = rules::walkerStep(w.actualSpeed, towards == Towards::Right);
            w.gotoAndStop(towards == Towards::Right ? "runright" : "runleft");
        });
    }
};

TEST_F(PerkyWalkTest, EachKindAtItsBound) {
    struct Case {
        const char* what;
        std::function<Walker&(Controller&)> pick;
        double x;
        Towards towards;
        double xAfter;  // after one frame
        Towards towardsAfter;
    };
    for (const Case& c : {
             // With H + W - 1536 = 2048 as the bound, the teacher starts at 2047, steps past it,
             // is set back onto 2048 and turned. A walker outside its range is pulled to the bound
             // only if it is heading further away; the second geek heads inward and just takes its
             // 7 px step. The cheerleader is not set back: she takes her 3 px step to H + W - 1897
             // and turns there.
             Case{"teacher walks into its right bound: set onto it, turned",
                  [](Controller& k) -> Walker& { return *k.teachersArray[0]; }, H + W - 1536 - 1, Towards::Right,
                  H + W - 1536, Towards::Left},
             Case{"geek beyond its left bound walking away from the range",
                  [](Controller& k) -> Walker& { return *k.geeksArray[0]; }, H + 100, Towards::Left, H + 512,
                  Towards::Right},
             Case{"geek beyond its left bound walking into the range walks on",
                  [](Controller& k) -> Walker& { return *k.geeksArray[1]; }, H + 100, Towards::Right, H + 107,
                  Towards::Right},
             Case{"hot guy past his left bound", [](Controller& k) -> Walker& { return *k.hotGuysArray[0]; }, H + 513,
                  Towards::Left, H + 512, Towards::Right},
             Case{"queen at her right bound: forced turn", [](Controller& k) -> Walker& { return *k.promQueen; },
                  H + 1023, Towards::Right, H + 1024, Towards::Left},
             Case{"cheerleader beyond her bound turns where she stands",
                  [](Controller& k) -> Walker& { return *k.cheerLeadersArray[0]; }, H + W - 1900, Towards::Right,
                  H + W - 1897, Towards::Left},
             Case{"special boy at his left bound", [](Controller& k) -> Walker& { return *k.specialBoy; }, H + W - 1023,
                  Towards::Left, H + W - 1024, Towards::Right},
         }) {
        Walker& w = c.pick(*ctl);
        place(w, c.x, c.towards);
        frames(1);
        EXPECT_EQ(w.x(), c.xAfter) << c.what;
        EXPECT_EQ(w.moveTowards, c.towardsAfter) << c.what;
        EXPECT_EQ(w.currentLabel(), c.towardsAfter == Towards::Right ? "runright" : "runleft") << c.what;
        // The step has to change its sign with the direction, or the walker would turn its picture
        // and keep going the same way.
        EXPECT_EQ(w.speed, rules::walkerStep(w.actualSpeed, c.towardsAfter == Towards::Right)) << c.what;
    }
}

TEST_F(PerkyWalkTest, TheFourGirlsTurnWithTheSpecialBoyAndStandWhileHeIsFlirted) {
    Walker& boy = *ctl->specialBoy;
    // The girls stay where they are and merely face left. What turns them is the boy reaching his
    // own left bound.
    for (auto& girl : ctl->famousFourArray) place(*girl, girl->x(), Towards::Left);
    place(boy, H + W - 1023, Towards::Left);
    frames(1);
    for (auto& girl : ctl->famousFourArray) {
        EXPECT_EQ(girl->moveTowards, Towards::Right);
        EXPECT_EQ(girl->speed, 2);
        EXPECT_EQ(girl->currentLabel(), "runright");
    }
    // The flag is set on the boy alone, yet the girls must stop with him.
    enter([&] { boy.isAttacked = true; });
    std::vector<double> xs;
    for (auto& girl : ctl->famousFourArray) xs.push_back(girl->x());
    double boyX = boy.x();
    frames(5);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(ctl->famousFourArray[i]->x(), xs[i]);
    EXPECT_EQ(boy.x(), boyX) << "a flirted guy stands";
}

TEST_F(PerkyWalkTest, TeachersStandThroughTheirReactionGeeksWalkOnAndDeadGuysKeepStill) {
    Walker& teacher = *ctl->teachersArray[0];
    Walker& geek = *ctl->geeksArray[0];
    Walker& guy = *ctl->hotGuysArray[0];
    place(teacher, 0, Towards::Right);
    place(geek, 0, Towards::Right);
    place(guy, 0, Towards::Right);
    // Teacher and geek get the same reaction label, but only the teacher stops for it. The geek
    // goes on at 7 px a frame, 14 px after two.
    enter([&] {
        teacher.gotoAndStop("expright");
        geek.gotoAndStop("expright");
        guy.isDead = true;
        guy.gotoAndStop("dieright");
    });
    frames(2);
    EXPECT_EQ(teacher.x(), 0);
    EXPECT_EQ(geek.x(), 14);
    EXPECT_EQ(guy.x(), 0);
    EXPECT_EQ(guy.inner(), nullptr) << "his exit frames carry no walk cycle";
}

TEST_F(PerkyWalkTest, RandomAndForcedTurnsSkipWalkersInADuelThrownOrDead) {
    Walker& queen = *ctl->promQueen;
    place(queen, H + 700, Towards::Right);
    // The two draws are scaled by the two arguments: 0.25 * 200 = 50 and 0.0 * 100 = 0. A sum of
    // 50 means a turn, while 51, tried at the end of this test, does not.
    random({0.25, 0.0});  // a = 50, b = 0: a turn
    enter([&] { ctl->changeDirection(queen, 200, 100); });
    EXPECT_EQ(queen.moveTowards, Towards::Left);
    // Pointers to members let one body check the three flags. Each is cleared again at the end of
    // its round, so that it is tested alone.
    for (auto flag : {&rules::WalkerRecord::isAttacking, &rules::WalkerRecord::thrown, &rules::WalkerRecord::isDead}) {
        place(queen, H + 700, Towards::Right);
        enter([&] { queen.*flag = true; });
        random({0.25, 0.0});
        enter([&] {
            ctl->changeDirection(queen, 200, 100);
            // The form without numbers is the forced turn, which must respect the flags as well.
            ctl->changeDirection(queen);
        });
        EXPECT_EQ(queen.moveTowards, Towards::Right);
        enter([&] { queen.*flag = false; });
    }
    random({0.25, 0.01});  // a + b = 51
    enter([&] { ctl->changeDirection(queen, 200, 100); });
    EXPECT_EQ(queen.moveTowards, Towards::Right);
}

TEST_F(PerkyWalkTest, WithEveryDrawATurnAFlirtedGuyStillNeverTurns) {
    Walker& flirted = *ctl->hotGuysArray[0];
    Walker& free = *ctl->hotGuysArray[1];
    place(flirted, 0, Towards::Right);
    place(free, 100, Towards::Right);
    enter([&] { flirted.isAttacked = true; });
    std::vector<double> turnEveryTime;
    // Draws are used in pairs, so the list repeats whole pairs to make every check come out as 50
    // + 0, a turn.
    for (int i = 0; i < 400; ++i) turnEveryTime.insert(turnEveryTime.end(), {0.25, 0.0});  // a = 50, b = 0
    random(turnEveryTime);
    frames(1);
    EXPECT_EQ(free.moveTowards, Towards::Left) << "the free guy turned";
    frames(1);
    EXPECT_EQ(free.moveTowards, Towards::Right) << "and turned back";
    EXPECT_EQ(flirted.moveTowards, Towards::Right);
    EXPECT_EQ(flirted.x(), 0);
}

TEST_F(PerkyWalkTest, AFamousFourGirlFadesOutLikeTheOthersAndIsNotReplaced) {
    Walker& girl = *ctl->famousFourArray[2];
    enter([&] { girl.canVanish = true; });
    // One frame short of the full fade, she must still count as present.
    frames(19);
    EXPECT_FALSE(girl.removed);
    frames(1);
    EXPECT_TRUE(girl.removed);
    EXPECT_EQ(girl.parent(), nullptr);
    EXPECT_FALSE(ctl->canCreatePromQueen || ctl->canCreateCheerLeader);
    double x = girl.x();
    frames(3);
    EXPECT_EQ(girl.x(), x) << "she walks no more";
    // She stays in the list after leaving, so code that walks the list has to look at removed.
    EXPECT_EQ(ctl->famousFourArray.size(), 4u);
}

TEST_F(PerkyWalkTest, AFadingRivalLeavesAfterExactlyTwentyUnpausedFramesAndOneCheerleaderComesBack) {
    Walker& cheer = *ctl->cheerLeadersArray[0];
    // Remembered now, because her parent is null once she has left.
    rt::Container* lane = cheer.parent();
    enter([&] { cheer.canVanish = true; });
    frames(10);
    // Each unpaused frame takes off 1/20, so ten leave 0.5. After the pause nine more leave a last
    // trace, and the tenth brings alpha to 0 and removes her.
    EXPECT_DOUBLE_EQ(cheer.alpha(), 0.5);
    rt::Point pause = centreOf("mc_hud.btn_pause.btn");
    tap(pause);
    frames(15);
    EXPECT_DOUBLE_EQ(cheer.alpha(), 0.5) << "no fading while paused";
    tap(pause);
    frames(9);
    EXPECT_GT(cheer.alpha(), 0);
    EXPECT_EQ(cheer.parent(), lane);
    frames(1);
    EXPECT_EQ(cheer.alpha(), 0);
    EXPECT_TRUE(cheer.removed);
    EXPECT_EQ(cheer.parent(), nullptr) << "taken off her lane";
    EXPECT_EQ(cheer.currentLabel(), "blank");
    EXPECT_TRUE(ctl->canCreateCheerLeader);
    EXPECT_EQ(ctl->cheerLeadersArray.size(), 2u) << "she stays listed";
    // The replacement comes one frame after the removal. Level 4 allows seven cheerleaders in all
    // and two have walked so far, so a third may come.
    frames(1);
    ASSERT_EQ(ctl->cheerLeadersArray.size(), 3u);
    Walker& next = *ctl->cheerLeadersArray[2];
    EXPECT_DOUBLE_EQ(next.x(), -next.width()) << "the view lies right of H + 512: she comes in at the left edge";
    EXPECT_EQ(ctl->totalCheerCreated, 3);
    EXPECT_FALSE(ctl->canCreateCheerLeader);
}

TEST_F(PerkyWalkTest, TwoCheerleadersGoneAtOnceBringOneReplacement) {
    for (auto& cheer : ctl->cheerLeadersArray) enter([&] { cheer->canVanish = true; });
    // Twenty frames to fade, one to make the replacement and one more in which a second could
    // appear. Two requests made at once set the same flag, so they count as one.
    frames(22);
    EXPECT_EQ(ctl->cheerLeadersArray.size(), 3u);
    EXPECT_EQ(ctl->totalCheerCreated, 3);
}

TEST_F(PerkyWalkTest, AFurtherQueenWaitsUntilHerEndOfTheHallwayIsOutOfSightPausedOrNot) {
    Walker& first = *ctl->promQueen;
    enter([&] {
        // At -500 the stretch from -500 to 524 is still partly in view, so the request has to wait
        // with its flag set.
        child("mc_school").setX(-500);  // her end, the first 1024 px, partly in sight
        first.canVanish = true;
    });
    frames(20);
    EXPECT_TRUE(first.removed);
    // Unlike a cheerleader, who stays in her list, the queen has a single field that must be empty
    // before another can take it.
    EXPECT_FALSE(ctl->promQueen) << "the queen's field is emptied";
    EXPECT_TRUE(ctl->canCreatePromQueen);
    frames(10);
    EXPECT_FALSE(ctl->promQueen);
    tap(centreOf("mc_hud.btn_pause.btn"));
    // Now the stretch ends at -1024 + 1024 = 0, the left edge of the view, which already counts as
    // out of sight.
    enter([&] { child("mc_school").setX(-1024); });
    frames(1);
    ASSERT_TRUE(ctl->promQueen) << "made while paused, once H + 1024 <= 0";
    EXPECT_NE(ctl->promQueen.get(), &first);
    EXPECT_EQ(ctl->totalPromQueenCreated, 2);
    EXPECT_FALSE(ctl->canCreatePromQueen);
}

TEST_F(PerkyWalkTest, AWantedCheerleaderComesAtTheNextStepEvenWhilePaused) {
    tap(centreOf("mc_hud.btn_pause.btn"));
    enter([&] { ctl->canCreateCheerLeader = true; });  // as a throw asks for one
    // A pause holds back walking and fading but not the making of requested rivals.
    frames(1);
    EXPECT_EQ(ctl->cheerLeadersArray.size(), 3u);
    EXPECT_FALSE(ctl->canCreateCheerLeader);
    Walker& next = *ctl->cheerLeadersArray.back();
    double x = next.x();
    frames(5);
    EXPECT_EQ(next.x(), x) << "made, but standing while paused";
}

TEST_F(PerkyWalkTest, QueensStopComingOnceTheLevelsCountIsReached) {
    for (int made = 1; made <= 3; ++made) {
        ASSERT_TRUE(ctl->promQueen) << made;
        EXPECT_EQ(ctl->totalPromQueenCreated, made);
        // One round is twenty frames of fading plus one in which the next queen is made. The
        // hallway stands at -2560, so her end is out of sight and nothing delays her. After the
        // third the count is used up, and the request flag must not stay set.
        enter([&] { ctl->promQueen->canVanish = true; });
        frames(21);
    }
    EXPECT_FALSE(ctl->promQueen);
    EXPECT_FALSE(ctl->canCreatePromQueen) << "level 4 has three queens";
}

}  // namespace
}  // namespace perky_pemma::test
