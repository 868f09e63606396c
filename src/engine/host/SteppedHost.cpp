/*
 * Plays a user for a world: each input method queues its events and then steps the world so that
 * it can take them in. `Tap` and `Drag` are made of the simpler gestures, so their frames add up.
 * Pictures need a hidden window with graphics, which the first `Draw` creates and later ones
 * reuse.
 */
#include "engine/host/SteppedHost.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace gorath {

// The order matters: the window with its GL context is made before the graphics and destroyed
// after them.
struct SteppedHost::View {
    Window window{{.width = 16, .height = 16, .offscreen = true}};
    Graphics graphics;
};

SteppedHost::SteppedHost(World& world, double frameSeconds)
    : frameSeconds(frameSeconds), world(world) {}

// Defined here because destroying `view` needs the complete `View`.
SteppedHost::~SteppedHost() = default;

void SteppedHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(frameSeconds);
}

void SteppedHost::StepSeconds(double seconds) {
    // Rounds to whole frames: at 1/60, 0.25 seconds is 15 frames and 0.005 is none.
    Step(Math::RoundToInt(seconds / frameSeconds));
}

void SteppedHost::MovePointer(Vector2 point) {
    Input::Queue(input::PointerMoved{point});
    Step();
}

void SteppedHost::Press(Vector2 point) {
    Input::Queue(input::PointerButton{point, true});
    Step();
}

void SteppedHost::Release(Vector2 point) {
    Input::Queue(input::PointerButton{point, false});
    Step();
}

void SteppedHost::Tap(Vector2 point) {
    Press(point);
    Release(point);
}

void SteppedHost::Drag(Vector2 from, Vector2 to, double seconds) {
    // The default 0.25 seconds gives 15 moves at 1/60, and pressing and releasing add a frame
    // each, 17 in all. At least one move is kept, so that even a drag of no duration reaches its
    // end before the release.
    const int frames = std::max(Math::RoundToInt(seconds / frameSeconds), 1);
    Press(from);
    for (int i = 1; i <= frames; ++i)
        MovePointer(Vector2::Lerp(from, to, float(i) / float(frames)));
    Release(to);
}

void SteppedHost::TurnWheel(float notches) {
    Input::Queue(input::WheelTurned{notches});
    Step();
}

void SteppedHost::PressKey(Key key) {
    Input::Queue(input::KeyChanged{key, true});
    Input::Queue(input::KeyChanged{key, false});
    Step(2);
}

void SteppedHost::Type(std::string text) {
    Input::Queue(input::TextTyped{std::move(text)});
    Step();
}

DrawStats SteppedHost::Draw() {
    if (!view) view = std::make_unique<View>();
    const Vector2 size = Screen::size() * Screen::pixelDensity();
    const DrawStats stats = view->graphics.Draw(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
    view->graphics.Finish();
    return stats;
}

std::shared_ptr<Texture> SteppedHost::Screenshot() {
    Draw();
    return view->graphics.Capture();
}

void SteppedHost::SaveScreenshot(const std::filesystem::path& file) {
    const Bytes png = Screenshot()->EncodePng();
    std::ofstream out(file, std::ios::binary);
    // Flushing makes a failed write show in the stream's state before it is tested; a file that
    // did not open fails the same test.
    out << AsText(png) << std::flush;
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace gorath
