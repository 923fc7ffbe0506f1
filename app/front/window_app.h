#pragma once
#include <memory>
#include <vector>

#include "app/front/audio_output.h"
#include "app/front/canvas.h"
#include "app/front/letterbox.h"
#include "app/front/overlay_input.h"
#include "app/front/overlay_painter.h"
#include "app/front/renderer.h"
#include "app/front/text_painter.h"
#include "app/front/touch_input.h"
#include "app/front/window.h"
#include "app/session.h"
#include "runtime/core/result.h"

union SDL_Event;

namespace app {

/// Runs the app in a window until it exits; 1 when there is no display to open one on.
int runWindow(const SessionOptions& options, HubFactory hub = nullptr);

namespace front {

/// The app in a window: the session on a clock that follows real time, its stage drawn letterboxed
/// under the stand-ins' overlays, mouse as touch (the overlays' first), keys, focus and the close
/// button as application events, channels as tones.
class WindowApp {
public:
    static constexpr double kMaxStepMs = 100;  // a stall (a dragged window, a debugger) is not replayed at once

    /// Starts the session in a new window; SDL video must be up.
    static rt::Result<std::unique_ptr<WindowApp>> open(const SessionOptions& options, HubFactory hub = nullptr);
    /// Takes a session not yet started.
    WindowApp(std::unique_ptr<Window> window, std::unique_ptr<Session> session);

    /// Handles waiting events, advances the clock by `elapsedMs` (clamped) and draws when the picture
    /// may have changed. False once the app has exited.
    bool step(double elapsedMs);
    /// Steps with real time until the app exits.
    void run();

    Session& session() { return *session_; }
    [[nodiscard]] const Letterbox& view() const { return view_; }
    [[nodiscard]] const Window& window() const { return *window_; }
    /// Pictures handed to the window so far; a still screen adds none.
    [[nodiscard]] uint64_t presentCount() const { return presentCount_; }

private:
    void handle(const SDL_Event& event);
    void mouseDown(rt::Point window, double ms);
    void mouseMove(rt::Point window, double ms);
    void mouseUp(rt::Point window, double ms);
    void touch(const std::vector<TouchInput::Call>& calls);
    void updateView();
    void draw();

    std::unique_ptr<Window> window_;
    std::unique_ptr<Session> session_;
    TextPainter text_;
    Renderer renderer_{text_};
    OverlayPainter overlayPainter_{text_};
    OverlayInput overlays_{session_->platform(), session_->runtime().stage()};
    TouchInput touch_;
    AudioOutput audio_;
    Letterbox view_;
    std::unique_ptr<Canvas> canvas_;
    bool dirty_ = true;    // a frame ran, input came or the window changed since the last picture
    bool forced_ = true;   // the window lost its picture (shown, exposed, resized): draw whatever the digest
    uint64_t presented_ = 0;  // the digest of the picture on the window
    uint64_t presentCount_ = 0;
};

}  // namespace front
}  // namespace app
