#pragma once
#include <memory>
#include <string>

#include "app/front/canvas.h"
#include "runtime/core/result.h"

struct SDL_Window;

namespace app::front {

/// The resizable SDL window that shows the renderer's pictures; SDL video must be up.
class Window {
    struct Opened {  // only open() makes windows
        explicit Opened() = default;
    };

public:
    /// The window at the largest size up to `width` x `height` that keeps that shape and fits the screen.
    static rt::Result<std::unique_ptr<Window>> open(const std::string& title, int width, int height);
    Window(Opened, SDL_Window* window) : window_(window) {}
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] uint32_t id() const;
    /// Shows a picture of the window's size (a smaller one fills from the top-left).
    void present(const Canvas& canvas);

private:
    SDL_Window* window_;  // owned
};

}  // namespace app::front
