/*
 * Drives a world by the real clock. Each turn of the loop fits the screen to the window, queues
 * SDL's events as input, steps the world by the time that passed, hands over the voices and sleeps
 * until the next frame is due. Pictures are not drawn by the loop itself: a small system turns the
 * world's Draw phase into an event, which calls the host back. Pointer positions are worked out in
 * the window's desktop units but pictures in its pixels, and the two must not be mixed.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "base/Event.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Clipboard.h"
#include "engine/host/Letterbox.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace gorath {

namespace {

/// The landscape shapes that a screen may have; a window beyond them starts with bars.
constexpr float narrowestAspect = 4.0f / 3;
// About 2.39, which is just the shape of a window of 3440 by 1440.
constexpr float widestAspect = 21.5f / 9;

// Two codes may share a key. A code that is not listed gives no key event, so letters come only
// through SDL's text input.
constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

struct DrawPhase : System {
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Draw) reached();
    }

    Event<> reached;
};

}  // namespace

// The window is declared before the graphics and so is built first: its context is already current
// when they are made.
WindowHost::WindowHost(World& world, const WindowOptions& options) : world(world), window(options) {
    const Vector2 size = window.size();
    const Rect screen = Letterbox({ShapeFor(size), 1}, size);
    Screen::SetSize(int(screen.width), int(screen.height));
    // Pixels for each unit of the screen: 720 units shown over 1440 pixels give 2. The picture's
    // area depends on the screen's size, so that has to be set first.
    Screen::SetPixelDensity(pictureArea().height / screen.height);
    World::Get<DrawPhase>().reached.Connect(this, &WindowHost::Draw);
}

float WindowHost::ShapeFor(Vector2 window) {
    return std::clamp(window.x / window.y, narrowestAspect, widestAspect);
}

void WindowHost::FitScreen() {
    // The height stays, so that the interface keeps its scale; the width takes the window's shape.
    const Vector2 size = window.size();
    // A height of zero would be a divisor in ShapeFor. A minimised window leaves the screen as it
    // was.
    if (size.x < 1 || size.y < 1 || window.isMinimised()) return;
    const int height = Screen::height();
    // With a height of 720, a window of 1600 by 1000 has the shape 1.6 and gives a width of 1152.
    const int width = std::max(int(std::lround(float(height) * ShapeFor(size))), 1);
    if (width == Screen::width()) return;
    Screen::SetSize(width, height);
    Screen::SetPixelDensity(pictureArea().height / float(height));
}

void WindowHost::Run() {
    // Both start at the same instant, so the first step covers next to no time.
    Clock::time_point last = nextFrame = Clock::now();
    while (!world.isQuitRequested()) {
        PollEvents();
        const Clock::time_point now = Clock::now();
        // The exchange stores this frame's time and yields the previous one, so the sleep at the
        // end of a turn counts towards the next step.
        world.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        audio.Play(AudioSource::Voices());
        Screen::neverSleeps() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        AwaitNextFrame();
    }
    world.NotifyQuit();
}

void WindowHost::PollEvents() {
    // Before the events, so that their positions are converted with the window's present shape;
    // again after them, because polling can bring a resize and F11 changes the window.
    FitScreen();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    FitScreen();
}

void WindowHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return world.RequestQuit();
        case SDL_WINDOWEVENT:
            // Resizes need no case here, since FitScreen asks the window for its size in every
            // frame.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.NotifyFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.NotifyFocus(false);
            return;
        // SDL reports the first finger on a touch screen as the mouse, too.
        case SDL_MOUSEMOTION:
            return Input::Queue(input::PointerMoved{ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Queue(input::PointerButton{ToScreen(event.button.x, event.button.y),
                                                     event.button.state == SDL_PRESSED});
        // The precise value can be a fraction of a notch, as smooth wheels and touchpads report.
        case SDL_MOUSEWHEEL: return Input::Queue(input::WheelTurned{event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Queue(input::TextTyped{event.text.text});
        default: return;
    }
}

void WindowHost::HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const bool isDown = event.state == SDL_PRESSED;
    // Repeats are left out, or holding the key would flip the window back and forth.
    if (isDown && !event.repeat && code == SDLK_F11) return window.ToggleFullscreen();
    // Pasted text goes the way of typed text. Repeats count here, so holding the keys pastes
    // again.
    if (isDown && code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        return Input::Queue(input::TextTyped{Clipboard::text()});
    }

    const auto* found = std::ranges::find(keys, code, &std::pair<SDL_Keycode, Key>::first);
    if (found == std::end(keys)) return;
    const Key key = found->second;
    // The other keys pass their repeats on as further presses.
    if (event.repeat && (key == Key::Escape || key == Key::Enter)) return;
    Input::Queue(input::KeyChanged{key, isDown});
}

Vector2 WindowHost::ToScreen(int x, int y) const {
    const Vector2 size = window.size();
    const Rect area = Letterbox(Screen::size(), size);
    // SDL counts down from the top and the screen up from the bottom; the halves aim at the middle
    // of the unit pointed at. If a screen of 1280 by 720 fills a window of 1600 by 900, then (800,
    // 0) becomes (800.5, 899.5) and, scaled by 0.8, (640.4, 719.6).
    const Vector2 point{float(x) + 0.5f, size.y - float(y) - 0.5f};
    return (point - area.min()) * (Screen::size().y / area.height);
}

Rect WindowHost::pictureArea() const {
    return Letterbox(Screen::size(), window.pixelSize());
}

void WindowHost::Draw() {
    if (window.isMinimised()) return;
    const Rect area = pictureArea();
    // The pixels can change while the screen's width does not, in which case FitScreen returns
    // before it sets the density.
    Screen::SetPixelDensity(area.height / Screen::size().y);
    graphics.Draw(int(area.width), int(area.height));
    graphics.Present(area);
    window.Swap();
}

void WindowHost::AwaitNextFrame() {
    // Vsync paces the frames where it works. The limit then lies a little above the display's
    // rate, so that the two do not fight.
    const int display = window.refreshRate();
    const int target = Screen::targetFrameRate();
    // On a display of 60 frames a second, a target of 30 is kept as it is, while 60, or none,
    // gives 61.2.
    const double rate = target > 0 && target < display - 1 ? target : display * 1.02;
    nextFrame +=
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
    // A late frame moves the schedule to the present; otherwise the frames after it would rush to
    // catch up.
    nextFrame = std::max(nextFrame, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace gorath
