/*
 * Feeds presses, releases and swipes into the runtime's pointer at stage points and checks which
 * object each event targets. Hit testing picks the target, the event then bubbles, and listeners
 * log the tag they were given, the type, the target's name and the local x. A click needs press
 * and release to resolve to the same target; otherwise the pressed object hears a release outside.
 * The parts tests show when a shape inside a clip counts as the clip.
 */
#include "runtime/input/pointer.h"

#include "tests/runtime/fixture.h"

namespace rt::test {
namespace {

struct PointerTest : RuntimeFixture {
    void listen(DisplayObject& o, const std::string& tag) {
        for (auto type : {events::kMouseDown, events::kMouseUp, events::kClick, events::kReleaseOutside}) {
            o.addEventListener(type, Handler::fn(o, std::string(type), [this, tag](Event& e) {
                auto& p = static_cast<PointerEvent&>(e);
                auto* target = static_cast<DisplayObject*>(e.target());
                // The tag tells who listened and the name who was hit, so a bubbled event shows
                // both. The local point is cut to whole numbers to keep the log exact.
                log.push_back(tag + ":" + e.type() + ":" + target->name() + "@" + std::to_string(int(p.local.x)));
            }));
        }
    }
};

TEST_F(PointerTest, PressReleaseClickBubbleToTheStageWithLocalPoints) {
    Clip& button = named(stage(), "button", RectArt{100, 40});
    button.setX(50);
    listen(button, "b");
    listen(stage(), "s");
    runtime.pointer().press({60, 10});
    runtime.pointer().release({70, 10});
    // Local x is relative to the target, not the listener: 60 - 50 = 10 on press and 70 - 50 = 20
    // on release, and the stage's listener sees the same values.
    EXPECT_EQ(joined(), "b:mouseDown:button@10 s:mouseDown:button@10 b:mouseUp:button@20 s:mouseUp:button@20 "
                        "b:click:button@20 s:click:button@20");
}

TEST_F(PointerTest, ReleaseElsewhereGoesToThatObjectAndTheReleaseOutsideToThePressed) {
    Clip& a = named(stage(), "a", RectArt{10, 10});
    Clip& b = named(stage(), "b", RectArt{10, 10});
    b.setX(20);
    listen(a, "a");
    listen(b, "b");
    runtime.pointer().press({5, 5});
    runtime.pointer().release({25, 5});
    // The release is measured from whichever object receives it: 25 - 20 = 5 for b, but 25 for a,
    // which sits at 0. No click follows.
    EXPECT_EQ(joined(), "a:mouseDown:a@5 b:mouseUp:b@5 a:releaseOutside:a@25");
}

// "Screen" places the button class "tut_Next" (a face and a label), a button drawn as one named
// shape and an unnamed backdrop shape.
struct PartsTest : PointerTest {
    Clip& screen() {
        movie.library().add({.className = "tut_Next",
                             .placed = {{.name = "face", .art = RoundRect{.width = 100, .height = 40}},
                                        {.name = "label", .x = 10, .y = 10, .art = TextArt{.width = 80, .height = 20}}}});
        movie.library().add({.className = "Screen",
                             .placed = {{.x = 0, .y = 100, .art = RectArt{300, 100}},
                                        {.name = "tut_Next", .className = "tut_Next"},
                                        {.name = "tap_btn", .x = 200, .art = RectArt{50, 50}}}});
        Clip& s = stage().add(movie.library().make("Screen"));
        s.setName("screen");
        return s;
    }
    // Gives "-" when nothing is hit. hitTarget() returns null there, while a press on empty space
    // is dispatched to the stage.
    std::string targetAt(Point p) {
        DisplayObject* t = stage().hitTarget(p);
        return t ? t->name() : "-";
    }
};

TEST_F(PartsTest, PartsOfAClipsLookAreNeverTheTargetSoPressAndReleaseOnTwoPartsClickTheButton) {
    Clip& s = screen();
    listen(stage(), "s");
    runtime.pointer().press({5, 5});     // the face
    runtime.pointer().release({50, 20});  // the label
    EXPECT_EQ(joined(), "s:mouseDown:tut_Next@5 s:mouseUp:tut_Next@50 s:click:tut_Next@50");
    struct Case { Point at; const char* target; };
    // tap_btn covers x 200 to 250 and y 0 to 50, the backdrop starts at y 100, and (150, 20) lies
    // between the shapes.
    for (auto [at, target] : {Case{{220, 20}, "tap_btn"}, Case{{150, 150}, "screen"}, Case{{150, 20}, "-"}})
        EXPECT_EQ(targetAt(at), target) << at.x << "," << at.y;
    s.find("tap_btn")->setMouseEnabled(false);
    EXPECT_EQ(targetAt({220, 20}), "screen") << "turned off by code, its shape counts as the screen's";
    DisplayObject& face = *s.find("tut_Next.face");
    // The empty body is enough: having a listener is what turns the face into a target.
    face.addEventListener(events::kClick, Handler::fn(face, "own", [](Event&) {}));
    EXPECT_EQ(targetAt({5, 5}), "face") << "a part that code listens on takes presses of its own";
    EXPECT_EQ(targetAt({50, 20}), "face") << "the label takes none and lets the face below take it";
}

TEST_F(PointerTest, PressOnEmptySpaceTargetsTheStageAndSwipesCarryDirections) {
    listen(stage(), "s");
    int dx = 0, dy = 0;
    stage().addEventListener(events::kSwipe, Handler::fn(stage(), "sw", [&](Event& e) {
        auto& s = static_cast<SwipeEvent&>(e);
        dx = s.offsetX;
        dy = s.offsetY;
    }));
    runtime.pointer().press({300, 300});
    runtime.pointer().swipe(0, -1, {300, 300});
    EXPECT_EQ(joined(), "s:mouseDown:stage@300");
    EXPECT_EQ(dy, 0) << "in touch-point mode no swipe arrives";
    // The same swipe is repeated after the switch, so the input mode alone decides whether it is
    // delivered.
    stage().inputMode = InputMode::Gesture;
    runtime.pointer().swipe(0, -1, {300, 300});
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, -1);
}

}  // namespace
}  // namespace rt::test
