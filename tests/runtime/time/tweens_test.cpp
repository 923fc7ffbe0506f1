/*
 * Checks the easing curves as plain functions, then the tweens that apply them to properties of
 * display objects. A tween is described by a TweenDef, started with to(), and sampled once per
 * frame; at 24 fps that is every 41.67 ms, which most of the expected numbers are built on. The
 * tests cover the landing frame, which tween owns a property when two want it, the order of
 * completions, and what ends a tween early. Completions append to the log, and tweens().count()
 * shows what is still alive.
 */
#include "runtime/time/tweens.h"

#include <cmath>
#include <memory>

#include "tests/runtime/fixture.h"

namespace rt::test {
namespace {

// Listed by hand: a new curve gets its end points checked only after it is added here.
constexpr Ease kEveryEase[] = {
    Ease::Linear,
    Ease::QuadIn,    Ease::QuadOut,    Ease::QuadInOut,
    Ease::CubicIn,   Ease::CubicOut,   Ease::CubicInOut,
    Ease::SineIn,    Ease::SineOut,    Ease::SineInOut,
    Ease::BackIn,    Ease::BackOut,    Ease::BackInOut,
    Ease::ElasticIn, Ease::ElasticOut, Ease::ElasticInOut,
    Ease::BounceIn,  Ease::BounceOut,  Ease::BounceInOut,
};

// Time of frame k in milliseconds; 1000.0 keeps the division in floating point, so frame 1 is
// 41.67 and not 41.
double frameTime(int k) { return k * 1000.0 / 24; }

// Compared exactly, without a tolerance, even for the Back and Elastic curves that leave the range
// 0 to 1 on the way.
TEST(Ease, EveryCurveIsExactAtBothEnds) {
    for (Ease e : kEveryEase) {
        EXPECT_EQ(ease(e, 0), 0) << static_cast<int>(e);
        EXPECT_EQ(ease(e, 1), 1) << static_cast<int>(e);
    }
}

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
    struct Case { Ease e; double t, value; };
    // For Quad, Cubic, Sine and Bounce the InOut value at 0.25 is half the In value at 0.5:
    // QuadInOut gives 0.25 / 2 = 0.125. Back and Elastic do not follow this, so their InOut values
    // stand on their own. Values below 0 or above 1 are the overshoot of those two families.
    const Case cases[] = {
        {Ease::Linear, 0.5, 0.5},          {Ease::QuadIn, 0.5, 0.25},
        {Ease::QuadOut, 0.5, 0.75},        {Ease::QuadInOut, 0.25, 0.125},
        {Ease::CubicIn, 0.5, 0.125},       {Ease::CubicOut, 0.5, 0.875},
        {Ease::CubicInOut, 0.25, 0.0625},  {Ease::SineIn, 0.5, 1 - std::sqrt(0.5)},
        {Ease::SineOut, 0.5, std::sqrt(0.5)}, {Ease::SineInOut, 0.25, (1 - std::sqrt(0.5)) / 2},
        {Ease::BackIn, 0.5, -0.0876975},   {Ease::BackOut, 0.5, 1.0876975},
        {Ease::BackInOut, 0.25, -0.09968184375}, {Ease::BackInOut, 0.75, 1.09968184375},
        {Ease::ElasticIn, 0.5, -0.015625}, {Ease::ElasticOut, 0.5, 1.015625},
        {Ease::ElasticOut, 0.1, 1.25},     {Ease::ElasticInOut, 0.25, 0.011969444423734025},
        {Ease::BounceIn, 0.5, 0.234375},   {Ease::BounceOut, 0.5, 0.765625},
        {Ease::BounceOut, 0.9, 0.988125},  {Ease::BounceInOut, 0.25, 0.1171875},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.e, c.t), c.value, 1e-9) << static_cast<int>(c.e) << " at " << c.t;
}

// An Out curve is its In curve turned around: QuadOut at 0.2 is 1 - 0.8 * 0.8 = 0.36. An InOut
// curve is symmetric about the point (0.5, 0.5). Each entry must keep the order In, Out, InOut,
// since the loop unpacks by position.
TEST(Ease, OutMirrorsInAndInOutIsPointSymmetric) {
    const std::tuple<Ease, Ease, Ease> families[] = {
        {Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut},       {Ease::CubicIn, Ease::CubicOut, Ease::CubicInOut},
        {Ease::SineIn, Ease::SineOut, Ease::SineInOut},       {Ease::BackIn, Ease::BackOut, Ease::BackInOut},
        {Ease::ElasticIn, Ease::ElasticOut, Ease::ElasticInOut}, {Ease::BounceIn, Ease::BounceOut, Ease::BounceInOut},
    };
    for (auto [in, out, inOut] : families)
        for (double t : {0.05, 0.2, 0.37, 0.5, 0.61, 0.9}) {
            EXPECT_NEAR(ease(out, t), 1 - ease(in, 1 - t), 1e-12) << static_cast<int>(out) << " at " << t;
            EXPECT_NEAR(ease(inOut, t), 1 - ease(inOut, 1 - t), 1e-12) << static_cast<int>(inOut) << " at " << t;
        }
}

struct TweenTest : RuntimeFixture {
    Tweens& tweens() { return runtime.tweens(); }
    void frames(int n) { runtime.advanceFrames(n); }
    // Drops the handle; the tween runs on without it. Tests that pause, cancel or query a tween
    // call tweens().to() themselves.
    void to(DisplayObject& target, TweenDef def) { (void)tweens().to(target, std::move(def)); }
    // The text is captured by value because the callback runs frames later, when the parameter is
    // gone.
    std::function<void()> note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

// The landing frame is the end time divided by 41.67 ms, rounded up: 700 ms is 16.8 frames and
// lands on 17, while 900 ms with its delay is 21.6 and lands on 22.
TEST(TweenLanding, EndsExactlyOnTheFirstFrameAtOrAfterTheEndThenCompletes) {
    struct Case { double seconds, delay; Ease ease; double from, to; int landingFrame; };
    const Case cases[] = {
        {0.8, 0, Ease::Linear, 1, 0.1, 20},       // 800 ms falls between frames 19 and 20
        {1.0, 0, Ease::QuadOut, 0.9, 0.3, 24},    // 1000 ms is exactly frame 24
        {0.5, 0, Ease::BackIn, -2, 0.3, 12},
        {0.8, 0.1, Ease::ElasticOut, 7, 0.1, 22}, // begins at 100 ms, ends at 900 ms
        {0.7, 0, Ease::BounceInOut, 1, 0.1, 17},
    };
    for (const Case& c : cases) {
        // A new runtime for each case, so frameCount() starts from zero and can be compared with
        // landingFrame directly.
        Runtime runtime;
        Clip& clip = runtime.stage().add(std::make_unique<Clip>(runtime.systemMovie()));
        int completedAt = 0;
        (void)runtime.tweens().to(clip, {.seconds = c.seconds,
                                         .to = {{Prop::X, c.to}},
                                         .from = {{Prop::X, c.from}},
                                         .ease = c.ease,
                                         .delay = c.delay,
                                         .onComplete = [&] { completedAt = static_cast<int>(runtime.frameCount()); }});
        for (int k = 1; k < c.landingFrame; ++k) {
            runtime.advanceFrames(1);
            // Exact comparison: before its last frame the tween may come close to the target but
            // must not equal it.
            ASSERT_NE(clip.x(), c.to) << c.seconds << " s landed early, frame " << k;
        }
        runtime.advanceFrames(1);
        EXPECT_EQ(clip.x(), c.to) << c.seconds << " s";
        EXPECT_EQ(completedAt, c.landingFrame) << c.seconds << " s";
        EXPECT_EQ(runtime.tweens().count(), 0u);
        // A tween that still held the property would overwrite 42 in one of the next two frames.
        clip.setX(42);
        runtime.advanceFrames(2);
        EXPECT_EQ(clip.x(), 42) << "a finished tween lets go";
    }
}

TEST_F(TweenTest, FollowsTheClockFromTheValueAtItsStartAfterTheDelay) {
    Clip& c = onStage();
    c.setX(20);
    // The delay ends at 500 ms, which is frame 12. After 6 + 5 frames the clock is at 458 ms and x
    // is still the 40 set by hand; at frame 18 it is 40 + 60 * 0.25 = 55.
    to(c, {.seconds = 1, .to = {{Prop::X, 100}}, .ease = Ease::Linear, .delay = 0.5});
    frames(6);
    c.setX(40);  // changed during the delay: the tween starts from here
    frames(5);
    EXPECT_EQ(c.x(), 40);
    frames(7);  // 750 ms: a quarter of the way
    EXPECT_DOUBLE_EQ(c.x(), 55);
    frames(18);  // 1500 ms
    EXPECT_EQ(c.x(), 100);
}

TEST_F(TweenTest, ZeroLengthTweenLandsOnTheNextSample) {
    Clip& c = onStage();
    to(c, {.seconds = 0, .to = {{Prop::Alpha, 0.25}}, .onComplete = note("done")});
    // Even with no length, to() itself changes nothing; value and completion both wait for the
    // next frame.
    EXPECT_EQ(c.alpha(), 1);
    EXPECT_EQ(joined(), "");
    frames(1);
    EXPECT_EQ(c.alpha(), 0.25);
    EXPECT_EQ(joined(), "done");
}

TEST_F(TweenTest, TakeoverOfOnePropertyLeavesTheOthersRunning) {
    Clip& c = onStage();
    TweenHandle older = tweens().to(c, {.seconds = 1, .to = {{Prop::X, 100}, {Prop::Y, 100}}, .ease = Ease::Linear,
                                        .onComplete = note("older")});
    // After 12 frames, 500 ms, x and y are both at 50. The newer tween takes x from there down to
    // 0, while the older one keeps y and still completes at 1000 ms.
    frames(12);
    to(c, {.seconds = 0.5, .to = {{Prop::X, 0}}, .ease = Ease::Linear, .onComplete = note("newer")});
    frames(6);  // 750 ms: the newer tween has x halfway back from 50
    EXPECT_DOUBLE_EQ(c.x(), 25);
    EXPECT_DOUBLE_EQ(c.y(), 75);
    EXPECT_TRUE(older.active());
    frames(6);
    EXPECT_EQ(c.x(), 0);
    EXPECT_EQ(c.y(), 100);
    // Both end on frame 24, and the one that began first completes first.
    EXPECT_EQ(joined(), "older newer");
}

TEST_F(TweenTest, TweenLeftWithNoPropertyEndsWithoutCompletion) {
    Clip& c = onStage();
    TweenHandle older = tweens().to(c, {.seconds = 1, .to = {{Prop::X, 100}}, .onComplete = note("older")});
    frames(3);
    to(c, {.seconds = 1, .to = {{Prop::X, -10}}, .onComplete = note("newer")});
    // Checked before any frame runs: a tween without delay takes the property within to(), and the
    // older one, left with nothing to drive, ends at once.
    EXPECT_FALSE(older.active());
    EXPECT_EQ(tweens().count(), 1u);
    frames(30);
    EXPECT_EQ(c.x(), -10);
    EXPECT_EQ(joined(), "newer");
}

TEST_F(TweenTest, DelayedTweenTakesOverWhenItStartsNotWhenMade) {
    Clip& c = onStage();
    // Made first but starts at 500 ms, so it takes x from a tween that was made after it.
    to(c, {.seconds = 0.5, .to = {{Prop::X, 0}}, .ease = Ease::Linear, .delay = 0.5, .onComplete = note("delayed")});
    to(c, {.seconds = 1, .to = {{Prop::X, 100}, {Prop::Y, 100}}, .ease = Ease::Linear, .onComplete = note("running")});
    frames(6);
    EXPECT_DOUBLE_EQ(c.x(), 25) << "the running tween drives x during the other's delay";
    frames(12);  // 750 ms: the delayed tween is halfway from where x was when it started
    // The start value is what frame 11 left, 100 * 458.33 / 1000 = 45.83, because the running
    // tween no longer writes x in frame 12. Halfway to 0 that is 22.92.
    EXPECT_DOUBLE_EQ(c.x(), 100 * frameTime(11) / 1000 / 2);
    EXPECT_DOUBLE_EQ(c.y(), 75);
    frames(6);
    EXPECT_EQ(c.x(), 0);
    EXPECT_EQ(c.y(), 100);
    // Both finish on frame 24; the order follows when they began, not when they were made.
    EXPECT_EQ(joined(), "running delayed");
}

TEST_F(TweenTest, PauseAndResumeKeepTheRemainingTime) {
    Clip& c = onStage();
    TweenHandle h =
        tweens().to(c, {.seconds = 1, .to = {{Prop::X, 100}}, .ease = Ease::Linear, .onComplete = note("done")});
    frames(6);
    runtime.advance(10);  // paused between frames, at 260 ms: 740 ms remain
    h.pause();
    EXPECT_TRUE(h.paused());
    // The clock moves on to 1260 ms while the tween stands still, and x keeps the 25 of the last
    // frame before the pause. With 740 ms left it ends at 2000 ms, which is frame 48.
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(c.x(), 25);
    h.resume();
    EXPECT_FALSE(h.paused());
    // The clock is 10 ms off the frame grid, so each step advances exactly up to a frame. Frame 42
    // is at 1750 ms: 260 + 490 = 750 ms have been played, which puts x at 75.
    runtime.advance(frameTime(42) - runtime.now());
    EXPECT_DOUBLE_EQ(c.x(), 75);
    runtime.advance(frameTime(47) - runtime.now());
    EXPECT_LT(c.x(), 100);
    EXPECT_EQ(joined(), "");
    runtime.advance(frameTime(48) - runtime.now());
    EXPECT_EQ(c.x(), 100);
    EXPECT_EQ(joined(), "done");
}

TEST_F(TweenTest, CompletionsRunAfterEveryTweenOfTheFrameLandedInTheOrderTheyBegan) {
    Clip& p = onStage();
    Clip& q = onStage();
    Clip& r = onStage();
    // Compares exact end values, so a completion that ran before the other two tweens had landed
    // would log "(early)".
    auto landed = [&] { return p.x() == 1 && q.x() == 2 && r.x() == 3; };
    auto complete = [&](std::string name) {
        return [&, name] { log.push_back(name + (landed() ? "" : "(early)")); };
    };
    // All three end within frame 20 (833 ms); p is made first but begins last.
    to(p, {.seconds = 0.5, .to = {{Prop::X, 1}}, .delay = 0.3, .onComplete = complete("p")});
    to(q, {.seconds = 0.82, .to = {{Prop::X, 2}}, .onComplete = complete("q")});
    to(r, {.seconds = 0.81, .to = {{Prop::X, 3}}, .onComplete = complete("r")});
    frames(19);
    EXPECT_EQ(joined(), "");
    frames(1);
    // The tweens end at 800, 820 and 810 ms, so sorting by end time would give p r q. The order by
    // start is q and r at 0, then p at 300.
    EXPECT_EQ(joined(), "q r p");
}

TEST_F(TweenTest, OwnerThatLeavesTheStageOrTargetThatIsGoneCancels) {
    enum class Owner { Target, Other, Movie };
    enum class Then { TargetLeaves, OtherLeaves, TargetDestroyed };
    struct Case { const char* name; Owner owner; Then then; bool cancelled; };
    const Case cases[] = {
        {"the target owns it and leaves", Owner::Target, Then::TargetLeaves, true},
        {"another clip owns it and leaves", Owner::Other, Then::OtherLeaves, true},
        {"the movie owns it; the target leaves", Owner::Movie, Then::TargetLeaves, false},
        {"the movie owns it; the target is destroyed", Owner::Movie, Then::TargetDestroyed, true},
    };
    for (const Case& k : cases) {
        log.clear();
        Clip& target = onStage();
        Clip& other = onStage();
        // Turns false once the clip is destroyed; the loop tests it before it uses target again.
        Ref<Clip> ref(target);
        // A null owner leaves the tween to its target, which is the default the first case needs.
        const Object* owner = k.owner == Owner::Target ? nullptr
                            : k.owner == Owner::Other  ? static_cast<const Object*>(&other)
                                                       : &movie;
        to(target, {.seconds = 0.5, .to = {{Prop::X, 10}}, .onComplete = note("done"), .owner = owner});
        frames(3);
        double before = target.x();
        // Keeps the removed clip alive, so its x can still be read and it can be put back on the
        // stage.
        std::unique_ptr<DisplayObject> held;
        if (k.then == Then::TargetDestroyed) target.destroy();
        else held = stage().removeChild(k.then == Then::OtherLeaves ? other : target);
        // Counted before another frame runs: the tween ends at the moment its owner leaves or its
        // target dies.
        EXPECT_EQ(tweens().count(), k.cancelled ? 0u : 1u) << k.name;
        frames(20);
        EXPECT_EQ(joined(), k.cancelled ? "" : "done") << k.name;
        // A destroyed target has no x left to compare; the count and the log have already settled
        // that case.
        if (!ref) continue;
        if (k.cancelled) {
            EXPECT_EQ(target.x(), before) << k.name;
            stage().addChild(std::move(held));
            frames(20);
            EXPECT_EQ(target.x(), before) << k.name << ": coming back does not revive it";
        } else {
            // A tween owned by the movie goes on moving a clip that is off the stage, up to its
            // end value.
            EXPECT_EQ(target.x(), 10) << k.name;
        }
    }
}

TEST_F(TweenTest, CompletionThatDestroysTheTargetDropsItsOtherCompletions) {
    Clip& c = onStage();
    Clip& bystander = onStage();
    Ref<Clip> ref(c);
    // Both tweens of c land on frame 12, and this completion runs first and destroys the clip. The
    // completion for y is dropped with its target, while the bystander, which landed in the same
    // frame, still gets its own.
    to(c, {.seconds = 0.5, .to = {{Prop::X, 10}}, .onComplete = [&] {
               log.push_back("x");
               ref->destroy();
           }});
    to(c, {.seconds = 0.5, .to = {{Prop::Y, 10}}, .onComplete = note("y")});
    to(bystander, {.seconds = 0.5, .to = {{Prop::Y, 10}}, .onComplete = note("bystander")});
    frames(12);
    EXPECT_FALSE(ref);
    EXPECT_EQ(joined(), "x bystander");
    EXPECT_EQ(tweens().count(), 0u);
    // Two more frames after the clip is gone, so a tween that still pointed at it would be sampled
    // here.
    frames(2);
}

TEST_F(TweenTest, CompletionCanChainAnotherTweenAndKillALandedOne) {
    Clip& a = onStage();
    Clip& b = onStage();
    // Declared before the callback that captures it by reference; it is assigned below, before the
    // first frame can run that callback.
    TweenHandle bTween;
    to(a, {.seconds = 0.5, .to = {{Prop::X, 10}}, .onComplete = [&] {
               log.push_back("a");
               // b has landed on this frame but its completion is still waiting; cancelling drops
               // the completion and leaves x at 10.
               bTween.cancel();
               to(a, {.seconds = 0, .to = {{Prop::X, 20}}, .onComplete = note("chained")});
           }});
    bTween = tweens().to(b, {.seconds = 0.5, .to = {{Prop::X, 10}}, .onComplete = note("b")});
    frames(12);
    EXPECT_EQ(joined(), "a") << "b landed too, but was killed before its completion ran";
    EXPECT_EQ(a.x(), 10) << "the chained tween waits for the next sample";
    EXPECT_EQ(b.x(), 10);
    frames(1);
    EXPECT_EQ(a.x(), 20);
    EXPECT_EQ(joined(), "a chained");
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTargetWithoutCompletion) {
    Clip& a = onStage();
    Clip& b = onStage();
    to(a, {.seconds = 0.5, .to = {{Prop::X, 10}}, .onComplete = note("a")});
    to(a, {.seconds = 0.5, .to = {{Prop::Y, 10}}, .onComplete = note("a")});
    to(b, {.seconds = 0.5, .to = {{Prop::X, 10}}, .onComplete = note("b")});
    (void)tweens().delayedCall(a, 0.2, note("call"));
    // Stops at 83 ms, before the delayed call is due at 200 ms, so the call is still waiting when
    // the tweens are killed.
    frames(2);
    tweens().killTweensOf(a);
    // Left over are the tween of b and the delayed call. The call is owned by a but tweens none of
    // its properties, so killTweensOf() leaves it alone.
    EXPECT_EQ(tweens().count(), 2u);
    frames(12);
    EXPECT_LT(a.x(), 10);
    EXPECT_EQ(joined(), "call b");
}

TEST_F(TweenTest, FrameTweenStepsAClipThroughRoundedFrames) {
    // Stopped, so the clip's own playback does not add to the frames that the tween sets.
    ClipDef ten{.className = "Ten", .frameCount = 10, .stopped = true};
    Clip& c = stage().add(std::make_unique<Clip>(movie, &ten));
    to(c, {.seconds = 0.9, .to = {{Prop::Frame, 10}}, .ease = Ease::Linear});
    std::string seen;
    // Worked through: at k = 3 the value is 1 + 9 * 125 / 900 = 2.25, which shows frame 2; at k =
    // 4 it is 2.67, which shows 3. From k = 22, 916.7 ms, the tween is over and the clip stays on
    // 10.
    for (int k = 1; k <= 24; ++k) {
        frames(1);
        seen += std::to_string(c.currentFrame()) + " ";
    }
    // Frame k is at k * 41.67 ms: 1 + 9 * elapsed / 900 ms, rounded.
    EXPECT_EQ(seen, "1 2 2 3 3 4 4 4 5 5 6 6 6 7 7 8 8 9 9 9 10 10 10 10 ");
    EXPECT_FALSE(c.isPlaying());
    // Runs the other way, from 10 back to 1; 100 ms end on the third frame, at 125 ms.
    to(c, {.seconds = 0.1, .to = {{Prop::Frame, 1}}});
    frames(3);
    EXPECT_EQ(c.currentFrame(), 1);
}

TEST_F(TweenTest, ListenerRunByAFrameTweenCanStartTweensMidSample) {
    // "a" is present on frames 1 and 2 only, so a jump to frame 3 takes it off the stage and fires
    // the listener in the middle of the sample.
    ClipDef def{.className = "Two", .frameCount = 5, .placed = {{.name = "a", .frames = {1, 2}, .art = RectArt{1, 1}}},
                .stopped = true};
    Clip& c = stage().add(std::make_unique<Clip>(movie, &def));
    Clip& other = onStage();
    DisplayObject& a = *c.childByName("a");
    a.addEventListener(events::kRemovedFromStage, Handler::fn(a, "burst", [&](Event&) {
                           for (int i = 0; i < 64; ++i) to(other, {.seconds = 0, .to = {{Prop::Y, double(i)}}});
                       }));
    // The frame is written before x, so x is written after the listener has grown the tween list.
    to(c, {.seconds = 0.1, .to = {{Prop::Frame, 5}, {Prop::X, 10}}, .ease = Ease::Linear, .onComplete = note("done")});
    // One frame is 41.67 of 100 ms: 1 + 4 * 0.4167 = 2.67 rounds to frame 3, and x is at 4.17.
    frames(1);  // frame 3 of the clip: "a" leaves
    EXPECT_EQ(c.currentFrame(), 3);
    EXPECT_DOUBLE_EQ(c.x(), 10 * frameTime(1) / 100);
    EXPECT_EQ(other.y(), 0) << "tweens made during the sample wait for the next one";
    frames(1);
    // All 64 tweens drive the same y and have no length; the one started last, with 63, wins.
    EXPECT_EQ(other.y(), 63);
    frames(1);
    EXPECT_EQ(c.currentFrame(), 5);
    EXPECT_EQ(c.x(), 10);
    EXPECT_EQ(joined(), "done");
}

TEST_F(TweenTest, SizeAndRotationTweensMoveStraightToTheTarget) {
    struct Case { Prop prop; double start, target, atHalf; };
    const Case cases[] = {
        {Prop::Width, 10, 50, 30},
        {Prop::Height, 20, 10, 15},
        {Prop::Rotation, 170, -170, 0},  // numerically, through 0 rather than across 180
        {Prop::ScaleY, 1, -1, 0},
    };
    for (const Case& k : cases) {
        Clip& c = onStage();
        // The art gives the clip a size of 10 by 20 to begin with, which the width and height
        // cases scale from.
        c.setArt(RectArt{10, 20});
        to(c, {.seconds = 1, .to = {{k.prop, k.target}}, .from = {{k.prop, k.start}}, .ease = Ease::Linear});
        frames(12);
        // Reads back the one property that the case tweens; the same choice is repeated for the
        // end value because the clip has moved on by then.
        double half = k.prop == Prop::Width ? c.width() : k.prop == Prop::Height ? c.height()
                    : k.prop == Prop::Rotation ? c.rotation() : c.scaleY();
        EXPECT_NEAR(half, k.atHalf, 1e-9) << static_cast<int>(k.prop);
        frames(12);
        double end = k.prop == Prop::Width ? c.width() : k.prop == Prop::Height ? c.height()
                   : k.prop == Prop::Rotation ? c.rotation() : c.scaleY();
        EXPECT_NEAR(end, k.target, 1e-9) << static_cast<int>(k.prop);
    }
}

TEST_F(TweenTest, DelayedCallRunsInTheFramePhaseAtOrAfterItsTime) {
    Clip& c = onStage();
    double ranAt = -1;
    TweenHandle call = tweens().delayedCall(c, 0.1, [&] { ranAt = runtime.now(); });
    // The last frame in this span is at 83.33 ms, and the next is frame 3 at 125 ms, where the
    // call finally runs.
    runtime.advance(100);  // due now, but only a frame runs it
    EXPECT_EQ(ranAt, -1);
    frames(1);
    EXPECT_EQ(ranAt, frameTime(3));
    EXPECT_FALSE(call.active());

    TweenHandle paused = tweens().delayedCall(c, 0.1, note("paused"));
    // Paused at 125 ms before any of its 100 ms have passed. Ten frames later it resumes at 541.67
    // and is due at 641.67: frame 15, at 625 ms, is too early and frame 16 runs it.
    paused.pause();
    frames(10);
    paused.resume();
    EXPECT_EQ(tweens().count(), 1u);
    frames(2);
    EXPECT_EQ(joined(), "");
    frames(1);  // 100 ms after it was made, less the ten paused frames
    EXPECT_EQ(joined(), "paused");

    TweenHandle cancelled = tweens().delayedCall(c, 0, note("cancelled"));
    // Cancelled before its first frame, and a second time to show that this is harmless.
    cancelled.cancel();
    cancelled.cancel();
    (void)tweens().delayedCall(c, 0, note("orphaned"));
    // Taking the owner off the stage drops its waiting call at once, as it does for a tween; held
    // keeps the clip alive meanwhile.
    auto held = stage().removeChild(c);
    EXPECT_EQ(tweens().count(), 0u);
    frames(2);
    EXPECT_EQ(joined(), "paused");
}

}  // namespace
}  // namespace rt::test
