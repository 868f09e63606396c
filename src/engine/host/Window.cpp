#include "engine/host/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/QuietStderr.h"
#include "engine/host/XPlacement.h"

namespace gorath {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// A software renderer allocates and frees megabytes in every frame. Handing them back to the
/// system each time makes a frame several times slower.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

SDL_Window* Open(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only receives finished pictures.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height, flags);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

Window::Window(const WindowOptions& options)
    : video(options.offscreen),
      window(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
    // Without a display SDL falls back on drawing unseen, which only helps those who ask for it.
    if (!isOnDesktop() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("There is no display to open a window on");
    }
    KeepFreedMemory();
    window.reset(Open(options));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3.0 is not available");
    SDL_SetWindowMinimumSize(window.get(), 320, 180);
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);

    isOnX = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    SDL_Rect display{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.get()), &display);
    windowed = {float(display.x + (display.w - options.width) / 2),
                float(display.y + (display.h - options.height) / 2), float(options.width),
                float(options.height)};
    if (options.fullscreen) CoverDisplay();
}

bool Window::isOnDesktop() {
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "dummy";
    return driver != "offscreen" && driver != "dummy";
}

Rect Window::place() const {
    if (isOnX) {
        if (const std::optional<Rect> real = xplacement::RealPlace(window.get())) return *real;
    }
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window.get(), &x, &y);
    SDL_GetWindowSize(window.get(), &width, &height);
    return {float(x), float(y), float(width), float(height)};
}

Vector2 Window::size() const {
    return place().size();
}

Vector2 Window::pixelSize() const {
    // SDL draws on an X server at one pixel to a unit.
    if (isOnX) return size();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {float(width), float(height)};
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool Window::isFullscreen() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
}

void Window::ToggleFullscreen() {
    if (isFullscreen()) {
        SDL_SetWindowFullscreen(window.get(), 0);
        // A window manager puts the window back by itself. Without one the window keeps the full
        // size, and SDL's count of it stays there too; asking for the old place mends both.
        SDL_SetWindowSize(window.get(), int(windowed.width), int(windowed.height));
        SDL_SetWindowPosition(window.get(), int(windowed.x), int(windowed.y));
    } else {
        windowed = place();
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        CoverDisplay();
    }
}

void Window::CoverDisplay() {
    if (!isOnX) return;
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.get()), &bounds);
    const Rect display{float(bounds.x), float(bounds.y), float(bounds.w), float(bounds.h)};
    // SDL has asked a window manager for the full screen and already counts the window at the
    // display's size; where none answered, the window itself has not moved.
    if (place() != display) xplacement::Place(window.get(), display);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace gorath
