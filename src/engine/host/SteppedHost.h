#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/math/Vector2.h"
#include "engine/input/Key.h"
#include "engine/render/Graphics.h"

namespace gorath {

class Texture;
class World;

/// Runs a world as fast as it goes, for tests and tools: the clock moves by whole frames, input is
/// made up, there is no sound, and GL is not touched until a picture is asked for.
/// Points are in `Screen`'s units, from the bottom left.
class SteppedHost {
public:
    explicit SteppedHost(World& world, double frameSeconds = 1.0 / 60);
    ~SteppedHost();

    void Step(int frames = 1);
    void StepSeconds(double seconds);

    /// Each of these steps the frames that it takes.
    void MovePointer(Vector2 point);
    void Press(Vector2 point);
    void Release(Vector2 point);
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, double seconds = 0.25);
    void TurnWheel(float notches);
    void PressKey(Key key);
    void Type(std::string text);

    /// Draws the world as it stands, at the screen's size times its density, and waits for it.
    DrawStats Draw();
    /// These draw first.
    std::shared_ptr<Texture> Screenshot();
    void SaveScreenshot(const std::filesystem::path& file);

    const double frameSeconds;

private:
    struct View;

    World& world;
    std::unique_ptr<View> view;
};

}  // namespace gorath
