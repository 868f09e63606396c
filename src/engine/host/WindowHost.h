#pragma once

#include <chrono>

#include "base/Tracked.h"
#include "base/math/Rect.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace gorath {

class World;

/// Runs a world in real time, in a window and with sound. The screen keeps the height that it
/// starts with and takes the window's shape, from 4:3 to 21.5:9; a window narrower or wider than
/// that gets black bars.
class WindowHost : public Tracked {
public:
    WindowHost(World& world, const WindowOptions& options);

    /// Returns after the quit notification, once the window is closed or the world asks to quit.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    /// The screen's proportions for a window of that size.
    static float ShapeFor(Vector2 window);
    /// Gives the screen the window's present shape.
    void FitScreen();
    void PollEvents();
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    /// From the window's coordinates, which start at its top left.
    Vector2 ToScreen(int x, int y) const;
    Rect pictureArea() const;
    void Draw();
    void AwaitNextFrame();

    World& world;
    Window window;
    Graphics graphics;
    AudioDevice audio;
    Clock::time_point nextFrame;
};

}  // namespace gorath
