/*
 * Runs a session inside an SDL window: input goes in, time advances, sound is submitted and a
 * picture is drawn when something may have changed. run() repeats step() and sleeps in between;
 * step() handles pending events, advances the runtime and calls draw() if dirty_ is set. Mouse
 * events go to the overlays first and otherwise through the touch logic to the runtime's pointer.
 * dirty_ asks for a look at the scene, while forced_ demands a new presentation even if the scene
 * is unchanged.
 */
#include "app/front/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/front/scene_signature.h"
#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"

namespace app {

namespace {

// A variable set to an empty string counts as not set.
bool set(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

SessionOptions windowed(SessionOptions options) {
    options.headless = false;
    return options;
}

}  // namespace

int runWindow(const SessionOptions& options, HubFactory hub) {
    // Pictures are drawn in memory and copied to the window: its surface needs no GL stack (most of
    // the window's memory on a machine without a GPU). SDL_FRAMEBUFFER_ACCELERATION in the
    // environment still decides, as SDL's own variables do.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A driver named outside (offscreen, dummy) needs no display variable.
    if ((!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "kisshub: no display found; use --headless\n";
        return 1;
    }
    // The inner scope destroys the app and its window before SDL_Quit() shuts video down.
    int code = 0;
    {
        auto app = front::WindowApp::open(options, std::move(hub));
        if (app) (*app)->run();
        else {
            std::cerr << "kisshub: " << app.error() << "\n";
            code = 1;
        }
    }
    SDL_Quit();
    return code;
}

namespace front {

rt::Result<std::unique_ptr<WindowApp>> WindowApp::open(const SessionOptions& options, HubFactory hub) {
    // The session comes first because the window takes its size from the session's stage.
    auto session = std::make_unique<Session>(windowed(options), std::move(hub));
    const rt::Stage& stage = session->runtime().stage();
    auto window = Window::open("kisshub", static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()));
    if (!window) return rt::fail(window.error());
    return std::make_unique<WindowApp>(std::move(*window), std::move(session));
}

WindowApp::WindowApp(std::unique_ptr<Window> window, std::unique_ptr<Session> session)
    : window_(std::move(window)), session_(std::move(session)) {
    // Missing text is reported but does not stop the app.
    if (!text_.ready()) std::cerr << "kisshub: " << text_.error() << "; text is not drawn\n";
    rt::Runtime& runtime = session_->runtime();
    // A redraw request only sets a flag, so any number of them between two steps costs one draw.
    // The callback holds this, so the object must stay at its address.
    runtime.setRenderer([this] { dirty_ = true; });
    session_->platform().application().useSystemOpener(true);
    // The view is set before the session starts, so points can be converted from the beginning.
    updateView();
    session_->start();
}

bool WindowApp::step(double elapsedMs) {
    rt::Application& application = session_->platform().application();
    SDL_Event event;
    while (!application.exitRequested() && SDL_PollEvent(&event)) handle(event);
    // Exit is checked after the events and again after advancing, since both can request it;
    // nothing is drawn once it is requested.
    if (application.exitRequested()) return false;
    rt::Runtime& runtime = session_->runtime();
    // After a stall, time beyond kMaxStepMs is dropped, not caught up.
    runtime.advance(std::clamp(elapsedMs, 0.0, kMaxStepMs));
    audio_.submit(ToneMixer::voicesOf(runtime.mixer()));
    if (application.exitRequested()) return false;
    if (dirty_) draw();
    return true;
}

void WindowApp::run() {
    // Milliseconds per counter tick.
    const double tick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    while (true) {
        uint64_t now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) * tick;
        last = now;
        if (!step(elapsed)) return;
        rt::Runtime& runtime = session_->runtime();
        // Sleep until the next frame, but wake for input and for timers that fall between frames.
        double wait = std::clamp(runtime.nextFrameTime() - runtime.now(), 1.0, 16.0);
        // With a null event SDL leaves the event in the queue, where the next step() polls it. The
        // wait is at least 1 ms, so a frame already due does not make the loop spin.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    }
}

void WindowApp::handle(const SDL_Event& event) {
    rt::Application& application = session_->platform().application();
    switch (event.type) {
        case SDL_QUIT:
            application.exit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: application.exit(); break;
                // The active() checks keep a repeated focus event from deactivating or activating
                // twice.
                case SDL_WINDOWEVENT_FOCUS_LOST: if (application.active()) application.deactivate(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: if (!application.active()) application.activate(); break;
                // A new size invalidates both the letterbox mapping and the window's surface, so
                // the picture must be presented even if the scene's digest is equal.
                case SDL_WINDOWEVENT_SIZE_CHANGED: updateView(); dirty_ = forced_ = true; break;
                case SDL_WINDOWEVENT_EXPOSED: dirty_ = forced_ = true; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN: {
            // A held key counts as one press.
            if (event.key.repeat) break;
            SDL_Keycode k = event.key.keysym.sym;
            // Escape and Backspace are Back; any other key is reported as Menu, along with its SDL
            // name.
            rt::Key key = (k == SDLK_ESCAPE || k == SDLK_BACKSPACE) ? rt::Key::Back : rt::Key::Menu;
            application.keyDown(key, SDL_GetKeyName(k));
            dirty_ = true;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                mouseDown({double(event.button.x), double(event.button.y)}, event.button.timestamp);
            break;
        case SDL_MOUSEMOTION:
            mouseMove({double(event.motion.x), double(event.motion.y)}, event.motion.timestamp);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                mouseUp({double(event.button.x), double(event.button.y)}, event.button.timestamp);
            break;
        default:
            break;
    }
}

void WindowApp::mouseDown(rt::Point window, double ms) {
    // The overlays get the first chance at a press, but not while a stage touch is held. Each
    // press thus belongs to one side until its release.
    if (!touch_.held() && overlays_.press(view_.toStage(window))) {
        dirty_ = true;
        return;
    }
    touch(touch_.press(window, ms));
}

void WindowApp::mouseMove(rt::Point window, double ms) {
    // While an overlay holds the press, the stage sees no movement.
    if (overlays_.held()) return;
    touch(touch_.move(window, ms));
}

void WindowApp::mouseUp(rt::Point window, double ms) {
    // If the overlays did not take this release it goes on to touch_, which ignores it when no
    // touch is held.
    if (overlays_.release(view_.toStage(window))) {
        dirty_ = true;
        return;
    }
    touch(touch_.release(window, ms));
}

void WindowApp::touch(const std::vector<TouchInput::Call>& calls) {
    rt::Pointer& pointer = session_->runtime().pointer();
    for (const TouchInput::Call& c : calls) {
        switch (c.kind) {
            case TouchInput::Call::Kind::Press: pointer.press(c.at); break;
            case TouchInput::Call::Kind::Move: pointer.move(c.at); break;
            case TouchInput::Call::Kind::Release: pointer.release(c.at); break;
            case TouchInput::Call::Kind::Swipe: pointer.swipe(c.offsetX, c.offsetY, c.at); break;
        }
        // Hovering yields no calls, so moving the mouse with no button held does not cause a
        // redraw.
        dirty_ = true;
    }
}

void WindowApp::updateView() {
    const rt::Stage& stage = session_->runtime().stage();
    view_ = Letterbox(stage.stageWidth(), stage.stageHeight(), window_->width(), window_->height());
    touch_.setView(view_);
}

void WindowApp::draw() {
    // Cleared first, so a redraw requested while drawing is kept for the next step.
    dirty_ = false;
    updateView();  // the stage size may have changed since
    int w = window_->width(), h = window_->height();
    const rt::Stage& stage = session_->runtime().stage();
    OverlayLayout overlays = OverlayLayout::of(session_->platform(), stage);
    // A still screen is neither drawn nor presented again: the digest is far cheaper than a picture.
    uint64_t signature = sceneSignature(stage, overlays);
    bool resized = !canvas_ || canvas_->width() != w || canvas_->height() != h;
    // Skipping needs all three: no forced presentation, a canvas of the right size and an
    // unchanged digest. The digest does not cover the window's size, hence the separate check.
    if (!forced_ && !resized && signature == presented_) return;
    if (resized) canvas_ = std::make_unique<Canvas>(w, h);
    // Opaque black also clears the previous picture from the bars around the stage.
    canvas_->fill(0x000000FF);
    renderer_.draw(stage, *canvas_, view_.view());
    overlayPainter_.draw(overlays, *canvas_, view_.view());
    window_->present(*canvas_);
    // Stored after presenting, so the next comparison is with the picture last handed to the
    // window.
    presented_ = signature;
    forced_ = false;
    ++presentCount_;
}

}  // namespace front
}  // namespace app
