/*
 * Opens an SDL window sized to the display and copies finished canvases onto its surface. SDL
 * video has to stay up until the destructor has run.
 */
#include "app/front/window.h"

#include <SDL.h>

#include <algorithm>

namespace app::front {

rt::Result<std::unique_ptr<Window>> Window::open(const std::string& title, int width, int height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // One factor for both sides keeps the shape, and the 1.0 prevents enlarging: 1000 x 2000
        // on a usable area of 1920 x 1000 gives min(1, 1.728, 0.45) and so 450 x 900.
        double fit = std::min({1.0, usable.w * 0.9 / width, usable.h * 0.9 / height});
        width = std::max(1, static_cast<int>(width * fit));
        height = std::max(1, static_cast<int>(height * fit));
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!w) return rt::fail(std::string("cannot open a window: ") + SDL_GetError());
    return std::make_unique<Window>(Opened{}, w);
}

Window::~Window() { SDL_DestroyWindow(window_); }

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

uint32_t Window::id() const { return SDL_GetWindowID(window_); }

void Window::present(const Canvas& canvas) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);  // owned by the window; renewed after a resize
    if (!target) return;
    // This surface borrows the canvas's memory without copying it. The blit only reads from it,
    // which is why casting const away is acceptable here.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(canvas.data()), canvas.width(),
                                                              canvas.height(), 32, canvas.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!picture) return;
    // Without this the blit would blend by the canvas's alpha instead of copying the pixels.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, nullptr, target, nullptr);
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace app::front
