/*
 * Pins down when timers, frames, enter-frame listeners and frame scripts run, and in which order.
 * The clock is moved by hand with advance(ms) or advanceFrames(n), so nothing waits and the times
 * are exact. Callbacks append words to the fixture's log, and joined() turns them into one string
 * that shows order and, through note(), time. Handles and timers stay in local variables so that
 * the tests can cancel or query them.
 */
#include "runtime/time/scheduler.h"

#include "runtime/time/timer.h"
#include "tests/runtime/fixture.h"

namespace rt::test {
namespace {

struct TimeTest : RuntimeFixture {
    Scheduler& s() { return runtime.scheduler(); }
    // %g prints six significant digits, so the frame at 41.666... ms reads "@41.6667". snprintf
    // cuts text that would pass 64 bytes instead of overrunning the buffer.
    void note(const std::string& what) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s@%g", what.c_str(), runtime.now());
        log.push_back(buf);
    }
};

TEST_F(TimeTest, FramesFallAtMultiplesOfTheRateAndTimersDueAtAFrameRunFirst) {
    Clip& c = onStage();
    c.addEventListener(events::kEnterFrame, Handler::fn(c, "f", [&](Event&) { note("frame"); }));
    [[maybe_unused]] auto a = s().callLater(movie, 125, [&] { note("timer"); });  // 125 ms = frame 3 at 24 fps
    [[maybe_unused]] auto b = s().callLater(movie, 50, [&] { note("early"); });
    // At 24 fps frames fall at 41.67, 83.33 and 125 ms. The timer for 125 was set before the clock
    // moved and shares its time with frame 3, which shows that the timer goes first. The clock
    // stops at 130, so the 1000 ms call made below is due at 1130.
    runtime.advance(130);
    EXPECT_EQ(joined(), "frame@41.6667 early@50 frame@83.3333 timer@125 frame@125");
    log.clear();
    stage().setFrameRate(0);
    [[maybe_unused]] auto later = s().callLater(movie, 1000, [&] { note("still"); });
    runtime.advance(2000);
    EXPECT_EQ(joined(), "still@1130") << "a rate of 0 stops frames, not timers";
}

TEST_F(TimeTest, EqualDueTimesRunInTheOrderTheyWereStartedOrRestarted) {
    [[maybe_unused]] auto a = s().every(movie, 100, [&] { log.push_back("a"); });
    [[maybe_unused]] auto b = s().every(movie, 100, [&] { log.push_back("b"); });
    [[maybe_unused]] auto c = s().callLater(movie, 200, [&] { log.push_back("c"); });
    // At 100 a and b run and are armed again for 200, behind c, which has waited for 200 since the
    // start; at 200 the order is therefore c, a, b.
    runtime.advance(200);
    EXPECT_EQ(joined(), "a b c a b") << "c was started before a and b re-armed for 200";
    log.clear();
    b.cancel();
    // Cancelling twice must do no harm, and a is not disturbed by it.
    b.cancel();
    runtime.advance(100);
    EXPECT_EQ(joined(), "a");
    EXPECT_FALSE(b.active());
}

TEST_F(TimeTest, TimerCountsRepeatsAndCompletesAndItsCountCanBeRaisedWhileRunning) {
    Timer t(movie, 100, 2);
    t.addEventListener(events::kTimer, Handler::fn(movie, "tick", [&](Event&) {
        note("tick" + std::to_string(t.currentCount()));
        // Raising the count from 2 to 3 during tick 1 moves the end to 300 ms. The completion
        // follows the last tick at the same time, not one interval later.
        if (t.currentCount() == 1) t.setRepeatCount(3);
    }));
    t.addEventListener(events::kTimerComplete, Handler::fn(movie, "done", [&](Event&) { note("done"); }));
    t.start();
    runtime.advance(1000);
    EXPECT_EQ(joined(), "tick1@100 tick2@200 tick3@300 done@300");
    EXPECT_FALSE(t.running());
    // reset() takes the count back to 0, so the first tick after the restart reads 1 and not 4.
    t.reset();
    t.start();
    runtime.advance(100);
    EXPECT_EQ(t.currentCount(), 1);
}

TEST_F(TimeTest, ListenersOfTheLastTickDecideWhetherTheTimerCompletes) {
    Timer raised(movie, 100, 2);
    raised.addEventListener(events::kTimer, Handler::fn(movie, "tick", [&](Event&) {
        note("r" + std::to_string(raised.currentCount()));
        // The count is compared with the limit after the listeners have run; raising it to 4
        // during tick 2 therefore keeps the timer going to 400 ms.
        if (raised.currentCount() == 2) raised.setRepeatCount(4);
    }));
    raised.addEventListener(events::kTimerComplete, Handler::fn(movie, "done", [&](Event&) { note("rdone"); }));
    raised.start();
    runtime.advance(1000);
    EXPECT_EQ(joined(), "r1@100 r2@200 r3@300 r4@400 rdone@400") << "raised on what was its last tick";
    log.clear();

    Timer cycled(movie, 100, 2);
    int rounds = 0;
    cycled.addEventListener(events::kTimer, Handler::fn(movie, "tick", [&](Event&) {
        note("c" + std::to_string(cycled.currentCount()));
        // rounds goes up only on a second tick, because && skips it otherwise. It reaches 1 and 2
        // in the first two rounds, which start over, and 3 in the last one, which is left to
        // complete. The clock already stands at 1000, hence the first tick at 1100.
        if (cycled.currentCount() == 2 && ++rounds < 3) {
            cycled.reset();
            cycled.start();
        }
    }));
    cycled.addEventListener(events::kTimerComplete, Handler::fn(movie, "done", [&](Event&) { note("cdone"); }));
    cycled.start();
    runtime.advance(1000);
    EXPECT_EQ(joined(), "c1@1100 c2@1200 c1@1300 c2@1400 c1@1500 c2@1600 cdone@1600")
        << "a reset and start in the last tick's listener begins a new round, without a complete";
    EXPECT_FALSE(cycled.running());
}

TEST_F(TimeTest, WorkOwnedByADisplayObjectEndsWhenItLeavesTheStageOrDies) {
    Clip& holder = onStage();
    Clip& owner = named(holder, "owner");
    Clip off(movie);  // never on the stage: its work is not cancelled
    // The timer belongs to the clip while its listener belongs to the movie, so a silent log shows
    // that the timer's own owner decides.
    Timer timer(owner, 100);
    timer.addEventListener(events::kTimer, Handler::fn(movie, "t", [&](Event&) { log.push_back("timer"); }));
    timer.start();
    [[maybe_unused]] auto later = s().callLater(owner, 100, [&] { log.push_back("later"); });
    [[maybe_unused]] auto offLater = s().callLater(off, 100, [&] { log.push_back("off"); });
    owner.addEventListener(events::kEnterFrame, Handler::fn(owner, "ef", [&](Event&) { log.push_back("frame"); }));
    off.addEventListener(events::kEnterFrame, Handler::fn(off, "ef", [&](Event&) { log.push_back("off-frame"); }));
    // The returned pointer keeps the clip alive, so the references to it stay valid until it is
    // added again.
    auto back = holder.removeChild(owner);
    holder.addChild(std::move(back));  // re-added: what it owned stays cancelled
    // Covers the frames at 41.67 and 83.33 ms as well as the timers due at 100, so any enter-frame
    // listener still in force would have logged.
    runtime.advance(100);
    EXPECT_EQ(joined(), "off") << "off-stage objects get no enter-frame, but keep their timers";
    EXPECT_FALSE(timer.running());
    EXPECT_FALSE(later.active());
}

TEST_F(TimeTest, EnterFrameListenersRunInOrderAddedAndOneAddedDuringTheStepWaits) {
    Clip& c = onStage();
    auto second = Handler::fn(c, "second", [&](Event&) { log.push_back("second"); });
    // In frame 1 the listener adds second while the step is under way, so only "first" is logged;
    // in frame 2 second is already on the list and runs after it.
    c.addEventListener(events::kEnterFrame, Handler::fn(c, "first", [&](Event&) {
        log.push_back("first");
        c.addEventListener(events::kEnterFrame, second);
    }));
    runtime.advanceFrames(1);
    EXPECT_EQ(joined(), "first");
    runtime.advanceFrames(1);
    EXPECT_EQ(joined(), "first first second");
}

TEST_F(TimeTest, FramePhaseOrderIsAdvanceEnterFrameScriptsThenQueue) {
    ClipDef def{.className = "Two", .frameCount = 2};
    movie.library().add(def);
    Clip& c = stage().add(movie.library().make("Two"));
    Clip& other = stage().add(movie.library().make("Two"));
    // Stopped on frame 1, so only the jump made by the other clip's script can bring it to frame
    // 2.
    other.stop();
    runtime.drainScripts();
    c.addFrameScript(2, [&] {
        log.push_back("script" + std::to_string(c.currentFrame()));
        // Sends other to frame 2 while the frame's scripts are running. Its script goes to the
        // queue and still runs within the same step, after this one.
        other.gotoAndStop(2);
    });
    other.addFrameScript(2, [&] { log.push_back("queued"); });
    c.addEventListener(events::kEnterFrame, Handler::fn(c, "ef", [&](Event&) { log.push_back("enter" + std::to_string(c.currentFrame())); }));
    runtime.advanceFrames(1);
    EXPECT_EQ(joined(), "enter2 script2 queued");
}

TEST_F(TimeTest, FixedRandomValuesRepeatTheLast) {
    // Set on the runtime and read through the movie, which draws from the same source. below(8)
    // turns 0.25 into 0.25 * 8 = 2, and the next call gets 0.25 again because the list is used up.
    // Seeding ends the fixed values.
    runtime.random().setFixed({0.5, 0.25});
    EXPECT_EQ(movie.random().next(), 0.5);
    EXPECT_EQ(movie.random().below(8), 2);
    EXPECT_EQ(movie.random().next(), 0.25);
    runtime.random().seed(7);
    Random again(7);
    EXPECT_EQ(runtime.random().next(), again.next());
}

}  // namespace
}  // namespace rt::test

namespace rt::test {
namespace {

TEST_F(TimeTest, ATimerDeletedByItsOwnListenerStopsCleanly) {
    auto timer = std::make_unique<Timer>(movie, 10, 3);
    // reset() here is the unique_ptr's and destroys the Timer while it is still calling its
    // listeners. The second listener must not run afterwards, nor may the two repeats that were
    // left.
    timer->addEventListener(events::kTimer, Handler::fn(movie, "drop", [&](Event&) { timer.reset(); }));
    timer->addEventListener(events::kTimer, Handler::fn(movie, "never", [&](Event&) { log.push_back("after"); }));
    timer->start();
    runtime.advance(100);
    EXPECT_EQ(timer, nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace rt::test
