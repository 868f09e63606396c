#pragma once

#include <memory>
#include <string>

#include "base/math/Rect.h"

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

    /// In the desktop's units, which the pointer also uses, and in pixels. Both are the window's
    /// real size, whatever a window manager granted of what was asked for.
    Vector2 size() const;
    Vector2 pixelSize() const;
    bool isMinimised() const;
    /// The display's frames a second.
    int refreshRate() const;

    bool isFullscreen() const;
    /// Between covering its display and the place that it had before, also where no window
    /// manager answers the request.
    void ToggleFullscreen();
    void Swap();

private:
    /// Where the window stands on the desktop, with its size in the desktop's units.
    Rect place() const;
    /// Makes the window cover its display, where nothing else did.
    void CoverDisplay();

    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    /// On an X server SDL keeps its own account of the window's size, which a full screen that
    /// was asked for but never granted leaves wrong.
    bool isOnX = false;
    /// Where the window goes back to from the full screen.
    Rect windowed;
};

}  // namespace gorath
