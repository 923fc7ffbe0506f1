/*
 * Drives event dispatch through small display trees and compares the log left by the listeners
 * with the expected order. A dispatch passes the ancestors in capture, runs the target's
 * listeners, then climbs back up if the event bubbles. Handlers carry an owner, and when the owner
 * is destroyed its handlers stop running, even in the middle of a dispatch. The later tests cover
 * the added-to-stage and removed-from-stage broadcasts, which reach parents before their children.
 */
#include "runtime/events/event_target.h"

#include "tests/runtime/fixture.h"

namespace rt::test {
namespace {

// A listener object whose members log their name and the phase they ran in.
struct Probe : Clip {
    Probe(Movie& m, std::vector<std::string>& log, std::string tag) : Clip(m), log_(log), tag_(std::move(tag)) {}
    void onEvent(Event& e) {
        static const char* phases[] = {"none", "capture", "target", "bubble"};
        // The table is indexed by the phase's numeric value, so its order has to match the enum's.
        log_.push_back(tag_ + ":" + phases[static_cast<int>(e.phase())]);
    }
    void other() { log_.push_back(tag_ + ":other"); }
    std::vector<std::string>& log_;
    std::string tag_;
};

struct DispatchTest : RuntimeFixture {
    // The parent owns the probe, so the returned reference is good until the probe is destroyed.
    // The tag serves as both log prefix and display name.
    Probe& probe(Container& parent, std::string tag) {
        auto p = std::make_unique<Probe>(movie, log, tag);
        p->setName(tag);
        return parent.add(std::move(p));
    }
};

TEST_F(DispatchTest, CaptureTargetBubbleInTreeOrderAndPlainEventsStayAtTheTarget) {
    Probe& outer = probe(stage(), "outer");
    Probe& inner = probe(outer, "inner");
    for (Probe* p : {&outer, &inner}) {
        p->addEventListener("ping", Handler::bind<&Probe::onEvent>(*p), true);
        // The same handler goes in twice per probe, once for capture and once without, and both
        // registrations count. At the target itself the capture one stays silent, which is why
        // "inner:target" appears once.
        p->addEventListener("ping", Handler::bind<&Probe::onEvent>(*p));
    }
    Event bubbling("ping", true);
    inner.dispatchEvent(bubbling);
    EXPECT_EQ(joined(), "outer:capture inner:target outer:bubble");
    log.clear();
    // Without the bubble flag only the way back up is dropped: the capture listener on the parent
    // still hears the event.
    Event plain("ping");
    inner.dispatchEvent(plain);
    EXPECT_EQ(joined(), "outer:capture inner:target");
}

TEST_F(DispatchTest, IdentityIsHandlerPlusCaptureFlag) {
    Probe& p = probe(stage(), "p");
    auto h = Handler::bind<&Probe::onEvent>(p);
    p.addEventListener("ping", h);
    p.addEventListener("ping", h);  // same listener: once
    p.addEventListener("ping", Handler::bind<&Probe::other>(p));
    p.removeEventListener("ping", h, true);  // not there as capture: nothing
    Event e("ping");
    p.dispatchEvent(e);
    EXPECT_EQ(joined(), "p:target p:other");
    log.clear();
    p.removeEventListener("ping", h);
    p.dispatchEvent(e);
    EXPECT_EQ(joined(), "p:other");
    // Two separate lambdas compare equal here because a handler made by fn() is identified by its
    // owner and name, not by its code. Two different listeners on one owner therefore need
    // different names.
    EXPECT_EQ(Handler::fn(p, "a", [](Event&) {}), Handler::fn(p, "a", [](Event&) {}));
    EXPECT_FALSE(Handler::fn(p, "a", [](Event&) {}) == Handler::fn(p, "b", [](Event&) {}));
}

TEST_F(DispatchTest, RemovalDuringDispatchTakesEffectAtOnceAndAddsWaitForTheNextDispatch) {
    Probe& p = probe(stage(), "p");
    auto late = Handler::fn(p, "late", [&](Event&) { log.push_back("late"); });
    auto second = Handler::fn(p, "second", [&](Event&) { log.push_back("second"); });
    p.addEventListener("ping", Handler::fn(p, "first", [&](Event&) {
        log.push_back("first");
        // "second" is registered and next in line when "first" removes it, so a dispatch that ran
        // from an untouched copy of the list would still log it.
        p.removeEventListener("ping", second);
        p.addEventListener("ping", late);
    }));
    p.addEventListener("ping", second);
    Event e("ping");
    p.dispatchEvent(e);
    EXPECT_EQ(joined(), "first");
    log.clear();
    // "first" runs again and adds "late" once more, but that is the same owner and name, so it is
    // still logged once.
    p.dispatchEvent(e);
    EXPECT_EQ(joined(), "first late");
}

TEST_F(DispatchTest, AListenerRemovedAndAddedAgainDuringADispatchWaitsForTheNextOne) {
    Probe& p = probe(stage(), "p");
    auto second = Handler::fn(p, "second", [&](Event&) { log.push_back("second"); });
    bool readd = true;
    p.addEventListener("ping", Handler::fn(p, "first", [&](Event&) {
        log.push_back("first");
        // exchange() returns the old flag and clears it, so the remove and add happen in the first
        // dispatch only. Repeating them would push "second" back in every dispatch and it would
        // never run.
        if (!std::exchange(readd, false)) return;
        p.removeEventListener("ping", second);
        p.addEventListener("ping", second);
    }));
    p.addEventListener("ping", second);
    Event e("ping");
    p.dispatchEvent(e);
    EXPECT_EQ(joined(), "first");
    log.clear();
    p.dispatchEvent(e);
    EXPECT_EQ(joined(), "first second");
}

TEST_F(DispatchTest, ListenersOfObjectsThatAreGoneLeaveTheStageAtOnce) {
    Probe& shown = probe(stage(), "shown");
    stage().addEventListener("ping", Handler::bind<&Probe::onEvent>(shown));
    // The check sits inside enter() so that the listener has to be gone as soon as destroy()
    // returns, not after some cleanup when the outermost call ends.
    runtime.enter([&] {
        shown.destroy();
        EXPECT_FALSE(stage().hasEventListener("ping")) << "inside the callback that destroyed it";
    });
    auto plain = std::make_unique<Probe>(movie, log, "plain");  // never on the stage, deleted outright
    stage().addEventListener("pong", Handler::bind<&Probe::onEvent>(*plain));
    EXPECT_TRUE(stage().hasEventListener("pong"));
    // Here the owner goes through its destructor alone, with no destroy() and no tree involved,
    // and the stage must still drop the handler that points at it.
    plain.reset();
    EXPECT_FALSE(stage().hasEventListener("pong"));
    Event e("pong");
    stage().dispatchEvent(e);
    EXPECT_EQ(joined(), "");
}

TEST_F(DispatchTest, ListenerWhoseOwnerDiesMidDispatchDoesNotRun) {
    Probe& target = probe(stage(), "target");
    Probe& victim = probe(stage(), "victim");
    // The killer is registered before the victim's handler on the same target, so the victim is
    // destroyed while its handler is still due in the running dispatch.
    target.addEventListener("ping", Handler::fn(target, "killer", [&](Event&) { victim.destroy(); }));
    target.addEventListener("ping", Handler::bind<&Probe::onEvent>(victim));
    Event e("ping");
    runtime.enter([&] { target.dispatchEvent(e); });
    EXPECT_EQ(joined(), "");
}

TEST_F(DispatchTest, StopPropagationFinishesTheCurrentTargetStopImmediateDoesNot) {
    Probe& outer = probe(stage(), "outer");
    Probe& inner = probe(outer, "inner");
    // This listener would log "outer:bubble" if either kind of stop let the event climb to the
    // parent.
    outer.addEventListener("ping", Handler::bind<&Probe::onEvent>(outer));
    for (bool immediate : {false, true}) {
        log.clear();
        // The "stop" handler of the second round has the same owner and name as the first one, so
        // the old one must go before the new one, with its own value of immediate, can be added.
        inner.removeAllListeners();
        inner.addEventListener("ping", Handler::fn(inner, "stop", [&, immediate](Event& e) {
            immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        }));
        inner.addEventListener("ping", Handler::bind<&Probe::onEvent>(inner));
        Event e("ping", true);
        inner.dispatchEvent(e);
        EXPECT_EQ(joined(), immediate ? "" : "inner:target") << immediate;
    }
}

TEST_F(DispatchTest, CancelPreventsTheDefaultOnlyOfCancelableEvents) {
    Probe& p = probe(stage(), "p");
    p.addEventListener("key", Handler::fn(p, "cancel", [](Event& e) { e.preventDefault(); }));
    // The flags after the type are bubbles and cancelable. dispatchEvent() returns false when the
    // default was prevented, and preventDefault() has no effect on the plain event.
    Event cancelable("key", false, true), plain("key");
    EXPECT_FALSE(p.dispatchEvent(cancelable));
    EXPECT_TRUE(p.dispatchEvent(plain));
}

TEST_F(DispatchTest, StageBroadcastsReachEveryDescendantInsideTheCall) {
    auto outer = std::make_unique<Probe>(movie, log, "outer");
    // The inner probe joins its parent while both are off the stage; the broadcasts are due when
    // the parent itself is added.
    Probe& inner = probe(*outer, "inner");
    for (Probe* p : {outer.get(), &inner}) {
        p->addEventListener(events::kAddedToStage, Handler::fn(*p, "in", [&, p](Event&) { log.push_back(p->tag_ + "+" + (p->stage() ? "s" : "-")); }));
        p->addEventListener(events::kRemovedFromStage, Handler::fn(*p, "out", [&, p](Event&) { log.push_back(p->tag_ + "-" + (p->stage() ? "s" : "-")); }));
    }
    Probe& o = stage().add(std::move(outer));
    EXPECT_EQ(joined(), "outer+s inner+s");
    log.clear();
    // Holding the returned object keeps the removed tree alive, so inner can still be asked below
    // whether it is on the stage.
    auto back = stage().removeChild(o);
    EXPECT_EQ(joined(), "outer-s inner-s") << "removed-from-stage runs while still on the stage";
    EXPECT_FALSE(inner.onStage());
}

TEST_F(DispatchTest, BroadcastsReachListenersAddedOnTheWayAndCaptureListenersAbove) {
    // Only the stage listens (in capture) and the top adds a listener to a silent descendant as it
    // hears its own broadcast: both run, for every object, in tree order.
    auto top = std::make_unique<Probe>(movie, log, "top");
    Probe& mid = probe(*top, "mid");
    Probe& leaf = probe(mid, "leaf");
    stage().addEventListener(events::kAddedToStage, Handler::fn(stage(), "seen", [&](Event& e) {
                                 // The cast holds because this test puts nothing but probes on the
                                 // stage.
                                 log.push_back("stage<" + static_cast<Probe*>(e.target())->tag_);
                             }), true);
    top->addEventListener(events::kAddedToStage, Handler::fn(*top, "adds", [&](Event&) {
        // The leaf has no listener of its own when the broadcast starts. Collecting the listening
        // objects up front would miss it, so listeners have to be looked up as each object's turn
        // comes.
        leaf.addEventListener(events::kAddedToStage, Handler::bind<&Probe::onEvent>(leaf));
    }));
    stage().add(std::move(top));
    EXPECT_EQ(joined(), "stage<top stage<mid stage<leaf leaf:target");
    log.clear();
    probe(stage(), "lone");
    EXPECT_EQ(joined(), "stage<lone") << "silent itself, heard from above";
}

}  // namespace
}  // namespace rt::test

namespace rt::test {
namespace {

TEST_F(DispatchTest, RemovingAnObjectFromItsOwnRemovedFromStageListenerRunsTheBroadcastOnce) {
    Probe& outer = probe(stage(), "outer");
    Probe& inner = probe(outer, "inner");
    for (Probe* p : {&outer, &inner})
        p->addEventListener(events::kRemovedFromStage, Handler::fn(*p, "bye", [this, p](Event&) {
            log.push_back(p->tag_);
            // Each probe destroys itself while its own removal is being announced. The nested
            // destroy() must not announce it again, or the log would repeat a name or the calls
            // would recurse.
            p->destroy();
        }));
    runtime.enter([&] { outer.destroy(); });
    EXPECT_EQ(joined(), "outer inner");
    EXPECT_EQ(stage().numChildren(), 0);
}

}  // namespace
}  // namespace rt::test
