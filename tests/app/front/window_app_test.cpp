/*
 * Tests WindowApp from the outside: SDL events go in, and the trace, runtime clock, present count
 * and window pixels are read back. SetUp opens the app; a test then queues events with push() and
 * calls step(), which handles them and returns false once the app has exited. Effects are
 * therefore checked after a step, not right after a push. Stage positions pass through app->view()
 * to become window positions. The trace text is never cleared, so whatever was traced once stays
 * found for the rest of that test.
 */
#include "app/front/window_app.h"

#include <SDL.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/front/overlay_layout.h"
#include "app/front/overlay_painter.h"
#include "runtime/input/pointer.h"

namespace app::front {
namespace {

// The window under SDL's dummy video driver, with the fixture module alone on the stage.
struct WindowAppTest : ::testing::Test {
    // The app is handed a pointer to this stream, so it is declared first and destroyed after app.
    std::ostringstream trace;
    std::unique_ptr<WindowApp> app;

    // The hints must precede SDL_Init, which picks the drivers. A skip or failed assertion here
    // keeps the test body from running, but TearDown still runs, with app then null.
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy video: " << SDL_GetError();
        const char* base = std::getenv("KISSHUB_TEST_TMP");
        // The process id keeps test processes running side by side out of each other's data; tests
        // within one process share the folder.
        auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                   ("window-" + std::to_string(::getpid()));
        auto made = WindowApp::open({.dataDir = dir, .modulesDir = KISSHUB_FIXTURE_MODULES,
                                     .module = "fixture_module", .traceEcho = &trace});
        ASSERT_TRUE(made) << made.error();
        app = std::move(*made);
    }
    // The app goes first, while SDL is still up for whatever its window has to give back.
    void TearDown() override {
        app.reset();
        SDL_Quit();
    }

    bool traced(const std::string& text) const { return trace.str().find(text) != std::string::npos; }
    // Only queues the event. The assertion leaves just this helper, so a failed push marks the
    // test failed without stopping it.
    void push(SDL_Event e) {
        e.window.windowID = app->window().id();  // the same place in every window-bound event
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static SDL_Event key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    }
    static SDL_Event window(uint8_t what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    // `at` is in window coordinates and loses its fraction here, which is why positions mapped
    // back to the stage are compared with a tolerance.
    static SDL_Event button(uint32_t type, rt::Point at, uint32_t ms) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        e.button.timestamp = ms;
        return e;
    }
    // The colour the window shows at a stage point.
    uint32_t shownAt(rt::Point stagePoint) {
        SDL_Surface* s = SDL_GetWindowSurface(SDL_GetWindowFromID(app->window().id()));
        rt::Point w = app->view().toWindow(stagePoint);
        // The pitch is the length of a row in bytes, padding included, so the row is found in
        // bytes and not as width times pixel size.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<int>(w.y) * s->pitch;
        uint32_t px = 0;
        // Copies as many bytes as the surface format has per pixel, so neither the pixel size nor
        // its alignment is assumed.
        std::memcpy(&px, row + static_cast<int>(w.x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
        uint8_t r, g, b;
        SDL_GetRGB(px, s->format, &r, &g, &b);
        // Packed as 0xRRGGBB whatever the surface's own channel order, so tests can compare with
        // plain constants.
        return (uint32_t(r) << 16) | (g << 8) | b;
    }
};

TEST_F(WindowAppTest, StartsDrawsTheStageAndTheCloseButtonExits) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app->step(50));
    EXPECT_TRUE(traced("session start"));
    EXPECT_TRUE(traced("module loaded")) << trace.str();
    // Five steps of 50 ms ask for 250 ms; the bound still holds if one of them leaves the clock
    // alone (200 > 199).
    EXPECT_GT(app->session().runtime().now(), 199.0);
    EXPECT_EQ(shownAt({25, 25}), 0xCCCCCCu);    // the fixture's grey box
    EXPECT_EQ(shownAt({500, 400}), 0xFFFFFFu);  // the bare stage
    push(window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_FALSE(app->step(50));
    EXPECT_TRUE(traced("app exit"));
}

TEST_F(WindowAppTest, AStillScreenIsNotPresentedAgainAndAChangedOneIs) {
    // 110 steps of 100 ms make 11 s, past the slide's end. One long step would not do, since a
    // step counts for at most kMaxStepMs.
    for (int i = 0; i < 110; ++i) ASSERT_TRUE(app->step(100));  // loaded, and its 10 s slide to x = 100 over
    uint64_t settled = app->presentCount();
    ASSERT_GT(settled, 0u);
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(app->step(1000.0 / 24));
    EXPECT_EQ(app->presentCount(), settled);  // frames ran, nothing moved
    rt::DisplayObject* loader = app->session().runtime().stage().childAt(0);
    ASSERT_NE(loader, nullptr);
    // The box seen at x = 25 at the start stands 100 further right after the slide, and this adds
    // 100 more: 225 becomes grey and 125, grey until now, turns white.
    loader->setX(loader->x() + 100);
    ASSERT_TRUE(app->step(50));
    EXPECT_EQ(app->presentCount(), settled + 1);
    EXPECT_EQ(shownAt({225, 25}), 0xCCCCCCu);  // the grey box, moved
    EXPECT_EQ(shownAt({125, 25}), 0xFFFFFFu);
    push(window(SDL_WINDOWEVENT_EXPOSED));  // the window lost its picture: drawn again though nothing changed
    ASSERT_TRUE(app->step(50));
    EXPECT_EQ(app->presentCount(), settled + 2);
}

TEST_F(WindowAppTest, AStalledLoopDoesNotReplayTheStall) {
    ASSERT_TRUE(app->step(5000));
    // Of the 5000 ms only kMaxStepMs reaches the runtime clock; the rest is dropped, not made up
    // later.
    EXPECT_DOUBLE_EQ(app->session().runtime().now(), WindowApp::kMaxStepMs);
}

TEST_F(WindowAppTest, KeysAndFocusBecomeApplicationEvents) {
    push(key(SDLK_m));
    ASSERT_TRUE(app->step(10));
    EXPECT_TRUE(traced("app key menu"));
    push(window(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(app->step(10));
    EXPECT_TRUE(traced("app deactivate"));
    // Has to be checked before focus is gained, because the trace accumulates. The "app
    // deactivate" line does not contain this text.
    EXPECT_FALSE(traced("app activate"));
    push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    ASSERT_TRUE(app->step(10));
    EXPECT_TRUE(traced("app activate"));
    push(key(SDLK_ESCAPE));  // back, and nobody cancels it
    EXPECT_FALSE(app->step(10));
    EXPECT_TRUE(traced("app key back"));
    EXPECT_TRUE(traced("app exit"));
}

TEST_F(WindowAppTest, BackspaceIsBackToo) {
    push(key(SDLK_BACKSPACE));
    EXPECT_FALSE(app->step(10));
    EXPECT_TRUE(traced("app key back"));
}

TEST_F(WindowAppTest, LeftButtonTouchesAtTheMappedStagePoint) {
    ASSERT_TRUE(app->step(10));
    rt::Point at = app->view().toWindow({300, 200});
    push(button(SDL_MOUSEBUTTONDOWN, at, 1000));
    ASSERT_TRUE(app->step(10));
    rt::Pointer& pointer = app->session().runtime().pointer();
    EXPECT_TRUE(pointer.down());
    EXPECT_NEAR(pointer.position().x, 300, 1.5);
    EXPECT_NEAR(pointer.position().y, 200, 1.5);
    push(button(SDL_MOUSEBUTTONUP, at, 1100));
    ASSERT_TRUE(app->step(10));
    EXPECT_FALSE(pointer.down());
}

TEST_F(WindowAppTest, AnOpenAlertIsShownAndTakesTheClicksTheStageWouldGet) {
    rt::Platform& platform = app->session().platform();
    platform.alerts().show("", "Are you sure you want to quit?", {"Yes", {}}, rt::AlertButton{"No", {}});
    ASSERT_TRUE(app->step(10));
    // A local copy of the layout: `alert` and `no` refer into it and still give the old positions
    // after the alert has closed.
    OverlayLayout layout = OverlayLayout::of(platform, app->session().runtime().stage());
    ASSERT_EQ(layout.alerts.size(), 1u);
    const OverlayLayout::Alert& alert = layout.alerts[0];
    const rt::Rect& no = alert.buttons.at(1).box;
    // The shift drops the lowest byte of the fill colour and leaves the 24 bits that shownAt()
    // returns.
    EXPECT_EQ(shownAt({no.x + 4, no.y + no.height / 2}), OverlayPainter::kButtonFill >> 8);
    rt::Pointer& pointer = app->session().runtime().pointer();
    // Ten units up and left of the dialog's corner: a press that misses the dialog must still not
    // reach the stage.
    rt::Point outside = app->view().toWindow({alert.dialog.x - 10, alert.dialog.y - 10});
    push(button(SDL_MOUSEBUTTONDOWN, outside, 1000));
    ASSERT_TRUE(app->step(10));
    EXPECT_FALSE(pointer.down()) << "the stage got the press";
    // This release and the click on "No" are queued together and handled in order by a single
    // step.
    push(button(SDL_MOUSEBUTTONUP, outside, 1100));
    rt::Point onNo = app->view().toWindow({no.x + no.width / 2, no.y + no.height / 2});
    push(button(SDL_MOUSEBUTTONDOWN, onNo, 1200));
    push(button(SDL_MOUSEBUTTONUP, onNo, 1300));
    ASSERT_TRUE(app->step(10));
    EXPECT_TRUE(traced("alert answer label=\"No\"")) << trace.str();
    EXPECT_TRUE(platform.alerts().openAlerts().empty());
    EXPECT_EQ(shownAt({no.x + 4, no.y + no.height / 2}), 0xFFFFFFu) << "the dialog is gone";
    // Same spot as the click on "No", so only the alert's absence can explain the different
    // outcome.
    push(button(SDL_MOUSEBUTTONDOWN, onNo, 1400));
    ASSERT_TRUE(app->step(10));
    EXPECT_TRUE(pointer.down()) << "with the alert gone the stage gets the touch again";
}

}  // namespace
}  // namespace app::front
