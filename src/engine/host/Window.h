#pragma once

#include <memory>
#include <string>

#include "base/math/Vector2.h"

struct SDL_Window;

namespace gorath {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Needs no display: there is only a context to draw pictures with.
    bool offscreen = false;
};

/// A window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    /// Throws with a line fit for the player when there is no display or no usable GL.
    explicit Window(const WindowOptions& options);

    /// Whether a window is open on a real display.
    static bool isOnDesktop();

    /// In the desktop's units, which the pointer also uses, and in pixels.
    Vector2 size() const;
    Vector2 pixelSize() const;
    bool isMinimised() const;
    /// The display's frames a second.
    int refreshRate() const;

    void ToggleFullscreen();
    void Swap();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace gorath
